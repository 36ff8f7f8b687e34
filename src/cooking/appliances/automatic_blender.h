/*
 * Adds to the common blender sequence a button that starts and stops the motor, and time limits
 * that can be configured.
 */
#pragma once

#include "cooking/appliances/blender_base.h"

class UIButton;

/// A blender that runs while its button is held. It observes its button.
class AutomaticBlender : public BlenderBase {
public:
    static constexpr std::string_view DURATION_CONFIG_KEY = "AutomaticBlenderDuration";
    static constexpr std::string_view TIME_OUT_CONFIG_KEY = "AutomaticBlenderTimeOut";
    // In seconds of blending. With the defaults, letting go wins from 4.5 up to 8, a window of 3.5
    // seconds.
    static constexpr float DEFAULT_DURATION = 4.5f;
    static constexpr float DEFAULT_TIME_OUT = 8.0f;

    void EnableAppliance(bool enabled) override;
    void Reset() override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    Ref<UIButton> m_BlendingButton;
};
