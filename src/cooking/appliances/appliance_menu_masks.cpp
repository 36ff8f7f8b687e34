/*
 * Keeps a masking shader informed of where its mask lies: at late update the anchor's position and
 * turn, and a size worked out from a scale and the texture's pixels, go into the renderer's
 * material. SetMask hands over the texture. The icon variant changes the renderer and the scale
 * through two virtual methods and shares the rest.
 */
#include "cooking/appliances/appliance_menu_masks.h"

#include "cooking/appliances/appliance_menu_buttons.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "recipe_engine/units/baking_utils.h"

#include <glm/gtc/quaternion.hpp>

namespace {

float SignOf(float value) {
    // Zero counts as positive, so a flattened scale leaves the mask's turn alone instead of wiping
    // it out.
    return value < 0.0f ? -1.0f : 1.0f;
}

} // namespace

void WorldSpaceMask::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_MaskAnchor", m_MaskAnchor);
    fields.Add("m_MaskTexture", m_MaskTexture);
}

void WorldSpaceMask::OnCreate() {
    m_Renderer = GetComponent<Renderer>();
    // SetMask reaches the renderer through MaskedRenderer(), so m_Renderer has to be filled in
    // first.
    SetMask(m_MaskAnchor, m_MaskTexture);
}

void WorldSpaceMask::SetMask(Transform* anchor, std::shared_ptr<Texture> mask) {
    m_MaskAnchor = anchor;
    Renderer* renderer = MaskedRenderer();
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    // The mask came in by value, so OnCreate can pass m_MaskTexture itself and lose nothing in the
    // move.
    m_MaskTexture = std::move(mask);
    material->SetTexture(MASK_TEXTURE, m_MaskTexture);
}

void WorldSpaceMask::OnLateUpdate() {
    Renderer* renderer = MaskedRenderer();
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material == nullptr || !m_MaskAnchor || !m_MaskTexture) {
        return;
    }
    const Vector3 scale = BakingUtils::GetWorldScale(&GetTransform());
    const Vector3 center = m_MaskAnchor->Position();
    material->SetVector(MASK_CENTER, Vector4(center, 0.0f));
    // For a turn about z, a flipped z reverses the angle: 30 degrees becomes -30 at scale (-1, 1)
    // and stays 30 at (-1, -1).
    Quaternion rotation = m_MaskAnchor->Rotation();
    // A mirrored parent turns the mask the other way.
    rotation.z *= SignOf(scale.x) * SignOf(scale.y);
    material->SetMatrix(MASK_ROTATION_MATRIX, glm::mat4_cast(rotation));
    const Vector3 size = MaskScale();
    // A texture 256 pixels wide at scale 0.5 gives a mask 128 wide.
    material->SetVector(MASK_SIZE, Vector4(size.x * static_cast<float>(m_MaskTexture->Width()),
                                           size.y * static_cast<float>(m_MaskTexture->Height()), 0.0f, 0.0f));
}

Vector3 WorldSpaceMask::MaskScale() const {
    return BakingUtils::GetWorldScale(&GetTransform());
}

void WorldSpaceMask::OnDestroy() {
    m_MaskAnchor = nullptr;
    m_MaskTexture = nullptr;
}

Renderer* WorldSpaceMaskApplianceIcons::MaskedRenderer() const {
    return GetComponent<Renderer>();
}

Vector3 WorldSpaceMaskApplianceIcons::MaskScale() const {
    return m_MaskAnchor ? BakingUtils::GetWorldScale(m_MaskAnchor.Get()) : WorldSpaceMask::MaskScale();
}
