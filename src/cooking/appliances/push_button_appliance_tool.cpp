/*
 * Runs an appliance worked by one button, whose completion ratio climbs with presses and drains
 * without them. Each update runs the behaviour of the current state; changing the ratio then picks
 * the next state from the thresholds, and SetState applies that state's entry effects. With HOLD
 * the release decides the result unless the ratio fills up first; with TAP the time spent in the
 * OK or failing band counts. Success passes through FINISHED and CHANGE_STEP, failure ends in
 * WAITING_FOR_RESET, and End tells observers the outcome. Init or Reset must register with the
 * button before presses arrive, as End unregisters.
 */
#include "cooking/appliances/push_button_appliance_tool.h"

#include "audio/audio_manager.h"
#include "audio/narrators/baking_vo_controller.h"
#include "cooking/appliances/push_button_appliance_tool_meter.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/feedback/checkmark.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/scene_helpers/baking_common_functions.h"

void PushButtonApplianceTool::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_Mechanic", m_Mechanic);
    fields.Add("m_Meter", m_Meter);
    fields.Add("m_ActivationButton", m_ActivationButton);
    fields.Add("m_FailAnimation", m_FailAnimation);
    fields.Add("m_MiniCheckmark_On", m_MiniCheckmark_On);
    fields.Add("m_CompletionRatioDecrementStep", m_CompletionRatioDecrementStep);
    fields.Add("m_CompletionRatioIncrementStep", m_CompletionRatioIncrementStep);
    fields.Add("m_CheckmarkSFX", m_CheckmarkSFX);
    fields.Add("m_CompletionDecreaseSFX", m_CompletionDecreaseSFX);
    fields.Add("m_CompletionIncreaseSFX", m_CompletionIncreaseSFX);
    fields.Add("m_CompletionIncrementalSFX", m_CompletionIncrementalSFX);
    fields.Add("m_FailSFX", m_FailSFX);
    fields.Add("m_TimerLoopSFX", m_TimerLoopSFX);
    fields.Add("m_CurrentState", m_CurrentState);
    fields.Add("m_CompletionRatio", m_CompletionRatio);
    fields.Add("m_FailStateStartThreshold", m_FailStateStartThreshold);
    fields.Add("m_OkStateStartThreshold", m_OkStateStartThreshold);
    fields.Add("m_TapMechanicTimeToWinOrFail", m_TapMechanicTimeToWinOrFail);
    fields.Add("m_InteriorAnimation", m_InteriorAnimation);
    fields.Add("m_OnButtonTappedAnimation", m_OnButtonTappedAnimation);
    fields.Add("m_DessertSpace", m_DessertSpace);
    fields.Add("m_DessertAnchor", m_DessertAnchor);
    fields.Add("m_OnButtonTappedAnimationSpeed", m_OnButtonTappedAnimationSpeed);
    fields.Add("m_CheckmarkTemplateSuffix", m_CheckmarkTemplateSuffix);
    fields.Add("m_SuccessReactionVOPath", m_SuccessReactionVOPath);
    fields.Add("m_FailReactionVOPath", m_FailReactionVOPath);
}

bool PushButtonApplianceTool::IsButtonUpCancelledOrFired(ButtonComponent::ButtonState state) {
    using enum ButtonComponent::ButtonState;
    return state == ButtonUp || state == ButtonCancel || state == ButtonFire;
}

void PushButtonApplianceTool::OnStart() {
    ApplianceTool::OnStart();
    InitializeApplianceParameters();
    ResetCompletionRatio();
}

void PushButtonApplianceTool::OnDestroy() {
    UnregisterFromActivationButton();
    if (!AudioManager::IsInstanceNull() && m_TimerLoopSFX) {
        AudioManager::Instance().RemoveLoopingSFX(m_TimerLoopSFX->Name());
    }
    ApplianceTool::OnDestroy();
}

// Starts a session for this dessert: press state and tap clocks are cleared and the button is
// observed and enabled. State and completion ratio are left as they are; Reset is what clears
// those.
void PushButtonApplianceTool::Init(RecipeItem* dessert) {
    m_Dessert = dessert;
    RegisterOnActivationButton();
    m_IsButtonDown = false;
    m_TapMechanicTimeSpentInFailState = 0.0f;
    m_TapMechanicTimeSpentInOKState = 0.0f;
    InitializeOnButtonTappedAnimation();
    InitializeInteriorAnimation();
    SetActivationButtonActive(true);
    SetCheckmarkActive(false);
}

