/*
 * Writes each finished timer as one quoted CSV line: date, time, event name, seconds, event id and
 * parameters. LogEvent reads the existing file, lets KeptLines drop the oldest lines, and writes
 * the whole text back with the new line at the end.
 */
#include "telemetry/timed_events/timed_events_logger.h"

#include "core/text/invariant.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/wall_clock.h"
#include "telemetry/timed_events/telemetry_timer.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// Hour 0 becomes 12 and hour 13 becomes 01; no AM or PM mark is added.
std::string TwelveHourTime(DateTime time) {
    constexpr int HALF_DAY = 12;
    const int hour = time.Hour() % HALF_DAY;
    return fmt::format("{:02}:{}", hour == 0 ? HALF_DAY : hour, time.ToString("mm:ss"));
}

} // namespace

TimedEventsLogger::TimedEventsLogger(std::string_view fileName) : m_LogFileName(fileName) {
    // An empty name means that there is no log. Without this check it would become ".csv" and no
    // longer be empty.
    if (!m_LogFileName.empty()) {
        m_LogFileName.replace_extension(".csv");
    }
}

std::filesystem::path TimedEventsLogger::LogFilePath() const {
    return Folders::PersistentData() / m_LogFileName;
}

void TimedEventsLogger::LogEvent(const TelemetryTimer& timer) const {
    if (!m_IsEnabled || m_LogFileName.empty()) {
        return;
    }
    const DateTime now = WallClock::LocalNow();
    std::vector<std::string> cells = {now.ToString("yyyy/MM/dd"),
                                      TwelveHourTime(now),
                                      timer.EventName(),
                                      Invariant::ToString(timer.AccumulatedTime()),
                                      timer.EventId(),
                                      timer.ParametersString()};
    for (std::string& cell : cells) {
        // Quotes keep commas inside a cell, and inner quotes are doubled: a "b" becomes "a ""b""".
        cell = '"' + Strings::Replace(cell, "\"", "\"\"") + '"';
    }
    const std::filesystem::path file = LogFilePath();
    Files::Write(file, KeptLines(Files::Exists(file) ? Files::ReadBytes(file) : "") + Strings::Join(cells, ",") + "\n");
}

std::string TimedEventsLogger::KeptLines(std::string text) const {
    if (m_MaxLogLineCount <= 0) {
        return text;
    }
    // The line about to be written counts too.
    auto excess = static_cast<std::ptrdiff_t>(std::ranges::count(text, '\n')) - m_MaxLogLineCount + 1;
    size_t start = 0;
    // With a limit of 3 and 5 lines, the excess is 5 - 3 + 1 = 3, so 2 lines stay and the new one
    // makes 3. As the limit is at least 1 here, the excess never exceeds the number of line breaks
    // and `find` always succeeds.
    for (; excess > 0; --excess) {
        start = text.find('\n', start) + 1;
    }
    return text.substr(start);
}

void TimedEventsLogger::DeleteLogFile() const {
    if (!m_LogFileName.empty()) {
        Files::Delete(LogFilePath());
    }
}
