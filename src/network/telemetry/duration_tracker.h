#pragma once

#include <cstdint>
#include <optional>

/// Whole seconds of the wall clock since `Begin`.
class DurationTracker {
public:
    void Begin();
    /// 0 when it has not begun.
    [[nodiscard]] std::int64_t CurrentTimeElapsed() const;
    /// The seconds so far; the tracker then stands cleared.
    std::int64_t End();

private:
    std::optional<std::int64_t> m_StartSeconds;
};