void PushButtonApplianceTool::Reset() {
    ApplianceTool::Reset();
    m_CheckmarkSFXPlayed = false;
    m_IsButtonDown = false;
    m_FailSFXPlayed = false;
    m_TapMechanicTimeSpentInFailState = 0.0f;
    m_TapMechanicTimeSpentInOKState = 0.0f;
    m_EndCalled = false;
    m_FailVOPlayed = false;
    m_IsCheckmarkDisappeared = false;
    m_IsReactionVOCompleted = false;
    // m_InternalState is not touched, so if another state was announced last, the next update
    // announces NORMAL to observers.
    SetState(eState::NORMAL);
    InitializeOnButtonTappedAnimation();
    ResetCompletionRatio();
    SetActivationButtonActive(true);
    SetCheckmarkActive(false);
    StopFailAnimation();
    // End has stopped observing the button, so a new attempt has to register again.
    RegisterOnActivationButton();
}

void PushButtonApplianceTool::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    ProcessStateBehaviour(m_CurrentState);
}

// The state is passed by value, so it stays fixed while its behaviour may call SetState. A ratio
// that reaches the OK band in a NORMAL update is therefore announced as OK one update later, and a
// state replaced before its own update is not announced at all.
void PushButtonApplianceTool::ProcessStateBehaviour(eState state) {
    switch (state) {
    case eState::NORMAL:
        NormalStateBehaviour();
        break;
    case eState::SUCCESS:
        SuccessStateBehaviour();
        break;
    case eState::FAILING:
        FailingStateBehaviour();
        break;
    case eState::FAIL:
        FailStateBehaviour();
        break;
    case eState::FINISHED:
        FinishedStateBehaviour();
        break;
    case eState::CHANGE_STEP:
        ChangeStepStateBehaviour();
        break;
    case eState::OK:
        OkStateBehaviour();
        break;
    case eState::WAITING_FOR_RESET:
        break;
    }
    // The state announced is the one processed, even when its behaviour has just moved on.
    if (state != m_InternalState) {
        m_InternalState = state;
        NotifyObservers(state);
    }
    UpdateInteriorAnimation();
    UpdateMeter();
}

// Entry effects run on each call, even when the state is unchanged, and UpdateApplianceState calls
// this on nearly every ratio change. Anything added to an entry method must bear repeating, as
// m_CheckmarkSFXPlayed does for the checkmark sound.
void PushButtonApplianceTool::SetState(eState state) {
    m_CurrentState = state;
    switch (state) {
    case eState::NORMAL:
        OnNormalState();
        break;
    case eState::SUCCESS:
        OnSuccessState();
        break;
    case eState::FAILING:
        OnFailingState();
        break;
    case eState::FAIL:
        OnFailState();
        break;
    case eState::FINISHED:
        OnFinishedState();
        break;
    case eState::CHANGE_STEP:
        OnChangeStepState();
        break;
    case eState::OK:
        OnOkState();
        break;
    case eState::WAITING_FOR_RESET:
        break;
    }
}

void PushButtonApplianceTool::OnNormalState() {
    SetCheckmarkActive(false);
}

void PushButtonApplianceTool::OnFailingState() {
    SetCheckmarkActive(false);
}

void PushButtonApplianceTool::OnOkState() {
    SetCheckmarkActive(true);
    PlayCheckmarkSFX();
}

void PushButtonApplianceTool::OnSuccessState() {
    StopCompletionSounds();
    SetActivationButtonActive(false);
}

void PushButtonApplianceTool::OnFailState() {
    StopCompletionSounds();
    m_IsButtonDown = false;
    SetActivationButtonActive(false);
    PlayFailAnimation();
    StopOnButtonTappedAnimation();
}

// Shared with the OK state. HOLD fills while the button is down and drains otherwise; TAP drains
// here in every case, since its taps add their share from OnButtonTapped.
void PushButtonApplianceTool::NormalStateBehaviour() {
    if (m_Mechanic == eMechanic::HOLD) {
        if (m_IsButtonDown) {
            IncreaseCompletion();
            PlayLoopingSFX(m_TimerLoopSFX, 1.0f, false);
        } else {
            DecreaseCompletion();
            StopLoopingSFX(m_TimerLoopSFX, false);
        }
        return;
    }
    const float delta = Time::Delta();
    m_TapMechanicTimeSpentInFailState -= delta;
    // Leaving the OK band runs the clock back instead of clearing it: 0.4 seconds inside and 0.1
    // outside leave 0.3.
    m_TapMechanicTimeSpentInOKState += m_CurrentState == eState::OK ? delta : -delta;
    if (IsButtonTappedAnimationPlaying()) {
        PlayLoopingSFX(m_TimerLoopSFX, 1.0f, false);
    } else {
        StopLoopingSFX(m_TimerLoopSFX, false);
    }
    DecreaseCompletion();
}

