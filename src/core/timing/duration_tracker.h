#pragma once

#include <optional>

/// Seconds of the wall clock since `Begin`: whole ones, or with their fraction where asked for.
class DurationTracker {
public:
    void Begin(bool unTruncated = false);
    /// 0 when it has not begun.
    [[nodiscard]] double CurrentTimeElapsed(bool unTruncated = false) const;
    /// The seconds so far; the tracker then stands cleared.
    double End(bool unTruncated = false);

private:
    std::optional<double> m_StartSeconds;
};
