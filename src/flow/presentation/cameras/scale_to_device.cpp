#include "flow/presentation/cameras/scale_to_device.h"

#include "core/extensions/transform_extensions.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"

#include <algorithm>

void ScaleToDevice::ScreenRatioTransform::Describe(Fields& fields) {
    fields.Add("m_ScreenRatio", m_ScreenRatio);
    fields.Add("m_ScaleMultiplier", m_ScaleMultiplier);
    fields.Add("m_FontScale", m_FontScale);
    fields.Add("m_PositionOffset", m_PositionOffset);
    fields.Add("m_RotationOffset", m_RotationOffset);
    fields.Add("m_ObjectsToToggleOn", m_ObjectsToToggleOn);
    fields.Add("m_ObjectsToToggleOff", m_ObjectsToToggleOff);
}

void ScaleToDevice::ScreenRatioTransform::Toggle() const {
    for (const Ref<SceneObject>& object : m_ObjectsToToggleOff) {
        object->SetActive(false);
    }
    for (const Ref<SceneObject>& object : m_ObjectsToToggleOn) {
        object->SetActive(true);
    }
}

void ScaleToDevice::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScreenRatioTransforms", m_ScreenRatioTransforms);
}

ScaleToDevice::eScreenRatio ScaleToDevice::ScreenRatio() {
    constexpr float WIDE = 1.775f;
    constexpr float MEDIUM = 1.5f;
    if (Screen::Aspect() >= WIDE) {
        return eScreenRatio::iPhone_16_9;
    }
    return Screen::Aspect() >= MEDIUM ? eScreenRatio::iPhone_3_2 : eScreenRatio::iPad_4_3;
}

void ScaleToDevice::OnCreate() {
    const auto preset = std::ranges::find(m_ScreenRatioTransforms.rbegin(), m_ScreenRatioTransforms.rend(),
                                          ScreenRatio(), &ScreenRatioTransform::m_ScreenRatio);
    if (preset == m_ScreenRatioTransforms.rend()) {
        return;
    }
    if (preset->m_ScreenRatio != eScreenRatio::iPad_4_3) {
        ResizeReposition(*preset);
    }
    preset->Toggle();
}

void ScaleToDevice::ResizeReposition(const ScreenRatioTransform& preset) {
    std::vector<std::pair<TextRenderer*, Vector3>> textScales;
    for (TextRenderer* text : Owner().GetComponentsInChildren<TextRenderer>()) {
        textScales.emplace_back(text, text->GetTransform().WorldScale());
    }

    Transform& transform = GetTransform();
    transform.SetLocalScale(transform.LocalScale() * preset.m_ScaleMultiplier);
    transform.SetLocalPosition(transform.LocalPosition() + preset.m_PositionOffset);
    transform.SetLocalEulerAngles(transform.LocalEulerAngles() + preset.m_RotationOffset);

    // Texts follow their font scale, not the object's.
    for (const auto& [text, worldScale] : textScales) {
        TransformExtensions::SetLossyScale(text->GetTransform(), worldScale);
        text->SetFontSize(static_cast<int>(preset.m_FontScale * static_cast<float>(text->FontSize())));
    }
}
