/*
 * Sorts the screen into one of three shapes and applies the matching preset once, at creation. The
 * untouched transform, text sizes and text world scales are recorded first, and later steps
 * compute from these records. Scaling the object comes before the text correction, which undoes
 * the inherited scale and applies the font scale instead. The toggles come last and apply to every
 * shape that has a preset.
 */
#include "flow/presentation/cameras/scale_to_device.h"

#include "core/extensions/transform_extensions.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"

void ScaleToDevice::ScreenRatioTransform::Describe(Fields& fields) {
    fields.Add("m_ScreenRatio", m_ScreenRatio);
    fields.Add("m_ScaleMultiplier", m_ScaleMultiplier);
    fields.Add("m_FontScale", m_FontScale);
    fields.Add("m_PositionOffset", m_PositionOffset);
    fields.Add("m_RotationOffset", m_RotationOffset);
    fields.Add("m_ObjectsToToggleOn", m_ObjectsToToggleOn);
    fields.Add("m_ObjectsToToggleOff", m_ObjectsToToggleOff);
}

// An object in both lists ends up active, since switching on comes second.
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
    // The limit lies just below 16:9, which is about 1.778, so 1920 by 1080 passes. 1.6 counts as
    // 3:2, and everything below 1.5, such as 1.333, as 4:3.
    constexpr float WIDE = 1.775f;
    constexpr float MEDIUM = 1.5f;
    const float aspect = Screen::Aspect();
    if (aspect >= WIDE) {
        return eScreenRatio::iPhone_16_9;
    }
    return aspect >= MEDIUM ? eScreenRatio::iPhone_3_2 : eScreenRatio::iPad_4_3;
}

void ScaleToDevice::OnCreate() {
    // Must come first: it fills the base values and the preset map that the following calls read.
    Initialize();
    if (ScreenRatio() != eScreenRatio::iPad_4_3) {
        ResizeReposition();
    }
    Toggle();
}

void ScaleToDevice::Initialize() {
    m_CurrentScreenRatio = ScreenRatio();
    const Transform& transform = GetTransform();
    m_BasePosition = transform.LocalPosition();
    m_BaseScale = transform.LocalScale();
    m_BaseEulerRotation = transform.LocalEulerAngles();
    // The three lists run in parallel: one index means the same text in each, so entries may only
    // be added or removed together.
    for (TextRenderer* text : Owner().GetComponentsInChildren<TextRenderer>()) {
        m_ChildrenTextMeshes.emplace_back(text);
        m_BaseFontSize.push_back(text->FontSize());
        m_BaseFontLossyScale.push_back(text->GetTransform().WorldScale());
    }
    for (const ScreenRatioTransform& preset : m_ScreenRatioTransforms) {
        // If two presets name the same shape, the later one replaces the earlier.
        m_ScreenRatioTransformsDictionary[preset.m_ScreenRatio].Clone(preset);
    }
}

void ScaleToDevice::ResizeReposition() {
    const ScreenRatioTransform* preset = CurrentPreset();
    if (!preset) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetLocalScale(m_BaseScale * preset->m_ScaleMultiplier);
    transform.SetLocalPosition(m_BasePosition + preset->m_PositionOffset);
    transform.SetLocalEulerAngles(m_BaseEulerRotation + preset->m_RotationOffset);
    AdjustText();
}

void ScaleToDevice::AdjustText() {
    // Texts follow their preset's font scale, not the object's.
    const ScreenRatioTransform* preset = CurrentPreset();
    const float fontScale = preset ? preset->m_FontScale : 1.0f;
    for (size_t i = 0; i < m_ChildrenTextMeshes.size(); ++i) {
        // A text that has since been destroyed keeps its slot, so the indices still match.
        if (!m_ChildrenTextMeshes[i]) {
            continue;
        }
        TextRenderer& text = *m_ChildrenTextMeshes[i];
        // Restores the world scale recorded before the object was resized, so the text doesn't
        // grow with its parent.
        TransformExtensions::SetLossyScale(text.GetTransform(), m_BaseFontLossyScale[i]);
        // The cast drops the fraction: 30 at a font scale of 1.25 gives 37.
        text.SetFontSize(static_cast<int>(fontScale * static_cast<float>(m_BaseFontSize[i])));
    }
}

void ScaleToDevice::Toggle() {
    m_CurrentScreenRatio = ScreenRatio();
    if (const ScreenRatioTransform* preset = CurrentPreset()) {
        preset->Toggle();
    }
}

const ScaleToDevice::ScreenRatioTransform* ScaleToDevice::CurrentPreset() const {
    // Asks the screen anew instead of using the stored shape, and looks up with find so that a
    // missing preset adds no entry.
    const auto found = m_ScreenRatioTransformsDictionary.find(ScreenRatio());
    return found == m_ScreenRatioTransformsDictionary.end() ? nullptr : &found->second;
}
