/*
 * Declares a blender that takes its start, stop and speed from a crank: OnNotify handles the first
 * two and OnUpdate the third, with a hint guiding the gesture in between.
 */
#pragma once

#include "cooking/appliances/blender_base.h"

class CircularHintAnimation;
class CrankingBehaviour;

/// A blender driven by cranking its handle the right way round. It observes its crank.
class ManualBlender : public BlenderBase {
public:
    static constexpr std::string_view HANDLE_ANIMATION_NAME = "handle_rotation";
    static constexpr float DEFAULT_HANDLE_ROTATION_SPEED = 1.0f;
    static constexpr std::string_view DURATION_CONFIG_KEY = "ManualBlenderDuration";
    static constexpr std::string_view TIME_OUT_CONFIG_KEY = "ManualBlenderTimeOut";
    // Fallback passed along with the configuration key, and used outright without a configuration
    // manager.
    static constexpr float DEFAULT_DURATION = 7.0f;
    static constexpr float DEFAULT_TIME_OUT = 12.0f;

    void EnableAppliance(bool enabled) override;
    void Reset() override;
    void OnBlend() override;
    void OnStopBlend() override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void PlayHint(bool play);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void UpdateHandle(float handleSpeed);
    [[nodiscard]] int HandleTurningSign() const;

    Ref<CrankingBehaviour> m_CrankingBehaviour;
    Ref<ClipPlayer> m_HandleAnimation;
    std::string m_HandleAnimationName{HANDLE_ANIMATION_NAME};
    // Reverses the clip's direction, not the one the crank asks for.
    bool m_InvertedHandleAnimation = false;
    // Scales both the handle clip and the blending speed.
    float m_HandleRotationSpeed = DEFAULT_HANDLE_ROTATION_SPEED;
    // Null until PlayHint first loads it.
    Ref<CircularHintAnimation> m_Hint;
};
