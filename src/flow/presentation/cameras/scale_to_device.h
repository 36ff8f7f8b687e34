#pragma once

#include "engine/scene/component.h"

#include <map>

class TextRenderer;

/// Applies, when created, the preset for the screen's shape: a scale, an offset, a turn, a font scale and objects to
/// switch on and off. Layouts are drawn for 4:3, so on such a screen only the toggles of its preset apply.
class ScaleToDevice : public Component {
public:
    enum class eScreenRatio { iPhone_16_9, iPhone_3_2, iPad_4_3 };

    struct ScreenRatioTransform {
        void Describe(Fields& fields);
        void Toggle() const;
        /// The object lists are shared with `other`.
        void Clone(const ScreenRatioTransform& other) { *this = other; }

        eScreenRatio m_ScreenRatio = eScreenRatio::iPhone_16_9;
        Vector3 m_ScaleMultiplier{1};
        float m_FontScale = 1.0f;
        Vector3 m_PositionOffset;
        Vector3 m_RotationOffset;
        std::vector<Ref<SceneObject>> m_ObjectsToToggleOn;
        std::vector<Ref<SceneObject>> m_ObjectsToToggleOff;
    };

    [[nodiscard]] static eScreenRatio ScreenRatio();
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    void Initialize();
    virtual void ResizeReposition();
    virtual void AdjustText();
    virtual void Toggle();

private:
    [[nodiscard]] const ScreenRatioTransform* CurrentPreset() const;

    std::vector<ScreenRatioTransform> m_ScreenRatioTransforms;
    eScreenRatio m_CurrentScreenRatio = eScreenRatio::iPad_4_3;
    Vector3 m_BasePosition;
    Vector3 m_BaseScale{1};
    Vector3 m_BaseEulerRotation;
    std::vector<Ref<TextRenderer>> m_ChildrenTextMeshes;
    std::vector<int> m_BaseFontSize;
    std::vector<Vector3> m_BaseFontLossyScale;
    std::map<eScreenRatio, ScreenRatioTransform> m_ScreenRatioTransformsDictionary;
};
