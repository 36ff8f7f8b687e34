/*
 * Turns button events into the blend calls of BlenderBase and speeds the blades up while blending
 * lasts. The base runs the timer and decides between success and failure; this class supplies the
 * two time limits, which Reset reads from the configuration.
 */
#include "cooking/appliances/automatic_blender.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/configuration/configuration_manager.h"

namespace {

float ConfiguredSeconds(std::string_view key, float defaultValue) {
    // Without a configuration manager the default stands, so the limits are usable in any case.
    return ConfigurationManager::IsInstanceNull() ? defaultValue
                                                  : ConfigurationManager::Instance().GetFloatValue(key, defaultValue);
}

} // namespace

void AutomaticBlender::Describe(Fields& fields) {
    BlenderBase::Describe(fields);
    fields.Add("m_BlendingButton", m_BlendingButton, Required);
}

void AutomaticBlender::OnUpdate() {
    BlenderBase::OnUpdate();
    if (!PauseManager::IsPaused() && IsBlending(m_CurrentState)) {
        // Each update closes a fortieth of the gap to full speed: 0, 0.025, 0.0494 and so on.
        // BlenderBase slows the blades in IDLE and SUCCESS alone, so the two never pull against
        // each other.
        m_BlendingSpeed += (BLENDER_MAX_SPEED - m_BlendingSpeed) * ACCERATING_LOW_PASS_FILTER_FACTOR;
    }
}

void AutomaticBlender::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        // Coming back does not resume the blend: the state is IDLE, and the next ButtonDown starts
        // it again with the time already gathered.
        StopBlendingForPause();
    }
}

void AutomaticBlender::OnNotify(ISubject& sender, const Boxed& args) {
    BlenderBase::OnNotify(sender, args);
    // Both sides are compared as ISubject pointers, because the address of a base part may differ
    // from that of the whole object.
    if (&sender != static_cast<ISubject*>(m_BlendingButton.Get())) {
        return;
    }
    const auto* state = args.TryAs<ButtonComponent::ButtonState>();
    if (!state) {
        return;
    }
    using enum ButtonComponent::ButtonState;
    if (*state == ButtonDown) {
        OnBlend();
    } else if (*state == ButtonFire || *state == ButtonCancel || *state == ButtonUp) {
        // One press may end in more than one of these events. A repeat does no harm, as
        // OnStopBlend acts on the two blending states and on a sound that is still running.
        OnStopBlend();
    }
}

void AutomaticBlender::EnableAppliance(bool enabled) {
    BlenderBase::EnableAppliance(enabled);
    if (m_BlendingButton) {
        // OnBlendFailed calls this with false, so a failure also takes the button away from the
        // child.
        m_BlendingButton->SetEnabled(enabled);
    }
}

void AutomaticBlender::Reset() {
    BlenderBase::Reset();
    // Read again at each reset, so a changed configuration value counts from the next attempt.
    m_BlendDuration = ConfiguredSeconds(DURATION_CONFIG_KEY, DEFAULT_DURATION);
    m_BlendTimeOut = ConfiguredSeconds(TIME_OUT_CONFIG_KEY, DEFAULT_TIME_OUT);
}

void AutomaticBlender::OnDestroy() {
    BlenderBase::OnDestroy();
    m_BlendingButton = nullptr;
}
