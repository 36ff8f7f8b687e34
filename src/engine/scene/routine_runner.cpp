/*
 * Keeps each started routine as a shared run and steps it when its phase comes round. A run that
 * ends, fails or is stopped is only marked as over, and stays in the list until Sweep, so a pass
 * can go on by index while routines start and stop each other.
 */
#include "engine/scene/routine_runner.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"

void RoutineHandle::Run::Stop() {
    isOver = true;
    routine.Abandon();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, std::string name) {
    const auto run =
        std::make_shared<RoutineHandle::Run>(RoutineHandle::Run{std::move(routine), &owner, std::move(name)});
    m_Runs.push_back(run);
    // The first step runs before Start returns, so the handle may already be done. The run is
    // listed beforehand, so that Stop can find it from inside.
    Step(*run, true);
    return RoutineHandle(run);
}

void RoutineRunner::Stop(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& run : m_Runs) {
        if (run->owner == &owner && (!name || run->name == *name)) {
            run->Stop();
        }
    }
}

void RoutineRunner::Resume(Wait::ePhase phase) {
    // Routines started by this pass wait for the next.
    const size_t count = m_Runs.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineHandle::Run& run = *m_Runs[i];
        // A routine that stopped at NextFrame in frame 7 is not resumed by an update pass of frame
        // 7, but from frame 8 on.
        const bool isTooSoon = phase == Wait::ePhase::AFTER_UPDATE && run.suspendedFrame == Time::FrameCount();
        // isOver is tested first, because CurrentWait needs a coroutine and an empty routine has
        // none.
        if (!run.isOver && !isTooSoon && run.routine.CurrentWait().phase == phase) {
            Step(run, false);
        }
    }
}

void RoutineRunner::Sweep() {
    // The locals of a freed routine may start or stop others.
    std::vector<std::shared_ptr<RoutineHandle::Run>> ended;
    std::ranges::copy_if(m_Runs, std::back_inserter(ended), &RoutineHandle::Run::isOver);
    std::erase_if(m_Runs, [](const auto& run) { return run->isOver; });
}

void RoutineRunner::Step(RoutineHandle::Run& run, bool isFirstStep) {
    try {
        if (!isFirstStep && !run.routine.CurrentWait().IsOver()) {
            return;
        }
        run.suspendedFrame = Time::FrameCount();
        if (!run.routine.Step()) {
            run.isOver = true;
        }
    } catch (const std::exception& error) {
        run.Stop();
        Log::Error("{}: a routine of {} failed: {}", run.owner->Owner().Path(), run.owner->ClassName(), error.what());
    }
}
