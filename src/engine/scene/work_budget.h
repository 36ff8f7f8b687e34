#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

/// The time a frame may give to work that it spreads over frames, such as reading a scene a few objects at a time.
/// In the game it is time on the wall clock. Headless, where no outcome may depend on the machine's speed or how busy
/// it is, each step counts as the time a step is said to take, so that the work ends at the same frame on every run.
class WorkBudget {
public:
    using Clock = std::chrono::steady_clock;

    /// `stepTime` is what one step counts as headless; there is time for one step at least.
    WorkBudget(std::chrono::microseconds time, std::chrono::microseconds stepTime);
    /// For work done in one go.
    static WorkBudget Unlimited();

    /// Counts a step done.
    void Spend();
    /// Counts work that took about that long on the wall clock and is no step: headless, as many whole steps as it
    /// would take.
    void Spend(std::chrono::microseconds counted);
    [[nodiscard]] bool HasTimeLeft() const;

private:
    WorkBudget() = default;

    std::optional<Clock::time_point> m_Deadline;
    std::optional<int64_t> m_StepsLeft;
    std::chrono::microseconds m_StepTime{1};
};