void PushButtonApplianceTool::OkStateBehaviour() {
    NormalStateBehaviour();
}

// Past the failing threshold the ratio keeps rising without looking at the button, so there is no
// draining back into the OK band. For TAP the fail clock gains time while the OK clock loses it.
void PushButtonApplianceTool::FailingStateBehaviour() {
    if (m_Mechanic == eMechanic::TAP) {
        m_TapMechanicTimeSpentInFailState += Time::Delta();
        m_TapMechanicTimeSpentInOKState -= Time::Delta();
    }
    IncreaseCompletion();
}

void PushButtonApplianceTool::FailStateBehaviour() {
    if (!m_FailAnimation || !m_FailAnimation->IsPlaying()) {
        End(false);
    }
}

void PushButtonApplianceTool::SuccessStateBehaviour() {
    // Moving on first makes this run once per success. The voice line and the checkmark then each
    // report back through a callback, and FINISHED waits for them.
    SetState(eState::FINISHED);
    StopLoopingSFX(m_TimerLoopSFX, false);
    if (!BakingVOController::IsInstanceNull()) {
        BakingVOController::Instance().StopVO();
    }
    AudioManager::Instance().PlayBakingVOSFX(m_SuccessReactionVOPath,
                                             {this, &PushButtonApplianceTool::OnVoReactionCompleted});
    BakingCommonFunctions::Instance().ShowCheckmark(Vector3{}, {this, &PushButtonApplianceTool::OnCheckmarkDisappeared},
                                                    m_CheckmarkTemplateSuffix);
}

void PushButtonApplianceTool::FinishedStateBehaviour() {
    if (!m_IsCheckmarkDisappeared) {
        return;
    }
    // The voice callback is waited for only while voice-over is enabled; otherwise the checkmark
    // alone decides.
    if (AudioManager::Instance().IsVOEnabled() && !m_IsReactionVOCompleted) {
        return;
    }
    SetState(eState::CHANGE_STEP);
    m_EndCalled = false;
}

void PushButtonApplianceTool::ChangeStepStateBehaviour() {
    if (m_EndCalled) {
        return;
    }
    // CHANGE_STEP stays current after End(true), so this flag keeps later updates from ending the
    // step again.
    m_EndCalled = true;
    End(true);
}

void PushButtonApplianceTool::IncreaseCompletion() {
    if (m_Mechanic == eMechanic::HOLD) {
        m_CompletionRatio = std::clamp(m_CompletionRatio + m_CompletionRatioIncrementStep * Time::Delta(), 0.0f, 1.0f);
    } else {
        // TAP adds the whole step at once, up to m_TapFillLimit, and a ratio already above the
        // limit is kept rather than pulled down. With a limit of 0.9 and a step of 0.2, 0.8
        // becomes 0.9 and 0.95 stays.
        const float limit = std::max(m_CompletionRatio, m_TapFillLimit);
        m_CompletionRatio = std::clamp(m_CompletionRatio + m_CompletionRatioIncrementStep, 0.0f, std::min(limit, 1.0f));
    }
    // Sounds come before the state update: if that reaches FAIL or SUCCESS, StopCompletionSounds
    // then silences the rise or fall clip just started.
    PlayCompletionSounds(true);
    OnCompletionRatioUpdated();
}

void PushButtonApplianceTool::DecreaseCompletion() {
    m_CompletionRatio = std::clamp(m_CompletionRatio - m_CompletionRatioDecrementStep * Time::Delta(), 0.0f, 1.0f);
    PlayCompletionSounds(false);
    OnCompletionRatioUpdated();
}

