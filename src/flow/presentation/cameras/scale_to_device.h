#pragma once

#include "engine/scene/component.h"

/// Applies, when created, the preset for the screen's shape. Layouts are drawn for 4:3, so only its toggles apply.
class ScaleToDevice : public Component {
public:
    enum class eScreenRatio { iPhone_16_9, iPhone_3_2, iPad_4_3 };

    struct ScreenRatioTransform {
        void Describe(Fields& fields);
        void Toggle() const;

        eScreenRatio m_ScreenRatio = eScreenRatio::iPhone_16_9;
        Vector3 m_ScaleMultiplier{1};
        float m_FontScale = 1.0f;
        Vector3 m_PositionOffset;
        Vector3 m_RotationOffset;
        std::vector<Ref<SceneObject>> m_ObjectsToToggleOn;
        std::vector<Ref<SceneObject>> m_ObjectsToToggleOff;
    };

    static eScreenRatio ScreenRatio();
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void ResizeReposition(const ScreenRatioTransform& preset);

    std::vector<ScreenRatioTransform> m_ScreenRatioTransforms;
};
