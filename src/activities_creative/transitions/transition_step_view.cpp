/*
 * Plays the transitions of a step in three phases, one list per phase. Each entry point sets
 * m_TransitionState, which selects the list, and starts at index 0; the timer then drives
 * UpdateTransition every frame and OnTransitionCompleted at the end, which starts the next index
 * or calls UpdateState. UpdateState hands control back: to the base opening or closing sequence,
 * or to the end of the step. A flash runs beside the timer and reports its fade-in through its own
 * callback, so m_PendingFadeIn and m_FadedIn record how far it got.
 */
#include "activities_creative/transitions/transition_step_view.h"

#include "activities_creative/utilities/flash.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"

void TransitionStepView::Describe(Fields& fields) {
    StepView::Describe(fields);
    fields.Add("m_Flash", m_Flash, Required);
}

// The base sequence is not called here but from OnOpeningSequenceDone, so it waits until the
// transitions are over. The state has to be set before StartTransitions, which looks up its list
// by it.
void TransitionStepView::StartOpeningSequence() {
    m_TransitionState = eTransitionStepType::OPENING_SEQUENCE;
    StartTransitions(0);
}

void TransitionStepView::StartClosingSequence() {
    m_TransitionState = eTransitionStepType::CLOSING_SEQUENCE;
    StartTransitions(0);
}

void TransitionStepView::OnViewOpened() {
    StepView::OnViewOpened();
    m_TransitionState = eTransitionStepType::VIEW_OPENED;
    StartTransitions(0);
}

void TransitionStepView::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    StepView::OnUpdate();
    // Timers retired during the last frame can go now, because the callbacks that replaced them
    // have returned.
    m_RetiredTimers.clear();
    if (m_IsTransitioning && m_TransitionTimer) {
        m_TransitionTimer->Update();
    }
}

// Null covers a step of another type, a phase without an entry and an empty list alike: in each
// case there is nothing to play. The pointer leads into the step's own table, so it holds only
// until that is loaded again.
const std::vector<std::shared_ptr<TransitionData>>* TransitionStepView::CurrentList() const {
    const TransitionStep* step = Step();
    if (step == nullptr) {
        return nullptr;
    }
    const auto found = step->Transitions().find(m_TransitionState);
    return found == step->Transitions().end() || found->second.empty() ? nullptr : &found->second;
}

std::shared_ptr<TransitionData> TransitionStepView::Current() const {
    const auto* list = CurrentList();
    if (list == nullptr || m_CurrentTransition < 0 || m_CurrentTransition >= static_cast<int>(list->size())) {
        return nullptr;
    }
    return (*list)[m_CurrentTransition];
}

// An index without a transition ends the phase at once, so a step with no opening transitions goes
// straight on to the base opening.
void TransitionStepView::StartTransitions(int index) {
    m_CurrentTransition = index;
    const std::shared_ptr<TransitionData> transition = Current();
    if (!transition) {
        UpdateState();
        return;
    }
    m_IsTransitioning = true;
    transition->Init();
    m_FadedIn = nullptr;
    // The timer replaced here may be the one whose done callback brought us here: it is kept to the next frame.
    if (m_TransitionTimer) {
        m_RetiredTimers.push_back(std::move(m_TransitionTimer));
    }
    m_TransitionTimer = std::make_unique<Timer>(transition->TransitionTime());
    // OnUpdate already stops ticking the timer during a pause.
    m_TransitionTimer->SetIsHandlingPauseManager(false);
    m_TransitionTimer->m_OnUpdate = Callback<>(this, &TransitionStepView::UpdateTransition);
    m_TransitionTimer->m_OnDone = Callback<>(this, &TransitionStepView::OnTransitionCompleted);
    m_TransitionTimer->Start();
    // Applies the starting ratio in this frame, and lets a flash due at time 0 begin without
    // waiting for the next update.
    UpdateTransition();
}