// Works in one of two ways. With incremental clips, the ratio selects one clip from the list;
// without them, a rise clip and a fall clip replace each other as the ratio changes direction.
void PushButtonApplianceTool::PlayCompletionSounds(bool isRising) {
    AudioManager& audio = AudioManager::Instance();
    if (!m_CompletionIncrementalSFX.empty()) {
        const int count = static_cast<int>(m_CompletionIncrementalSFX.size());
        // Four clips at ratio 0.6 give floor(2.4), slice 2; a full ratio gives 4, which the clamp
        // brings back to 3.
        const int slice =
            std::clamp(static_cast<int>(std::floor(m_CompletionRatio * static_cast<float>(count))), 0, count - 1);
        const AudioClipPtr& previous = m_CompletionIncrementalSFX[static_cast<size_t>(m_SFXCurrentIndex)];
        // A new slice waits for the previous clip to end, so fast changes skip clips instead of
        // overlapping them.
        if (slice != m_SFXCurrentIndex && !(previous && audio.IsSFXPlaying(previous))) {
            m_SFXCurrentIndex = slice;
            if (const AudioClipPtr& clip = m_CompletionIncrementalSFX[static_cast<size_t>(slice)]) {
                audio.PlaySFX(clip);
            }
        }
        return;
    }
    const bool isRisePlaying = m_CompletionIncreaseSFX && audio.IsSFXPlaying(m_CompletionIncreaseSFX);
    if (isRising) {
        if (!isRisePlaying && m_CompletionIncreaseSFX) {
            if (m_CompletionDecreaseSFX) {
                audio.StopSFX(m_CompletionDecreaseSFX);
            }
            audio.PlaySFX(m_CompletionIncreaseSFX);
        }
    } else if (isRisePlaying) {
        // The rise clip still playing marks the turn from rising to falling, so the fall clip
        // starts once and not on every draining update.
        audio.StopSFX(m_CompletionIncreaseSFX);
        if (m_CompletionDecreaseSFX) {
            audio.PlaySFX(m_CompletionDecreaseSFX);
        }
    }
    if (m_CompletionRatio <= 0.0f && m_CompletionDecreaseSFX) {
        audio.StopSFX(m_CompletionDecreaseSFX);
    }
}

void PushButtonApplianceTool::StopCompletionSounds() {
    if (AudioManager::IsInstanceNull()) {
        return;
    }
    for (const AudioClipPtr& clip : {m_CompletionIncreaseSFX, m_CompletionDecreaseSFX}) {
        if (clip) {
            AudioManager::Instance().StopSFX(clip);
        }
    }
}

void PushButtonApplianceTool::OnCompletionRatioUpdated() {
    // The thresholds are applied first so that the tap clocks have the last word.
    UpdateApplianceState();
    if (m_Mechanic == eMechanic::TAP) {
        CheckTapMechanicFailOrSuccess();
    }
}

// Tested from the top down, so the OK threshold must lie below the failing one. With 0.6 and 0.8,
// a ratio of 0.7 gives OK, 0.85 FAILING and 1 FAIL. Below the OK band TAP returns to NORMAL while
// HOLD keeps its state, as there a release inside the band already leads to SUCCESS.
void PushButtonApplianceTool::UpdateApplianceState() {
    if (m_CompletionRatio >= 1.0f) {
        SetState(eState::FAIL);
    } else if (m_CompletionRatio >= m_FailStateStartThreshold) {
        SetState(eState::FAILING);
    } else if (m_CompletionRatio >= m_OkStateStartThreshold) {
        SetState(eState::OK);
    } else if (m_Mechanic == eMechanic::TAP) {
        SetState(eState::NORMAL);
    }
}

void PushButtonApplianceTool::CheckTapMechanicFailOrSuccess() {
    // The clocks are held between 0 and 1 second, so a m_TapMechanicTimeToWinOrFail above 1 could
    // not be reached. If both clocks qualify, success wins.
    m_TapMechanicTimeSpentInFailState = std::clamp(m_TapMechanicTimeSpentInFailState, 0.0f, 1.0f);
    m_TapMechanicTimeSpentInOKState = std::clamp(m_TapMechanicTimeSpentInOKState, 0.0f, 1.0f);
    if (m_TapMechanicTimeSpentInOKState >= m_TapMechanicTimeToWinOrFail) {
        SetState(eState::SUCCESS);
    } else if (m_TapMechanicTimeSpentInFailState >= m_TapMechanicTimeToWinOrFail) {
        SetState(eState::FAIL);
    }
}

