#pragma once

#include "engine/base/ref.h"

#include <filesystem>
#include <string>

class TelemetryTimer;

/// Appends finished timers to a CSV file in the persistent-data folder.
class TimedEventsLogger : public Referable {
public:
    /// The extension is changed to ".csv".
    explicit TimedEventsLogger(std::string_view fileName);

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    std::filesystem::path LogFilePath() const;
    /// With a positive count, the oldest lines give way so that the file never holds more.
    int MaxLogLineCount() const { return m_MaxLogLineCount; }
    void SetMaxLogLineCount(int count) { m_MaxLogLineCount = count; }

    void LogEvent(const TelemetryTimer& timer) const;
    void DeleteLogFile() const;

private:
    /// The last lines of the log, so many that one more stays within the limit.
    std::string KeptLines(std::string text) const;

    std::filesystem::path m_LogFileName;
    bool m_IsEnabled = true;
    int m_MaxLogLineCount = 0;
};
