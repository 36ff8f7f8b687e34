/*
 * Runs a blend attempt as a state machine that OnUpdate moves along. OnBlend starts the timer and
 * OnStopBlend judges it: too early goes back to IDLE with the time kept, late enough is a success.
 * If the timer passes the time-out, the attempt fails, the explosion plays, a short delay runs and
 * a flash leads back to IDLE. The jug's content controller, looked up in EnableAppliance, shows
 * the mixture along the way, and every use of it allows for there being none.
 */
#include "cooking/appliances/blender_base.h"

#include "audio/audio_manager.h"
#include "cooking/appliances/blender_content_controller.h"
#include "cooking/bowls/bowl.h"
#include "core/colors/color_extensions.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/feedback/baking_flash.h"
#include "flow/feedback/checkmark.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step.h"

namespace {

constexpr float EXPLOSION_COLOR_VARIATION = 0.25f;

std::string ShakingTag() {
    return std::string(BlenderBase::SHAKING_SFX_TAG);
}

std::string BlenderTag() {
    return std::string(BlenderBase::BLENDER_SFX_TAG);
}

} // namespace

// The blend duration and time-out are not among the fields. They start at zero, and a derived
// class has to set them, as AutomaticBlender does in Reset; with both at zero a blend would fail
// in its first update.
void BlenderBase::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_BlenderAnchor", m_BlenderAnchor, Required);
    fields.Add("m_CapAnchor", m_CapAnchor);
    fields.Add("m_BlenderCap", m_BlenderCap);
    fields.Add("m_ExplosionAnimation", m_ExplosionAnimation);
    fields.Add("m_ExplosionAnimationName", m_ExplosionAnimationName);
    fields.Add("m_ExplosionSFX", m_ExplosionSFX);
    fields.Add("m_TimeBetweenFailAndReset", m_TimeBetweenFailAndReset);
    fields.Add("m_FlashAnimation", m_FlashAnimation);
    fields.Add("m_ShakingSFX", m_ShakingSFX);
    fields.Add("m_LoopSFXShakingStart", m_LoopSFXShakingStart);
    fields.Add("m_LoopSFXShakingLoop", m_LoopSFXShakingLoop);
    fields.Add("m_LoopSFXShakingEnd", m_LoopSFXShakingEnd);
    fields.Add("m_LoopSFXBlendStart", m_LoopSFXBlendStart);
    fields.Add("m_LoopSFXBlendLoop", m_LoopSFXBlendLoop);
    fields.Add("m_LoopSFXBlendEnd", m_LoopSFXBlendEnd);
    fields.Add("m_BlendTimer", m_BlendTimer);
    fields.Add("m_InactivityHint", m_InactivityHint);
    fields.Add("m_CurrentState", m_CurrentState);
    fields.Add("m_BlendingSpeed", m_BlendingSpeed);
    fields.Add("m_Checkmark", m_Checkmark);
    fields.Add("m_MixtureFailRatio", m_MixtureFailRatio);
}

void BlenderBase::SetState(eState state, bool announce) {
    // Stored before the observers are told, so one that asks CurrentState() gets the new state.
    m_CurrentState = state;
    if (announce) {
        NotifyObservers(state);
    }
}

void BlenderBase::OnUpdate() {
    if (PauseManager::IsPaused()) {
        // Returning here also holds back the reset timer and the check for the explosion's end, so
        // a failure sequence picks up where it was.
        StopBlendingForPause();
        return;
    }
    const float delta = Time::Delta();
    if (IsBlending(m_CurrentState)) {
        m_BlendTimer += delta;
        if (m_CurrentState == eState::BLENDING_ENOUGH) {
            Shake();
        }
    } else if (m_CurrentState == eState::IDLE || m_CurrentState == eState::SUCCESS) {
        // Takes a thirtieth off the speed at each update, 1.0 to 0.967 to 0.934, so the mixture
        // keeps moving for a while after the child stops.
        m_BlendingSpeed += (0.0f - m_BlendingSpeed) * DECCERATING_LOW_PASS_FILTER_FACTOR;
    }
    // Stays true when BLENDING turns into BLENDING_ENOUGH just below, so one long frame can pass
    // both limits. With limits of 4.5 and 8, a timer going from 4.4 to 8.4 fails in this same
    // update.
    bool isCheckingFailure = true;
    if (m_CurrentState == eState::BLENDING) {
        if (m_BlendTimer >= m_BlendDuration) {
            OnBlendEnough();
        } else {
            isCheckingFailure = false;
        }
    }
    if (isCheckingFailure) {
        if (m_CurrentState == eState::BLENDING_ENOUGH && m_BlendTimer >= m_BlendTimeOut) {
            OnBlendFailed();
        }
        // Also reached in the update that failed. With no explosion animation set, the sequence
        // goes straight on to the wait.
        if (m_CurrentState == eState::FAILED &&
            !(m_ExplosionAnimation && m_ExplosionAnimation->IsPlaying(m_ExplosionAnimationName))) {
            OnExplosionEnded();
        }
    }
    // The blades may still be running down in IDLE or SUCCESS, so the speed decides here and not
    // the blending states.
    if (m_BlendingSpeed > 0.0f && m_CurrentState != eState::FAILED) {
        UpdateBlenderAnimation();
    }
    // Zero means that no reset is due. A delay set by OnExplosionEnded above loses its first delta
    // in the same update.
    if (m_ResetTimer > 0.0f) {
        m_ResetTimer -= delta;
        if (m_ResetTimer <= 0.0f) {
            BlenderReset();
        }
    }
}

