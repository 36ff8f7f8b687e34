#pragma once

#include "engine/base/ref.h"

#include <filesystem>

class TelemetryTimer;

/// Appends finished timers to a CSV file in the persistent-data folder.
class TimedEventsLogger : public Referable {
public:
    /// The extension is changed to ".csv".
    explicit TimedEventsLogger(std::string_view fileName);

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    std::filesystem::path LogFilePath() const;

    void LogEvent(const TelemetryTimer& timer) const;
    void DeleteLogFile() const;

private:
    std::filesystem::path m_LogFileName;
    bool m_IsEnabled = true;
};
