/*
 * Starts routines on a component, if wanted inside an outer routine that steps them itself,
 * repeats their waits as its own and waits out the pause between steps.
 */
#include "core/timing/stoppable_routine.h"

#include "core/pause/wait_if_paused.h"

namespace {

Routine StepWhileUnpaused(Routine routine) {
    // Covers a routine that is started during the pause.
    co_await WaitIfPaused();
    while (routine.Step()) {
        Wait wait = routine.CurrentWait();
        wait.canBeSkipped = false;
        co_await wait;
        co_await WaitIfPaused(wait.phase == Wait::ePhase::END_OF_FRAME);
    }
}

} // namespace

StoppableRoutine::StoppableRoutine(Component& behaviour, Routine routine, bool isPausable)
    : m_Handle(behaviour.StartRoutine(isPausable ? StepWhileUnpaused(std::move(routine)) : std::move(routine))) {}

StoppableRoutine BehaviourExtensions::StartStoppableRoutine(Component& behaviour, Routine routine, bool isPausable) {
    return {behaviour, std::move(routine), isPausable};
}