void BlenderBase::StopBlendingForPause() {
    if (!IsBlending(m_CurrentState)) {
        return;
    }
    // Set directly, so observers hear nothing of the stop. The blend timer is kept: a child
    // stopped after BLENDING_ENOUGH was reached gets back to it in the first update after blending
    // again.
    m_CurrentState = eState::IDLE;
    m_BlendingSpeed = 0.0f;
    StopShakingSound();
    StopBlendingSound();
}

void BlenderBase::Shake() {
    const float span = m_BlendTimeOut - m_BlendDuration;
    // Grows from 0 at the blend duration to 1 at the time-out. With limits of 4.5 and 8, a timer
    // of 6.25 gives 0.5 and a swing of up to 2.5 units. Without a span between the limits the
    // shake is at full strength, which also avoids dividing by zero.
    const float growth = span > 0.0f ? (m_BlendTimer - m_BlendDuration) / span : 1.0f;
    Transform& transform = Owner().GetTransform();
    Vector3 position = transform.Position();
    // The sine takes radians, so 50 per second makes about eight swings a second.
    position.x = growth * SHAKE_AMPLITUDE_MODIFIER * std::sin(SHAKE_SPEED_MODIFIER * m_BlendTimer);
    transform.SetPosition(position);
}

void BlenderBase::UpdateBlenderAnimation() {
    OnUpdateBlenderAnimation();
}

void BlenderBase::OnUpdateBlenderAnimation() {
    if (m_BlenderController) {
        m_BlenderController->UpdateBlendingAnimation(m_BlendingSpeed, m_BlendTimer, m_BlendDuration);
    }
}

void BlenderBase::OnBlend() {
    // Crank moves call this again and again. Only IDLE starts a blend, so later calls neither
    // announce BLENDING twice nor drop BLENDING_ENOUGH back to it.
    if (m_CurrentState == eState::IDLE) {
        SetState(eState::BLENDING, true);
    }
    StopInactivityHint();
    // The flag keeps repeated calls from starting the loop over. StopBlendingSound clears it for
    // the next blend.
    if (m_LoopSFXBlendLoop && !m_LoopSFXStarted) {
        AudioManager::Instance().PlayLoopingSFX(BlenderTag(), m_LoopSFXBlendStart, m_LoopSFXBlendLoop,
                                                m_LoopSFXBlendEnd, 1.0f, false);
        m_LoopSFXStarted = true;
    }
}

void BlenderBase::OnStopBlend() {
    if (m_CurrentState == eState::BLENDING_ENOUGH) {
        OnBlendSuccess();
    } else if (m_CurrentState == eState::BLENDING) {
        // The timer is not cleared. A child who lets go at 3 seconds of 4.5 needs another 1.5
        // after the next start.
        SetState(eState::IDLE, false);
        ResetInactivityHint();
    }
    StopBlendingSound();
}

void BlenderBase::OnBlendEnough() {
    // Not announced: the shaking and its sound are the signs that it is time to stop.
    SetState(eState::BLENDING_ENOUGH, false);
    StartShakingSound();
}

void BlenderBase::OnBlendSuccess() {
    StopInactivityHint();
    if (m_Checkmark) {
        m_Checkmark->Show();
    }
    StopShakingSound();
    SetState(eState::SUCCESS, true);
}

