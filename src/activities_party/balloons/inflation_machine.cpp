/*
 * Runs the pump as a state machine stepped once per update. Button and balloon notices change the
 * pressure or the state between updates, and OnUpdate then acts on them. While pumping, the
 * pressure picks NORMAL, OK or GOING_OVER anew in each update; enough time in OK leads to SUCCESS,
 * and the bursting threshold leads to BURSTING and, once the clip ends, FAIL. Init must bind a
 * balloon before its notices are heard, and Reset brings the pump back to NORMAL with an unblocked
 * tray.
 */
#include "activities_party/balloons/inflation_machine.h"

#include "activities_party/balloons/balloon_inflation_meter.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/hint_animation.h"
#include "input_ui/scene_ui/ui_button.h"
#include "trays/step_tray/tray_controller.h"

#include <algorithm>

using enum InflationMachine::eState;

void InflationMachine::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_BalloonInflationMeter", m_BalloonInflationMeter);
    fields.Add("m_ButtonHint", m_ButtonHint);
    fields.Add("m_InflationButton", m_InflationButton, Required);
    fields.Add("m_BalloonAnchor", m_BalloonAnchor, Required);
    fields.Add("m_TapsRequiredToInflate", m_TapsRequiredToInflate);
    fields.Add("m_InflationSFX", m_InflationSFX);
    fields.Add("m_BurstingSFX", m_BurstingSFX);
    fields.Add("m_FailStateStartRatio", m_FailStateStartRatio);
    fields.Add("m_OkStateStartRatio", m_OkStateStartRatio);
    fields.Add("m_DeflationDelay", m_DeflationDelay);
    fields.Add("m_DeflationTapsPerSecond", m_DeflationTapsPerSecond);
}

void InflationMachine::OnCreate() {
    SubjectObserver::OnCreate();
    // At least one tap is assumed, which keeps the divisions below from dividing by zero. With 10
    // taps and 1.5 taps lost per second, a tap adds 0.1 and the loss is 0.15 a second. Both are
    // worked out once here, so changing the fields later has no effect.
    const float taps = static_cast<float>(std::max(1, m_TapsRequiredToInflate));
    m_InflationPerTap = 1.0f / taps;
    m_InflationPerUpdate = -m_DeflationTapsPerSecond / taps;
    m_PulseHintTimer.m_OnDone = {this, &InflationMachine::OnPulseHintTimerDone};
}

void InflationMachine::OnDestroy() {
    if (m_InflationButton) {
        m_InflationButton->UnregisterObserver(*this);
    }
    if (m_BalloonStepComponent) {
        m_BalloonStepComponent->UnregisterObserver(*this);
    }
    m_InflationButton = nullptr;
    m_BalloonStepComponent = nullptr;
    SubjectObserver::OnDestroy();
}

void InflationMachine::OnPulseHintTimerDone() {
    if (m_ButtonHint) {
        m_ButtonHint->StartAnimation();
    }
}

void InflationMachine::SetTray(TrayController* tray) {
    m_TrayController = tray;
}

void InflationMachine::EnableButton(bool enable) {
    m_InflationButton->SetEnabled(enable);
}

void InflationMachine::BlockTray(bool block) {
    if (!m_TrayController) {
        return;
    }
    if (block) {
        m_TrayController->BlockTouch();
    } else {
        m_TrayController->UnblockTouch();
    }
}

void InflationMachine::Init(BalloonStepComponent& balloonStepComponent, int currentBalloon) {
    Reset();
    if (m_BalloonStepComponent) {
        m_BalloonStepComponent->UnregisterObserver(*this);
    }
    m_BalloonStepComponent = &balloonStepComponent;
    balloonStepComponent.RegisterObserver(*this);
    // Init can run again for a later balloon while the button stays the same; unregistering first
    // keeps it to one registration.
    m_InflationButton->UnregisterObserver(*this);
    m_InflationButton->RegisterObserver(*this);
    // This comes last because a balloon without an animator reports its appearance during the
    // call. The pump must already be listening then, as that notice is what enables the button
    // Reset has just disabled.
    balloonStepComponent.PlayAppearAnimation();
}

void InflationMachine::End(eInflationMachineEvent event) {
    NotifyObservers(event);
}

void InflationMachine::Reset() {
    EnableButton(false);
    m_EndCalled = false;
    m_IsBalloonReadyToInflate = false;
    m_IsTapped = false;
    m_CurrentPressionRatio = 0.0f;
    m_CurrentTimeInOKState = 0.0f;
    m_TimeSinceLastTap = 0.0f;
    BlockTray(false);
    m_State = NORMAL;
    if (m_BalloonInflationMeter) {
        m_BalloonInflationMeter->SetIsBalloonLoaded(false);
    }
}

