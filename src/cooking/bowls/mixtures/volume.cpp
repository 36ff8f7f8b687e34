/*
 * Poses a sprite between an empty and a full transform according to a clamped fill ratio.
 * SetRatio, SetIsTransfering and Reset all end in the virtual UpdateRatio, so each volume type
 * decides how the ratio becomes scale and position. Marking a volume as mixed stops that step and
 * leaves the pose to whoever stirs it. The rising volume bypasses the ratio altogether: it is
 * posed directly by UpdateRising and fades its colour over several updates.
 */
#include "cooking/bowls/mixtures/volume.h"

#include "core/pause/pause_manager.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

namespace {

// Copied only where both materials have the property, so differing shaders can be paired.
constexpr std::string_view COPIED_COLORS[] = {"_BaseColor", "_HighlightColor", "_OutlineColor"};
constexpr std::string_view BATTER_COLOR = "_BatterColor";

Renderer* RendererOf(const Ref<Transform>& visual) {
    return visual ? visual->Owner().GetComponent<Renderer>() : nullptr;
}

} // namespace

void Volume::Describe(Fields& fields) {
    Component::Describe(fields);
    // These three are required because the pose code uses them without null checks. The transfer
    // pose is optional, and EmptyPose falls back to the plain one.
    fields.Add("m_Volume", m_Volume, Required);
    fields.Add("m_Full", m_Full, Required);
    fields.Add("m_Empty", m_Empty, Required);
    fields.Add("m_EmptyTransfer", m_EmptyTransfer);
}

void Volume::OnCreate() {
    m_IsTransfering = false;
    m_Ratio = 0.0f;
    UpdateRatio();
}

void Volume::SetRatio(float ratio) {
    m_Ratio = Math::Clamp01(ratio);
    UpdateRatio();
}

// Poses the sprite again at once, since the pose it grows from may have changed.
void Volume::SetIsTransfering(bool isTransfering) {
    m_IsTransfering = isTransfering;
    UpdateRatio();
}

void Volume::Reset() {
    // Cleared first, so that SetRatio starts from the ordinary empty pose. A mixed volume gets its
    // ratio set to 0 but keeps its pose, as the mixed flag is left alone.
    m_IsTransfering = false;
    SetRatio(0.0f);
}

Transform* Volume::EmptyPose() const {
    return m_IsTransfering && m_EmptyTransfer ? m_EmptyTransfer.Get() : m_Empty.Get();
}

void Volume::UpdateRatio() {
    // The ratio is still stored, so Ratio() stays correct while the pose is driven from elsewhere.
    if (m_IsMixedVolume) {
        return;
    }
    const Transform* empty = EmptyPose();
    // Each half of the ratio is stretched to a full 0 to 1: a ratio of 0.25 puts the scale
    // halfway, and 0.75 puts the position halfway. A call writes only one of the two.
    if (m_Ratio < HALF_RATIO) {
        m_Volume->SetLocalScale(Math::Lerp(empty->LocalScale(), m_Full->LocalScale(), m_Ratio * 2.0f));
    } else {
        m_Volume->SetLocalPosition(
            Math::Lerp(empty->LocalPosition(), m_Full->LocalPosition(), (m_Ratio - HALF_RATIO) * 2.0f));
    }
}

void VolumeMixingBowl::UpdateRatio() {
    if (m_IsMixedVolume) {
        return;
    }
    const Transform* empty = EmptyPose();
    // No halves here: a ratio of 0.25 moves scale and position a quarter of the way each.
    m_Volume->SetLocalScale(Math::Lerp(empty->LocalScale(), m_Full->LocalScale(), m_Ratio));
    m_Volume->SetLocalPosition(Math::Lerp(empty->LocalPosition(), m_Full->LocalPosition(), m_Ratio));
}

void RisingPowderVolume::Describe(Fields& fields) {
    Volume::Describe(fields);
    fields.Add("m_ColorChangeTime", m_ColorChangeTime);
}

void RisingPowderVolume::OnCreate() {
    Volume::OnCreate();
    // Read at creation, before a bake can change the colour, so that ResetColor has something to
    // return to.
    m_OriginalColor = VisualColor();
}

Color RisingPowderVolume::VisualColor() const {
    Renderer* renderer = RendererOf(m_Volume);
    const std::shared_ptr<Material>& material = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
    // White stands in when the visual, renderer or material is missing.
    return material != nullptr ? material->MainColor() : Color::WHITE;
}

void RisingPowderVolume::SetVisualColor(const Color& color) {
    Renderer* renderer = RendererOf(m_Volume);
    if (Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr) {
        material->SetMainColor(color);
    }
}

void RisingPowderVolume::CopyFrom(Volume& volume) {
    Renderer* mine = RendererOf(m_Volume);
    Renderer* theirs = volume.VolumeTransform()->Owner().GetComponent<Renderer>();
    // Without both renderers nothing is copied and the other volume stays visible.
    if (mine == nullptr || theirs == nullptr) {
        return;
    }
    Material* to = mine->OwnMaterial();
    const std::shared_ptr<Material>& from = theirs->SharedMaterial();
    if (to != nullptr && from != nullptr) {
        for (const std::string_view property : COPIED_COLORS) {
            if (to->HasProperty(property) && from->HasProperty(property)) {
                to->SetColor(property, from->GetColor(property));
            }
        }
    }
    theirs->SetEnabled(false);
}

void RisingPowderVolume::UpdateRising(float ratio) {
    // A ratio of 1.2 goes 20% beyond the full pose. Neither m_Ratio nor the transfer pose plays a
    // part here.
    m_Volume->SetLocalScale(Math::LerpUnclamped(m_Empty->LocalScale(), m_Full->LocalScale(), ratio));
    m_Volume->SetLocalPosition(Math::LerpUnclamped(m_Empty->LocalPosition(), m_Full->LocalPosition(), ratio));
}

void RisingPowderVolume::SetColor(const Color& color, float changeTime) {
    m_ColorChangeTime = changeTime;
    // The fade starts from the colour shown now, so it does not jump back to the original.
    m_CurrentColor = VisualColor();
    m_NewColor = color;
    m_UpdateColor = true;
}

void RisingPowderVolume::SetBatterColor(const Color& color) {
    Renderer* renderer = RendererOf(m_Volume);
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    // A shader without this property leaves the call without effect.
    if (material != nullptr && material->HasProperty(BATTER_COLOR)) {
        material->SetColor(BATTER_COLOR, color);
    }
}

void RisingPowderVolume::ResetColor() {
    SetVisualColor(m_OriginalColor);
}

void RisingPowderVolume::OnUpdate() {
    // A pause freezes a running fade, which then goes on from where it stood.
    if (PauseManager::IsPaused() || !m_UpdateColor) {
        return;
    }
    UpdateColor();
}

void RisingPowderVolume::UpdateColor() {
    // The visual keeps its own alpha; only the red, green and blue of the new colour count.
    const float alpha = VisualColor().a;
    SetVisualColor(Math::Lerp(m_CurrentColor, m_NewColor, m_CurrentLerpT).WithAlpha(alpha));
    // At a change time of 2 seconds, a frame of 0.02 seconds adds 0.01. A time of 0 or less adds
    // 1, which ends the change in this update and avoids dividing by zero.
    m_CurrentLerpT += m_ColorChangeTime > 0.0f ? Time::Delta() / m_ColorChangeTime : 1.0f;
    if (m_CurrentLerpT >= 1.0f) {
        m_UpdateColor = false;
        m_CurrentLerpT = 0.0f;
    }
}
