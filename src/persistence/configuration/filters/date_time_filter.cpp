/*
 * Decides whether the current UTC time lies within an entry's start and end. A bound that is
 * missing or cannot be parsed is replaced by the current time, which leaves that side open.
 */
#include "persistence/configuration/filters/date_time_filter.h"

#include "core/logging/deorvik.h"
#include "engine/platform/wall_clock.h"

namespace {

constexpr std::string_view DEBUG_TAG = "DateTimeFilter";
constexpr std::string_view START_TIME_KEY = "StartTime";
constexpr std::string_view END_TIME_KEY = "EndTime";
constexpr std::string_view DATE_TIME_FORMAT = "MM/dd/yyyy HH:mm:ss";

DateTime ReadBound(const LooseTable& entry, std::string_view key, DateTime now) {
    if (!entry.Contains(key)) {
        return now;
    }
    const std::string text = entry.Get(key).ToString();
    const std::optional<DateTime> bound = DateTime::Parse(text, DATE_TIME_FORMAT);
    if (!bound) {
        Deorvik::LogWarningFormat(DEBUG_TAG,
                                  "Unable to parse a date time to the format '{0}'. The parse was attempted on '{1}'. "
                                  "Returning UTC Time instead of config filter value.",
                                  DATE_TIME_FORMAT, text);
    }
    return bound.value_or(now);
}

} // namespace

bool DateTimeFilter::AreRequirementsMet(const LooseTable& entry) {
    // Read once and shared, because a missing bound passes only by being equal to now; a second
    // clock reading could differ.
    const DateTime now = WallClock::UtcNow();
    const DateTime start = ReadBound(entry, START_TIME_KEY, now);
    const DateTime end = ReadBound(entry, END_TIME_KEY, now);
    // With only a start one hour ahead, the entry fails; with neither bound, it passes.
    return start <= now && now <= end;
}
