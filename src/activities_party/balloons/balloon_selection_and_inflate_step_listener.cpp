/*
 * Chooses the voice lines for the events of a balloon step. What has been said is kept in one
 * per-application state and not in the listener, so the next balloon step carries on from it. Each
 * line is looked up by key in the step's own custom lines, and a key the step lacks stays silent.
 */
#include "activities_party/balloons/balloon_selection_and_inflate_step_listener.h"

#include "activities_party/balloons/balloon_selection_and_inflate_step.h"
#include "audio/narrators/vo_controller.h"
#include "engine/base/per_app.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "recipe_engine/step_flows/step_view.h"

namespace {

/// Shared by every balloon step of a run, so that a line already said is not said again by the next step.
struct BalloonVOState {
    bool m_SelectedVOPlayed = false;
    int m_FailFrequencyCount = 0;
};

BalloonVOState& State() {
    return PerApp<BalloonVOState>::Get();
}

} // namespace

bool BalloonSelectionAndInflateStepListener::SelectedVOPlayed() {
    return State().m_SelectedVOPlayed;
}

int BalloonSelectionAndInflateStepListener::FailFrequencyCount() {
    return State().m_FailFrequencyCount;
}

void BalloonSelectionAndInflateStepListener::PlayCustomVO(const Step& step, const std::string& key) {
    if (step.CustomVOs().contains(key) && !VOController::IsInstanceNull()) {
        VOController::Instance().PlayRandomVO(step.CustomVOs().at(key));
    }
}

void BalloonSelectionAndInflateStepListener::OnStepEvent(View& stepView, Step& step, std::string_view eventName,
                                                         const Boxed& parameter) {
    StepListener::OnStepEvent(stepView, step, eventName, parameter);
    BalloonVOState& state = State();
    if (eventName == "ItemSelected") {
        if (!state.m_SelectedVOPlayed) {
            PlayCustomVO(step, SELECTED_KEY);
        }
        // Set even when the step has no line for the key, so only the first pick gets a chance to
        // speak.
        state.m_SelectedVOPlayed = true;
    } else if (eventName == "BALLOON_FAIL") {
        if (state.m_FailFrequencyCount == 0) {
            PlayCustomVO(step, FAIL_KEY);
        }
        // The count runs 0, 1, 2 and back to 0, so the line is tried on bursts 1, 4 and 7.
        state.m_FailFrequencyCount = (state.m_FailFrequencyCount + 1) % FAIL_VO_FREQUENCY;
    } else if (eventName == BALLOON2 || eventName == BALLOON3) {
        PlayCustomVO(step, std::string(eventName));
    } else if (eventName == StepView::END_STEP_EVENT) {
        const Step* next = StepManager::IsInstanceNull() ? nullptr : StepManager::Instance().GetNextStep();
        // The state is cleared only when a step of another kind follows. Another balloon step, or
        // no known next step, leaves it as it is.
        if (next != nullptr && dynamic_cast<const BalloonSelectionAndInflateStep*>(next) == nullptr) {
            state = {};
        }
    }
}
