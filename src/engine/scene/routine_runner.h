#pragma once

#include "engine/scene/routine.h"

#include <optional>
#include <string>
#include <vector>

class Component;

struct RoutineHandle::Run {
    void Stop();

    Routine routine;
    /// Outlives the run: ended runs are swept before any component is freed.
    Component* owner;
    std::string name;
    int64_t suspendedFrame = 0;
    bool isOver = false;
};

/// Resumes the started routines, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::string name);
    void Stop(const Component& owner, std::optional<std::string_view> name = std::nullopt);
    void Resume(Wait::ePhase phase);
    /// Frees the routines that have ended; none may be running.
    void Sweep();

private:
    static void Step(RoutineHandle::Run& run, bool isFirstStep);

    std::vector<std::shared_ptr<RoutineHandle::Run>> m_Runs;
};