void PushButtonApplianceTool::OnNotify(ISubject& sender, const Boxed& args) {
    ApplianceTool::OnNotify(sender, args);
    if (m_CurrentState == eState::SUCCESS) {
        return;
    }
    const auto* state = args.TryAs<ButtonComponent::ButtonState>();
    if (!state || !m_ActivationButton || &sender != static_cast<ISubject*>(m_ActivationButton.Get())) {
        return;
    }
    if (*state == ButtonComponent::ButtonState::ButtonDown) {
        if (!m_IsButtonDown) {
            OnButtonTapped();
        }
        OnButtonDown();
    } else if (IsButtonUpCancelledOrFired(*state)) {
        OnButtonReleased();
    }
}

void PushButtonApplianceTool::OnButtonDown() {
    m_IsButtonDown = true;
}

// TAP changes the ratio at once and then reports TAP, so observers see the new ratio. HOLD reports
// the press and leaves the filling to the updates that follow.
void PushButtonApplianceTool::OnButtonTapped() {
    PlayOnButtonTappedAnimation();
    if (m_Mechanic == eMechanic::HOLD) {
        NotifyObservers(eActionEvent::PRESS);
        return;
    }
    IncreaseCompletion();
    NotifyObservers(eActionEvent::TAP);
}

void PushButtonApplianceTool::OnButtonReleased() {
    m_IsButtonDown = false;
    if (m_Mechanic != eMechanic::HOLD) {
        return;
    }
    // For HOLD the release is the verdict. With thresholds 0.6 and 0.8, letting go at 0.7 succeeds
    // and at 0.85 in FAILING fails; at 0.4 nothing is decided, and the ratio drains until the next
    // press.
    if (m_CurrentState == eState::FAILING) {
        SetState(eState::FAIL);
    } else if (m_CompletionRatio >= m_OkStateStartThreshold && m_CompletionRatio < m_FailStateStartThreshold) {
        SetState(eState::SUCCESS);
    }
}

// Closes the attempt and sends the outcome as a bool. On failure the sound and the voice line play
// once until Reset, then WAITING_FOR_RESET, which has no behaviour, keeps FAIL from ending again
// on the next update. On success the state stays as it is, with m_EndCalled guarding against
// repeats.
void PushButtonApplianceTool::End(bool success) {
    StopInteriorAnimation();
    UnregisterFromActivationButton();
    NotifyObservers(success);
    if (!success) {
        if (!m_FailSFXPlayed && m_FailSFX) {
            m_FailSFXPlayed = true;
            AudioManager::Instance().PlaySFX(m_FailSFX);
        }
        if (!m_FailVOPlayed && !m_FailReactionVOPath.empty()) {
            m_FailVOPlayed = true;
            AudioManager::Instance().PlayBakingVOSFX(m_FailReactionVOPath, {});
        }
    }
    if (m_CompletionIncreaseSFX && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopSFX(m_CompletionIncreaseSFX);
    }
    if (!success) {
        SetState(eState::WAITING_FOR_RESET);
    }
}

void PushButtonApplianceTool::OnCheckmarkDisappeared() {
    m_IsCheckmarkDisappeared = true;
}

void PushButtonApplianceTool::OnVoReactionCompleted() {
    m_IsReactionVOCompleted = true;
}

void PushButtonApplianceTool::InitializeApplianceParameters() {
    // A step of zero would freeze the ratio and a negative one reverse it, so both take the
    // default.
    if (m_CompletionRatioDecrementStep <= 0.0f) {
        m_CompletionRatioDecrementStep = DEFAULT_COMPLETION_RATIO_DECREMENT_STEP;
    }
    if (m_CompletionRatioIncrementStep <= 0.0f) {
        m_CompletionRatioIncrementStep = DEFAULT_COMPLETION_RATIO_INCREMENT_STEP;
    }
}

void PushButtonApplianceTool::InitializeInteriorAnimation() {
    if (!m_InteriorAnimation) {
        return;
    }
    m_InteriorAnimation->Owner().SetActive(true);
    ClipState* clip = m_InteriorAnimation->DefaultState();
    if (!clip) {
        return;
    }
    m_InteriorAnimation->Play();
    // Playing at speed 0 keeps the clip from advancing by itself; UpdateInteriorAnimation sets its
    // time from the ratio.
    clip->SetSpeed(0.0f);
}

void PushButtonApplianceTool::InitializeOnButtonTappedAnimation() {
    if (!m_OnButtonTappedAnimation) {
        return;
    }
    if (ClipState* clip = m_OnButtonTappedAnimation->DefaultState()) {
        clip->SetSpeed(m_OnButtonTappedAnimationSpeed);
        m_OnButtonTappedAnimation->Rewind();
        m_OnButtonTappedAnimation->Stop();
    }
}

