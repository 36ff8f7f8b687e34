#pragma once

#include "activities_creative/transitions/transition_step.h"
#include "core/timing/timer.h"
#include "recipe_engine/step_flows/step_view.h"

class Flash;

/// The scene of a transition step: at its opening, once open, and at its closing it plays the step's transitions of
/// that moment one after another, and the opened step then ends by itself.
class TransitionStepView : public StepView {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] TransitionStep* Step() const { return dynamic_cast<TransitionStep*>(GetStep()); }
    [[nodiscard]] bool IsTransitioning() const { return m_IsTransitioning; }
    [[nodiscard]] eTransitionStepType TransitionState() const { return m_TransitionState; }
    [[nodiscard]] int CurrentTransition() const { return m_CurrentTransition; }

protected:
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void OnViewOpened() override;
    void OnUpdate() override;

    virtual void UpdateTransition();
    virtual void OnTransitionCompleted();
    virtual void OnFadeIn(const std::shared_ptr<TransitionData>& transition);
    virtual void StartTransitions(int index);
    virtual void OnOpeningSequenceDone();
    virtual void OnClosingSequenceDone();
    virtual void UpdateState();

private:
    [[nodiscard]] const std::vector<std::shared_ptr<TransitionData>>* CurrentList() const;
    [[nodiscard]] std::shared_ptr<TransitionData> Current() const;
    void PlayFlash(const std::shared_ptr<TransitionData>& transition);

    Ref<Flash> m_Flash;
    int m_CurrentTransition = -1;
    std::unique_ptr<Timer> m_TransitionTimer;
    bool m_IsTransitioning = false;
    eTransitionStepType m_TransitionState = eTransitionStepType::OPENING_SEQUENCE;
    /// The transition whose flash has not yet come fully in.
    std::shared_ptr<TransitionData> m_PendingFadeIn;
    std::shared_ptr<TransitionData> m_FadedIn;
    std::vector<std::unique_ptr<Timer>> m_RetiredTimers;
};
