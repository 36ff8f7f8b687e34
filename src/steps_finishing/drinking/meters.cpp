/*
 * Maps a ratio to a height between two marks and hands it to the sprite's shader through material
 * properties. OnStart finds the mesh renderer and sets the first heights, so UpdateRatio has no
 * effect before it. Both meters share the marks, and a missing mark falls back to the height of
 * the component itself; the second meter writes other properties and adds colour.
 */
#include "steps_finishing/drinking/meters.h"

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

// A null renderer, a missing material or a shader without the property is passed over silently, so
// a mistyped name shows only as a meter that does not move.
void SetFloatWhenPresent(Renderer* renderer, std::string_view property, float value) {
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material != nullptr && material->HasProperty(property)) {
        material->SetFloat(property, value);
    }
}

void SetColorWhenPresent(Renderer* renderer, std::string_view property, const Color& color) {
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material != nullptr && material->HasProperty(property)) {
        material->SetColor(property, color);
    }
}

} // namespace

void VerticalMeter::Describe(Fields& fields) {
    Meter::Describe(fields);
    fields.Add("m_MeterSprite", m_MeterSprite, Required);
    fields.Add("m_Top", m_Top);
    fields.Add("m_Bottom", m_Bottom);
}

float VerticalMeter::BottomHeight() const {
    return m_Bottom ? m_Bottom->Position().y : GetTransform().Position().y;
}

float VerticalMeter::TopHeight() const {
    return m_Top ? m_Top->Position().y : GetTransform().Position().y;
}

void VerticalMeter::OnStart() {
    m_Renderer = m_MeterSprite ? &m_MeterSprite->GetMeshRenderer() : nullptr;
    SetFloatWhenPresent(m_Renderer.Get(), POSITION_BOTTOM, BottomHeight());
    SetFloatWhenPresent(m_Renderer.Get(), POSITION_TOP, BottomHeight());
}

void VerticalMeter::UpdateRatio(float ratio) {
    // The ratio is not clamped: with marks at 2 and 6, 0.25 gives 2 + 4 * 0.25 = 3, while 1.5
    // would give 8, above the top mark.
    SetFloatWhenPresent(m_Renderer.Get(), POSITION_TOP, BottomHeight() + (TopHeight() - BottomHeight()) * ratio);
}

void BrainFreezeMeter::Describe(Fields& fields) {
    VerticalMeter::Describe(fields);
    fields.Add("m_BottomRenderer", m_BottomRenderer);
    fields.Add("m_StartColor", m_StartColor);
    fields.Add("m_EndColor", m_EndColor);
}

void BrainFreezeMeter::OnStart() {
    m_Renderer = m_MeterSprite ? &m_MeterSprite->GetMeshRenderer() : nullptr;
    SetFloatWhenPresent(m_Renderer.Get(), POSITION_MIN, BottomHeight());
    SetFloatWhenPresent(m_Renderer.Get(), POSITION_MAX, TopHeight());
}

void BrainFreezeMeter::UpdateRatio(float ratio) {
    SetFloatWhenPresent(m_Renderer.Get(), POSITION_MAX, BottomHeight() + (TopHeight() - BottomHeight()) * ratio);
    // The blend runs against the ratio: 1 gives the start colour, and 0.25 lies three quarters of
    // the way to the end colour.
    const Color color = Math::Lerp(m_StartColor, m_EndColor, 1.0f - ratio);
    SetColorWhenPresent(m_Renderer.Get(), BASE_COLOR, color);
    SetColorWhenPresent(m_BottomRenderer.Get(), BASE_COLOR, color);
}