bool PushButtonApplianceTool::IsButtonTappedAnimationPlaying() const {
    return m_OnButtonTappedAnimation && m_OnButtonTappedAnimation->IsPlaying();
}

void PushButtonApplianceTool::PlayOnButtonTappedAnimation() {
    if (!m_OnButtonTappedAnimation || !m_OnButtonTappedAnimation->DefaultState()) {
        return;
    }
    m_OnButtonTappedAnimation->Rewind();
    m_OnButtonTappedAnimation->Play();
}

void PushButtonApplianceTool::StopOnButtonTappedAnimation() {
    if (!m_OnButtonTappedAnimation || !m_OnButtonTappedAnimation->DefaultState()) {
        return;
    }
    m_OnButtonTappedAnimation->Rewind();
    m_OnButtonTappedAnimation->Stop();
}

void PushButtonApplianceTool::PlayCheckmarkSFX() {
    if (m_CheckmarkSFXPlayed) {
        return;
    }
    // OnOkState runs on each update spent in the band, so this flag limits the sound to once until
    // Reset.
    m_CheckmarkSFXPlayed = true;
    if (m_CheckmarkSFX) {
        AudioManager::Instance().PlaySFX(m_CheckmarkSFX);
    }
}

void PushButtonApplianceTool::PlayFailAnimation() {
    if (!m_FailAnimation) {
        return;
    }
    m_FailAnimation->Owner().SetActive(true);
    if (m_FailAnimation->DefaultState()) {
        m_FailAnimation->Rewind();
        m_FailAnimation->Play();
    }
}

void PushButtonApplianceTool::StopFailAnimation() {
    if (!m_FailAnimation) {
        return;
    }
    m_FailAnimation->Stop();
    m_FailAnimation->Owner().SetActive(false);
}

void PushButtonApplianceTool::StopInteriorAnimation() {
    if (m_InteriorAnimation) {
        m_InteriorAnimation->Stop();
    }
}

void PushButtonApplianceTool::UpdateInteriorAnimation() {
    if (!m_InteriorAnimation) {
        return;
    }
    if (ClipState* clip = m_InteriorAnimation->DefaultState()) {
        // Half completion in a 2 second clip poses it at 1 second.
        clip->SetTime(m_CompletionRatio * clip->Length());
        m_InteriorAnimation->Pose();
    }
}

void PushButtonApplianceTool::UpdateMeter() {
    if (m_Meter) {
        m_Meter->SetCompletionRatio(m_CompletionRatio);
    }
}

void PushButtonApplianceTool::ResetCompletionRatio() {
    m_CompletionRatio = 0.0f;
    // The slice index belongs to the ratio, so both return to 0 together.
    m_SFXCurrentIndex = 0;
    UpdateMeter();
}

void PushButtonApplianceTool::SetActivationButtonActive(bool isActive) {
    if (m_ActivationButton) {
        m_ActivationButton->SetEnabled(isActive);
    }
}

void PushButtonApplianceTool::SetCheckmarkActive(bool isActive) {
    if (m_MiniCheckmark_On) {
        m_MiniCheckmark_On->SetEnabled(isActive);
    }
}

void PushButtonApplianceTool::PlayLoopingSFX(const AudioClipPtr& clip, float volume, bool fadeIn) {
    if (!clip) {
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    // Called on every update, so a loop that is already running under this name is left to play.
    if (!audio.IsLoopingSFXPlaying(clip->Name())) {
        audio.PlayLoopingSFX(clip->Name(), clip, volume, fadeIn);
    }
}

void PushButtonApplianceTool::StopLoopingSFX(const AudioClipPtr& clip, bool fadeOut) {
    if (!clip || AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    if (audio.IsLoopingSFXPlaying(clip->Name())) {
        audio.StopLoopingSFX(clip->Name(), fadeOut);
    }
}

void PushButtonApplianceTool::RegisterOnActivationButton() {
    if (m_ActivationButton) {
        m_ActivationButton->RegisterObserver(Ref<IObserver>(this));
    }
}

void PushButtonApplianceTool::UnregisterFromActivationButton() {
    if (m_ActivationButton) {
        m_ActivationButton->UnregisterObserver(Ref<IObserver>(this));
    }
}