void InflationMachine::OnNotify(ISubject& sender, const Boxed& args) {
    if (m_InflationButton && &sender == static_cast<ISubject*>(m_InflationButton.Get())) {
        // The pump is already won and waits for its next update; a release handled now would
        // restart the hint timer that OnSuccess stopped.
        if (m_State == SUCCESS) {
            return;
        }
        if (m_InflationButton->IsDown(sender, args)) {
            OnButtonDown();
        } else if (m_InflationButton->IsUp(sender, args) || m_InflationButton->IsCanceled(sender, args) ||
                   m_InflationButton->IsFired(sender, args)) {
            OnButtonUp();
        }
        return;
    }
    if (!m_BalloonStepComponent || &sender != static_cast<ISubject*>(m_BalloonStepComponent.Get()) ||
        !args.Is<BalloonStepComponent::eBalloonActions>()) {
        return;
    }
    switch (args.As<BalloonStepComponent::eBalloonActions>()) {
    case BalloonStepComponent::eBalloonActions::NEW_BALLOON_CHOSEN:
        OnNewBalloonChosen();
        break;
    case BalloonStepComponent::eBalloonActions::BALLOON_APPEARANCE_COMPLETED:
        OnBalloonAppearanceCompleted();
        break;
    case BalloonStepComponent::eBalloonActions::BALLOON_FLOWN_AWAY:
        m_State = FINISHED;
        break;
    case BalloonStepComponent::eBalloonActions::BALLOON_BURST_COMPLETED:
        OnFail();
        break;
    }
}

void InflationMachine::OnNewBalloonChosen() {
    m_PulseHintTimer.Restart();
    // Reset marks the meter unloaded, clears the ready flag and disables the button, so it has to
    // run before the lines that set them.
    Reset();
    if (m_BalloonInflationMeter) {
        m_BalloonInflationMeter->SetIsBalloonLoaded(true);
    }
    m_IsBalloonReadyToInflate = true;
    EnableButton(true);
}

void InflationMachine::OnBalloonAppearanceCompleted() {
    m_IsBalloonReadyToInflate = true;
    EnableButton(true);
}

void InflationMachine::OnBalloonMovedToBouquet() {
    m_State = FINISHED;
}

void InflationMachine::OnButtonDown() {
    // A button held down counts as one tap; the next is taken once a release has cleared the flag.
    if (m_IsTapped) {
        return;
    }
    m_IsTapped = true;
    m_TimeSinceLastTap = 0.0f;
    InflateBalloon();
    if (m_ButtonHint) {
        m_ButtonHint->StopAnimation();
    }
    if (!m_InflationSFX.empty() && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(m_InflationSFX[Random::Index(m_InflationSFX.size())]);
    }
}

void InflationMachine::OnButtonUp() {
    m_IsTapped = false;
    m_TimeSinceLastTap = 0.0f;
    // Once the final SUCCESS has gone out, a late release must not bring the hint back.
    if (!m_EndCalled) {
        m_PulseHintTimer.Restart();
    }
}

void InflationMachine::InflateBalloon() {
    // Every tap is one whole step, whatever the display's frame rate: a fraction of the frame time would let a fast
    // display's deflation outrun the child.
    m_CurrentPressionRatio =
        std::clamp(m_CurrentPressionRatio + m_InflationPerTap, 0.0f, INFLATION_RATIO_BURSTING_THRESHOLD);
}

void InflationMachine::DeflateBalloon() {
    // Despite its name, m_InflationPerUpdate is a negative rate per second, scaled here by the
    // frame time. At -0.15, half a second takes the ratio from 0.9 to 0.825, and the clamp stops
    // it at zero.
    m_CurrentPressionRatio = std::clamp(m_CurrentPressionRatio + m_InflationPerUpdate * Time::Delta(), 0.0f,
                                        INFLATION_RATIO_BURSTING_THRESHOLD);
}

void InflationMachine::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    switch (m_State) {
    case NORMAL:
    case OK:
    case GOING_OVER:
        UpdateNormalState();
        break;
    case SUCCESS:
        UpdateSuccessState();
        break;
    case FAIL:
        UpdateFailState();
        break;
    case FINISHED:
        UpdateFinishedState();
        break;
    case CHANGE_STEP:
        UpdateChangeStepState();
        break;
    // These two wait for the balloon's notice: BALLOON_FLOWN_AWAY leads to FINISHED,
    // BALLOON_BURST_COMPLETED to FAIL.
    case BALLOON_MOVING_TO_TARGET:
    case BURSTING:
        break;
    }
}

