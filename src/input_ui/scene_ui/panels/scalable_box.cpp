/*
 * Fits a three-piece box to its content by scaling the middle piece along its local x. OnStart
 * measures the pieces once, and UpdateBoxSize works from those measures, so it must not be called
 * earlier.
 */
#include "input_ui/scene_ui/panels/scalable_box.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

#include <cmath>

namespace {

/// Keeps a rounding error from adding a whole tile.
constexpr float TILE_TOLERANCE = 0.0001f;

} // namespace

void ScalableBox::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ExtraPct", m_ExtraPct);
    fields.Add("m_DefaultSize", m_DefaultSize);
    fields.Add("m_LeftPiece", m_LeftPiece, Required);
    fields.Add("m_MiddlePiece", m_MiddlePiece, Required);
    fields.Add("m_RightPiece", m_RightPiece, Required);
    fields.Add("m_ExpendAnchor", m_ExpendAnchor, Required);
    fields.Add("m_IsExpendingRight", m_IsExpendingRight);
    fields.Add("m_StretchTexture", m_StretchTexture);
    fields.Add("m_ExpandVertically", m_ExpandVertically);
}

void ScalableBox::OnStart() {
    m_InitialSize = SizeOf(*m_LeftPiece) + SizeOf(*m_RightPiece);
    // Later scales are multiples of this, so it has to be the size at a local x scale of 1.
    m_MiddleSize = SizeOf(*m_MiddlePiece);
    if (m_DefaultSize > 0.0f) {
        UpdateBoxSize(m_DefaultSize);
    }
}

void ScalableBox::UpdateBoxSize(float contentSize) {
    // With the default 0.2 extra, caps of 2 together and a middle of 3, a content of 10 needs 12 -
    // 2 = 10 more: scale 3.33 when stretched, 4 when tiled. Content that the caps already hold
    // gives scale 0.
    const float missing = contentSize * (1.0f + m_ExtraPct) - m_InitialSize;
    float scale = missing > 0.0f && m_MiddleSize > 0.0f ? missing / m_MiddleSize : 0.0f;
    if (scale > 0.0f && !m_StretchTexture) {
        // Whole tiles only, so the box may end up larger than asked.
        scale = std::ceil(scale - TILE_TOLERANCE);
        TileMiddle(scale);
    }
    Transform& middle = m_MiddlePiece->GetTransform();
    // The scale comes before the cap's move, because it shifts the anchor that the cap is placed
    // on.
    middle.SetLocalScale({scale, middle.LocalScale().y, middle.LocalScale().z});
    (m_IsExpendingRight ? m_RightPiece : m_LeftPiece)->GetTransform().SetPosition(m_ExpendAnchor->Position());
}

float ScalableBox::SizeOf(const SceneObject& piece) const {
    const Vector3 size = Ref(piece.GetComponentInChildren<Renderer>())->WorldBounds().size;
    // Only the measuring follows the vertical setting; the scaling stays on local x.
    return m_ExpandVertically ? size.y : size.x;
}

void ScalableBox::TileMiddle(float tileCount) {
    if (Material* material = Ref(m_MiddlePiece->GetComponentInChildren<Renderer>())->OwnMaterial()) {
        material->SetTextureScale(Material::MAIN_TEXTURE,
                                  {tileCount, material->GetTextureScale(Material::MAIN_TEXTURE).y});
    }
}
