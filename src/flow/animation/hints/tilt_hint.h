/*
 * Declares the delays and the running state of a repeating tilt hint. m_StartAnimation gates the
 * whole update, while the three delays only feed m_NextInactivityPrompt, which counts down in
 * seconds.
 */
#pragma once

#include "engine/scene/component.h"

/// Shows an object rocking for a while, hides it, and repeats.
class TiltHint : public Component {
public:
    static constexpr float SIN_SCALE = 0.8f;
    static constexpr float SIN_SPEED = 3.0f;
    static constexpr float MAX_ANIMATION_DURATION = 3.0f;

    virtual void StartAnimation();
    virtual void StopAnimation();
    virtual void Reset();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { m_StartAnimation = false; }
    virtual void UpdateAnimation();

private:
    Ref<SceneObject> m_TiltObject;
    float m_FirstWaitDelay = 3.0f;
    float m_OnPausedDelay = 0.0f;
    float m_InactivityDelay = 5.0f;
    bool m_StartAnimation = false;
    float m_NextInactivityPrompt = 0.0f;
    float m_CurrentDurationTime = 0.0f;
    float m_HoveringValue = 0.0f;
    // Empty until OnStart records it, which tells Reset whether there is a rotation to restore.
    std::optional<Quaternion> m_StartingRotation;
};