void InflationMachine::UpdateNormalState() {
    UpdateInflationMeter();
    UpdateBalloon();
    UpdateState();
    UpdateTimer();
    // A held button does not count as rest, so the deflation delay runs from the release.
    if (!m_IsTapped) {
        m_TimeSinceLastTap += Time::Delta();
    }
    if (IsLosingAir()) {
        DeflateBalloon();
    }
    m_PulseHintTimer.Update();
}

bool InflationMachine::IsLosingAir() const {
    // Too much air escapes without any delay. Once the ratio drops below the fail threshold the
    // state turns to OK, which loses none, so the balloon can settle at the right size.
    if (m_State == GOING_OVER) {
        return true;
    }
    return m_State == NORMAL && m_TimeSinceLastTap >= m_DeflationDelay;
}

void InflationMachine::UpdateInflationMeter() {
    if (m_BalloonInflationMeter) {
        m_BalloonInflationMeter->SetInflationRatio(m_CurrentPressionRatio);
    }
}

void InflationMachine::UpdateBalloon() {
    if (m_BalloonStepComponent && m_IsBalloonReadyToInflate) {
        m_BalloonStepComponent->UpdateInflatingAnimation(m_CurrentPressionRatio);
    }
}

void InflationMachine::UpdateState() {
    // The higher threshold is tested first, since such a ratio passes the lower test too. With the
    // defaults, 0.95 is NORMAL, 1.05 is OK and 1.1 is already GOING_OVER.
    if (m_CurrentPressionRatio >= m_FailStateStartRatio) {
        m_State = GOING_OVER;
    } else if (m_CurrentPressionRatio >= m_OkStateStartRatio) {
        m_State = OK;
    } else {
        m_State = NORMAL;
    }
}

void InflationMachine::UpdateTimer() {
    // Time outside OK is taken off again rather than wiping the count: 0.3 s in OK followed by 0.1
    // s outside leaves 0.2 s, so 0.3 s more are needed to win.
    const float delta = m_State == OK ? Time::Delta() : -Time::Delta();
    m_CurrentTimeInOKState = std::max(0.0f, m_CurrentTimeInOKState + delta);
    if (m_CurrentTimeInOKState >= TIME_TO_WIN) {
        OnSuccess();
    } else if (m_CurrentPressionRatio >= INFLATION_RATIO_BURSTING_THRESHOLD) {
        OnBursting();
    }
}

void InflationMachine::UpdateSuccessState() {
    // The state moves on before the observers are told, so this runs once and a Reset made by an
    // observer is not overwritten.
    m_State = BALLOON_MOVING_TO_TARGET;
    if (m_BalloonInflationMeter) {
        m_BalloonInflationMeter->PlaySuccessAnimation();
    }
    End(eInflationMachineEvent::SUCCESS);
}

void InflationMachine::UpdateFailState() {
    End(eInflationMachineEvent::FAIL);
    UpdateInflationMeter();
}

void InflationMachine::UpdateFinishedState() {
    m_State = CHANGE_STEP;
    m_EndCalled = false;
}

void InflationMachine::UpdateChangeStepState() {
    if (!m_EndCalled) {
        m_EndCalled = true;
        // This is a second SUCCESS for the same balloon, sent after it has left the pump.
        // Observers can tell the two apart by State(): BALLOON_MOVING_TO_TARGET at the first,
        // CHANGE_STEP here.
        End(eInflationMachineEvent::SUCCESS);
    }
}

void InflationMachine::OnSuccess() {
    // The observers hear of it in the next update, through UpdateSuccessState. The tray stays
    // blocked until Reset.
    m_State = SUCCESS;
    EnableButton(false);
    BlockTray(true);
    if (m_TrayController) {
        m_TrayController->UnhighlightItem();
    }
    m_PulseHintTimer.Stop();
}

void InflationMachine::OnBursting() {
    // Set before the burst is played: without an animator the balloon reports back within that
    // call, and setting BURSTING afterwards would overwrite the FAIL that OnFail has put there.
    m_State = BURSTING;
    EnableButton(false);
    BlockTray(true);
    m_PulseHintTimer.Stop();
    if (m_BurstingSFX && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(m_BurstingSFX);
    }
    if (m_BalloonStepComponent) {
        m_BalloonStepComponent->PlayBurstingAnimation();
    }
}

void InflationMachine::OnFail() {
    if (m_BalloonInflationMeter) {
        m_BalloonInflationMeter->PlayFailureAnimation();
    }
    m_State = FAIL;
    m_PulseHintTimer.Stop();
}
