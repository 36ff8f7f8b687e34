/*
 * Turns cranking into blending. The crank's notifications reach OnNotify, which starts or stops
 * the blend according to the direction asked for, while OnUpdate converts the crank's last change
 * of angle into a blending speed and a speed for the handle clip. The circular hint is shown when
 * the appliance is enabled or falls idle, and is hidden when blending starts or the appliance is
 * disabled.
 */
#include "cooking/appliances/manual_blender.h"

#include "cooking/gestures/cranking_behaviour.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/gesture_hints.h"
#include "persistence/configuration/configuration_manager.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"

namespace {

constexpr std::string_view CIRCULAR_HINT_NAME = "CircularHint";
constexpr std::string_view CIRCULAR_HINT_FOLDER = "Hints/";
constexpr float DEGREES_PER_TURN = 360.0f;

// Falls back to the given default when no configuration manager exists.
float ConfiguredSeconds(std::string_view key, float defaultValue) {
    return ConfigurationManager::IsInstanceNull() ? defaultValue
                                                  : ConfigurationManager::Instance().GetFloatValue(key, defaultValue);
}

} // namespace

void ManualBlender::Describe(Fields& fields) {
    BlenderBase::Describe(fields);
    fields.Add("m_CrankingBehaviour", m_CrankingBehaviour, Required);
    fields.Add("m_HandleAnimation", m_HandleAnimation);
    fields.Add("m_HandleAnimationName", m_HandleAnimationName);
    fields.Add("m_InvertedHandleAnimation", m_InvertedHandleAnimation);
    fields.Add("m_HandleRotationSpeed", m_HandleRotationSpeed);
}

void ManualBlender::OnUpdate() {
    BlenderBase::OnUpdate();
    if (PauseManager::IsPaused()) {
        return;
    }
    float handleSpeed = 0.0f;
    const float delta = Time::Delta();
    if (IsBlending(m_CurrentState) && delta > 0.0f) {
        // Turns per second times the handle factor: 12 degrees in 0.02 seconds at factor 1 gives
        // about 1.67. The delta test above keeps the division from zero.
        handleSpeed = m_CrankingBehaviour->LastDeltaAngle() / DEGREES_PER_TURN * m_HandleRotationSpeed / delta;
        // Turning backwards gives a negative speed, which counts as 0 for blending; the handle
        // gets the unclamped value.
        const float target = std::clamp(handleSpeed, 0.0f, BLENDER_MAX_SPEED);
        // Closes a fixed share of the gap each frame, which smooths out jerky cranking.
        m_BlendingSpeed += (target - m_BlendingSpeed) * ACCERATING_LOW_PASS_FILTER_FACTOR;
    }
    UpdateHandle(handleSpeed);
}

int ManualBlender::HandleTurningSign() const {
    using enum CrankingBehaviour::eRotationDirection;
    const auto direction = m_CrankingBehaviour->m_RotationDirection;
    // Inversion flips the sign: clockwise gives 1, clockwise inverted -1, counter-clockwise
    // inverted 1.
    const bool isForward = (direction == CLOCKWISE) != m_InvertedHandleAnimation;
    return isForward ? 1 : -1;
}

void ManualBlender::UpdateHandle(float handleSpeed) {
    if (!m_HandleAnimation) {
        return;
    }
    ClipState* clip = m_HandleAnimation->Find(m_HandleAnimationName);
    if (!clip) {
        Log::Error("{}: m_HandleAnimation is missing clip: {}", Owner().Path(), m_HandleAnimationName);
        return;
    }
    const int sign = HandleTurningSign();
    if (handleSpeed > 0.0f && !clip->IsPlaying()) {
        // A clip that runs backwards has to start from its end.
        clip->SetTime(sign > 0 ? 0.0f : clip->Length());
        m_HandleAnimation->Play(m_HandleAnimationName);
    }
    // Set on every update, so a handle speed of 0 holds the clip still.
    clip->SetSpeed(static_cast<float>(sign) * handleSpeed);
}

void ManualBlender::OnNotify(ISubject& sender, const Boxed& args) {
    BlenderBase::OnNotify(sender, args);
    const auto* crankState = args.TryAs<CrankingBehaviour::eStates>();
    if (!crankState || &sender != static_cast<ISubject*>(m_CrankingBehaviour.Get())) {
        return;
    }
    using enum CrankingBehaviour::eStates;
    using enum CrankingBehaviour::eRotationDirection;
    const auto direction = m_CrankingBehaviour->m_RotationDirection;
    switch (*crankState) {
    case STOPPED:
        OnStopBlend();
        break;
    case MOVING_CLOCKWISE:
        // Cranking the wrong way counts as letting go.
        direction == CLOCKWISE ? OnBlend() : OnStopBlend();
        break;
    case MOVING_COUNTER_CLOCKWISE:
        direction == COUNTER_CLOCKWISE ? OnBlend() : OnStopBlend();
        break;
    case STARTED:
    case COMPLETED_REQUIRED_REVOLUTIONS:
        break;
    }
}

void ManualBlender::EnableAppliance(bool enabled) {
    BlenderBase::EnableAppliance(enabled);
    if (m_CrankingBehaviour) {
        m_CrankingBehaviour->SetEnable(enabled);
    }
    PlayHint(enabled);
}

void ManualBlender::OnBlend() {
    BlenderBase::OnBlend();
    PlayHint(false);
}

void ManualBlender::OnStopBlend() {
    BlenderBase::OnStopBlend();
    // Checked after the base has handled the stop, as that may change the state; outside IDLE the
    // hint is left alone.
    if (m_CurrentState == eState::IDLE) {
        PlayHint(true);
    }
}

void ManualBlender::PlayHint(bool play) {
    if (!m_Hint) {
        m_Hint = RecipeAssetsLoader::LoadAssetItem<CircularHintAnimation>(CIRCULAR_HINT_NAME,
                                                                          std::string(CIRCULAR_HINT_FOLDER));
        // A failed load leaves m_Hint null, so the next call tries again.
        if (!m_Hint) {
            return;
        }
        m_Hint->Owner().SetParent(&Owner());
    }
    if (m_CrankingBehaviour && m_CrankingBehaviour->m_CenterPositionAnchor) {
        m_Hint->Owner().GetTransform().SetPosition(
            m_CrankingBehaviour->m_CenterPositionAnchor->GetTransform().Position());
    }
    if (play) {
        m_Hint->StartAnimation();
    } else {
        m_Hint->StopAnimation();
    }
}

void ManualBlender::Reset() {
    BlenderBase::Reset();
    // Written after the base reset so that the configured times are the ones that remain.
    m_BlendDuration = ConfiguredSeconds(DURATION_CONFIG_KEY, DEFAULT_DURATION);
    m_BlendTimeOut = ConfiguredSeconds(TIME_OUT_CONFIG_KEY, DEFAULT_TIME_OUT);
}

void ManualBlender::OnDestroy() {
    BlenderBase::OnDestroy();
    m_CrankingBehaviour = nullptr;
    m_Hint = nullptr;
}