void BlenderBase::OnBlendFailed() {
    StopInactivityHint();
    // Switches off whatever a derived class lets the child blend with, and looks up the jug's
    // controller again for the calls below.
    EnableAppliance(false);
    // Has to come before FAILED is set, as Reset puts the state back to IDLE, and before the
    // explosion plays, as Reset hides it. It also clears timer and speed and ends the shake at the
    // resting place.
    Reset();
    SetState(eState::FAILED, false);
    PlayBlendingExplosionAnimation();
    if (m_BlenderController) {
        m_BlenderController->PlayEndBlenderAnimation();
    }
    OnBlendingFailed();
    StopShakingSound();
    if (m_ExplosionSFX) {
        AudioManager::Instance().PlaySFX(m_ExplosionSFX);
    }
    StopBlendingSound();
    // Held back until now, so that observers hear of the failure when the explosion is running,
    // the layers are stopped and the sounds are off.
    NotifyObservers(eState::FAILED);
}

void BlenderBase::PlayBlendingExplosionAnimation() {
    StopInactivityHint();
    if (m_ExplosionAnimation) {
        // Reset keeps the explosion's object inactive, so it has to be woken before its clip can
        // be seen.
        m_ExplosionAnimation->Owner().SetActive(true);
        if (m_BlenderController) {
            if (m_BlenderController->ForceExplosionColor()) {
                SetForcedExplosionColor(m_BlenderController->ExplosionColor());
            }
            // The content's own colour wins when both are asked for.
            if (m_BlenderController->UseContentExplosionColor()) {
                if (const Bowl* bowl = m_BlenderController->Owner().GetComponent<Bowl>()) {
                    SetForcedExplosionColor(bowl->GetAverageTint());
                }
            }
        }
        // Rewound so that a second failure shows the explosion from its first frame.
        m_ExplosionAnimation->Rewind(m_ExplosionAnimationName);
        m_ExplosionAnimation->Play(m_ExplosionAnimationName);
    }
    PopCap();
}

void BlenderBase::PopCap() {
    if (!m_BlenderCap) {
        return;
    }
    SceneObject& cap = *m_BlenderCap;
    float capHeight = 0.0f;
    if (const Renderer* renderer = cap.GetComponent<Renderer>()) {
        capHeight = renderer->WorldBounds().size.y;
    }
    const Camera* camera = Camera::Main();
    // Without a main camera this is 0, and the lid's target is then just its own height.
    const int pixelHeight = camera ? static_cast<int>(camera->PixelRect().height) : 0;
    Vector3 target = cap.GetTransform().Position();
    // Half the screen in whole pixels: the lid flies off the top from wherever the jug stands.
    target.y = capHeight + static_cast<float>(pixelHeight / 2);
    InterpolationAnimation& pop = InterpolationAnimation::InterpolateObject(
        cap, target, Vector3{}, Vector3{1.0f}, BLENDER_CAP_POP_DURATION, InterpolationAnimation::Linear, {}, true);
    // The target was built from the lid's world position, so the move must not be taken as local.
    // This has to be settled before the animation starts.
    pop.SetIsLocal(false);
    pop.StartAnimation();
}

void BlenderBase::SetForcedExplosionColor(Color color) {
    if (!m_ExplosionAnimation) {
        return;
    }
    for (Renderer* renderer : m_ExplosionAnimation->Owner().GetComponentsInChildren<Renderer>(true)) {
        Material* material = renderer->OwnMaterial();
        if (!material) {
            continue;
        }
        // Drawn anew for each renderer, so the parts of the explosion differ a little in shade.
        // 0.1 darkens by 0.1, and -0.1 lightens by 0.1.
        const float amount = Random::Range(-EXPLOSION_COLOR_VARIATION, EXPLOSION_COLOR_VARIATION);
        material->SetMainColor(amount >= 0.0f ? ColorExtensions::Darken(color, amount)
                                              : ColorExtensions::Lighten(color, -amount));
    }
}

void BlenderBase::OnBlendingFailed() {
    if (m_BlenderController) {
        // A fixed ratio, half by default, so a failed mixture does not depend on how far the timer
        // had got.
        m_BlenderController->SetRatio(m_MixtureFailRatio);
        m_BlenderController->StopAnimatedLayers();
    }
}

void BlenderBase::OnExplosionEnded() {
    // Leaving FAILED keeps OnUpdate from coming here again while the delay runs.
    SetState(eState::WAITING_FOR_RESET, false);
    m_ResetTimer = m_TimeBetweenFailAndReset;
    // A delay of nothing would never count down, and the blender would wait for good.
    if (m_ResetTimer <= 0.0f) {
        BlenderReset();
    }
}

void BlenderBase::BlenderReset() {
    // Cleared at once, since the flash takes time and OnUpdate would otherwise still see a running
    // timer. The state remains WAITING_FOR_RESET until the flash calls back.
    m_ResetTimer = 0.0f;
    if (!m_FlashAnimation) {
        OnBlendingSequenceComplete();
        return;
    }
    m_FlashAnimation->Play({this, &BlenderBase::OnBlendingSequenceComplete});
}

