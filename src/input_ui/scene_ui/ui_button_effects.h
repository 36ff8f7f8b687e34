#pragma once

#include "engine/scene/component.h"

class UIButton;

namespace Orvik::UIComponents::Effects {

/// Gives the UIButton on its object a visible answer to a press.
class UIButtonEffect : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnButtonCancel() {}
    virtual void OnButtonDown() {}
    virtual void OnButtonFire() {}
    virtual void OnButtonUp() {}

    /// Its own object, unless content names another.
    Ref<SceneObject> m_ObjectToEffect;
    Ref<UIButton> m_Button;
};

class UIButtonScaleEffect : public UIButtonEffect {
public:
    void Describe(Fields& fields) override;
    void ResetSize() { OnButtonUp(); }

protected:
    void OnCreate() override;
    void OnButtonCancel() override { OnButtonUp(); }
    void OnButtonDown() override;
    void OnButtonFire() override { OnButtonUp(); }
    void OnButtonUp() override;

private:
    Vector3 m_DownScale{1.0f};
    bool m_UseScaleByFactor = false;
    float m_ScaleByFactor = 1.0f;
    Vector3 m_InitialScale{1.0f};
};

class UIButtonScaleAndOffsetEffect : public UIButtonScaleEffect {
public:
    /// When the rest position is taken: at creation, at the first frame, or a frame later.
    enum class eSetupTiming { AWAKE, START, LATE_START };

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonDown() override;
    void OnButtonUp() override;

private:
    void TakeRestPosition();

    Vector3 m_Offset;
    eSetupTiming m_SetupTiming = eSetupTiming::AWAKE;
    Vector3 m_InitialPosition;
};

} // namespace Orvik::UIComponents::Effects