void TransitionStepView::UpdateTransition() {
    const std::shared_ptr<TransitionData> transition = Current();
    if (!transition) {
        return;
    }
    const float duration = transition->TransitionTime();
    const float spent = m_TransitionTimer->TimeSpent();
    // With a duration of 2 and 0.5 spent the ratio is 0.25; a duration of zero counts as finished,
    // which avoids the division.
    transition->UpdateTransitionRatio(duration > 0.0f ? spent / duration : 1.0f);
    if (transition->UseFlash() && transition->FlashStartTime() <= spent && !transition->FlashPlayed()) {
        transition->SetFlashPlayed(true);
        PlayFlash(transition);
    }
}

void TransitionStepView::PlayFlash(const std::shared_ptr<TransitionData>& transition) {
    float fadeIn = transition->FlashInTime();
    float fadeOut = transition->FlashOutTime();
    // With neither fade set, the total time is split in half: 0.6 gives 0.3 in and 0.3 out. If
    // just one is set, both are used as they are.
    if (fadeIn == 0.0f && fadeOut == 0.0f) {
        fadeIn = transition->FlashTime() * 0.5f;
        fadeOut = fadeIn;
    }
    m_Flash->SetTimeFadeIn(fadeIn);
    m_Flash->SetTimeFadeOut(fadeOut);
    if (fadeIn <= 0.0f) {
        // A flash that starts opaque never reports its fade-in: the items are shown or hidden at once.
        m_Flash->Play();
        // Tells OnTransitionCompleted that the items have been dealt with, so it does not activate
        // them a second time.
        m_FadedIn = transition;
        transition->ActivateOnFadeInObjects();
        return;
    }
    m_PendingFadeIn = transition;
    // Bound to its own transition, so that a late fade-in never acts on whichever one is current by then.
    m_Flash->Play(Callback<>(this, [this, transition] { OnFadeIn(transition); }));
}

void TransitionStepView::OnFadeIn(const std::shared_ptr<TransitionData>& transition) {
    // Another transition may be pending by now, and its mark must stay.
    if (m_PendingFadeIn == transition) {
        m_PendingFadeIn = nullptr;
    }
    m_FadedIn = transition;
    transition->ActivateOnFadeInObjects();
}

void TransitionStepView::OnTransitionCompleted() {
    const std::shared_ptr<TransitionData> transition = Current();
    if (!transition) {
        UpdateState();
        return;
    }
    // Brings the transition exactly to its end, whatever ratio the last update left it at.
    transition->UpdateTransitionRatio(1.0f);
    // Without a fade-in still to come (no flash, or one played on an earlier visit), the items hidden until it
    // would otherwise stay hidden for good.
    if (m_PendingFadeIn != transition && m_FadedIn != transition) {
        transition->ActivateOnFadeInObjects();
    }
    const auto* list = CurrentList();
    // In a list of two, index 0 leads to 1, and after 1 the test 2 < 2 fails and the phase ends.
    if (list != nullptr && m_CurrentTransition + 1 < static_cast<int>(list->size())) {
        StartTransitions(m_CurrentTransition + 1);
    } else {
        UpdateState();
    }
}

void TransitionStepView::UpdateState() {
    // Must be cleared before the switch, since the opening and closing handlers do nothing while
    // it is set.
    m_IsTransitioning = false;
    switch (m_TransitionState) {
    case eTransitionStepType::OPENING_SEQUENCE:
        OnOpeningSequenceDone();
        break;
    case eTransitionStepType::VIEW_OPENED:
        OnStepFinish();
        break;
    case eTransitionStepType::CLOSING_SEQUENCE:
        OnClosingSequenceDone();
        break;
    }
}

void TransitionStepView::OnOpeningSequenceDone() {
    if (!m_IsTransitioning) {
        StepView::StartOpeningSequence();
    }
}

void TransitionStepView::OnClosingSequenceDone() {
    if (!m_IsTransitioning) {
        StepView::StartClosingSequence();
    }
}