void BlenderBase::OnBlendingSequenceComplete() {
    // Observers hear IDLE before the jug's content and the hint are put back.
    SetState(eState::IDLE, true);
    OnBlenderReset();
}

void BlenderBase::OnBlenderReset() {
    if (m_BlenderController) {
        m_BlenderController->ResetBlendingStep();
    }
    ResetInactivityHint();
}

void BlenderBase::ResetInactivityHint() {
    if (m_InactivityHint) {
        m_InactivityHint->Reset();
    }
}

void BlenderBase::StopInactivityHint() {
    if (m_InactivityHint) {
        m_InactivityHint->StopAnimation();
    }
}

// Looks up the content controller of the current step's bowl, both when switching on and off.
// Without a step or a bowl name the previous controller is kept and an error logged; a bowl with
// another kind of content gives null. Overrides should call this first, since switching on resets
// the blender.
void BlenderBase::EnableAppliance(bool enabled) {
    const RecipeStep* step =
        RecipeManager::IsInstanceNull() ? nullptr : RecipeManager::Instance().GetCurrentRecipeStep();
    const std::string bowlId = step ? step->RecipeStepBowl() : std::string{};
    if (bowlId.empty()) {
        Log::Error("{}: Bowl ID is invalid.", Owner().Path());
    } else {
        const auto* bowl = RecipeManager::Instance().GetRecipeItem<Bowl>(bowlId, BakingEnums::eComponentTypes::BOWL);
        m_BlenderController =
            bowl ? dynamic_cast<BlenderContentController*>(bowl->GetBowlContentController()) : nullptr;
    }
    if (enabled) {
        Reset();
    }
}

void BlenderBase::Reset() {
    ApplianceTool::Reset();
    // Set directly, so a plain reset is not announced, unlike the IDLE at the end of a failure
    // sequence.
    m_CurrentState = eState::IDLE;
    m_BlendTimer = 0.0f;
    m_BlendingSpeed = 0.0f;
    m_ResetTimer = 0.0f;
    // Undoes the shake. The place is recorded in OnItemDisplayed, so the blender has to have been
    // displayed before it is reset.
    Owner().GetTransform().SetPosition(m_InitialPosition);
    if (m_ExplosionAnimation) {
        m_ExplosionAnimation->Owner().SetActive(false);
    }
    // Comes last, so an override finds the base already back in its starting state.
    OnResetAppliance();
}

void BlenderBase::OnItemDisplayed() {
    ApplianceTool::OnItemDisplayed();
    m_InitialPosition = Owner().GetTransform().Position();
    ResetInactivityHint();
    // Tells observers where things stand, as nothing has been entered yet that they could have
    // heard of.
    NotifyObservers(m_CurrentState);
}

void BlenderBase::OnDestroy() {
    ApplianceTool::OnDestroy();
    m_BlenderController = nullptr;
    m_FlashAnimation = nullptr;
    m_Checkmark = nullptr;
    m_InactivityHint = nullptr;
    // The audio manager may be gone before the blender, so it is asked for only while it exists.
    // Loops are removed here so that none outlives the blender.
    if (!AudioManager::IsInstanceNull()) {
        AudioManager& audio = AudioManager::Instance();
        if (audio.IsLoopingSFXPlaying(ShakingTag())) {
            audio.RemoveLoopingSFX(ShakingTag());
        }
        if (m_LoopSFXStarted) {
            audio.RemoveLoopingSFX(BlenderTag());
        }
    }
}

void BlenderBase::StartShakingSound() {
    AudioManager& audio = AudioManager::Instance();
    // A single shaking clip takes precedence. The three-part loop needs all of its clips, and with
    // neither set the shake is silent.
    if (m_ShakingSFX) {
        audio.PlayLoopingSFX(ShakingTag(), m_ShakingSFX, 1.0f, false);
    } else if (m_LoopSFXShakingStart && m_LoopSFXShakingLoop && m_LoopSFXShakingEnd) {
        audio.PlayLoopingSFX(ShakingTag(), m_LoopSFXShakingStart, m_LoopSFXShakingLoop, m_LoopSFXShakingEnd, 1.0f,
                             false);
    }
}

void BlenderBase::StopShakingSound() {
    if (AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    if (audio.IsLoopingSFXPlaying(ShakingTag())) {
        audio.StopLoopingSFX(ShakingTag(), false);
    }
}

void BlenderBase::StopBlendingSound() {
    if (!m_LoopSFXStarted || AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager::Instance().StopLoopingSFX(BlenderTag(), false);
    // Lets the next OnBlend start the loop again.
    m_LoopSFXStarted = false;
}
