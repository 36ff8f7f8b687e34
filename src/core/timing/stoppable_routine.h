#pragma once

#include "engine/scene/component.h"

/// The handle of a started routine that can wait out the global pause. An empty one is done, and can be stopped.
class StoppableRoutine {
public:
    StoppableRoutine() = default;
    StoppableRoutine(Component& behaviour, Routine routine, bool isPausable);

    /// The routine takes no further step.
    void Stop() { m_Handle.Stop(); }
    bool IsDone() const { return m_Handle.IsDone(); }
    bool IsRunning() const { return m_Handle.IsRunning(); }

private:
    RoutineHandle m_Handle;
};

namespace BehaviourExtensions {

StoppableRoutine StartStoppableRoutine(Component& behaviour, Routine routine, bool isPausable = true);

} // namespace BehaviourExtensions
