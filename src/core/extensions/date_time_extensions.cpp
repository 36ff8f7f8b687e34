/*
 * Converts between Unix times and dates, and counts the average months and years in a time span.
 * Milliseconds go through the conversion for seconds, which holds the range check.
 */
#include "core/extensions/date_time_extensions.h"

#include <stdexcept>

namespace {

constexpr int64_t FIRST_UNIX_SECOND = -62'135'596'800;
constexpr int64_t LAST_UNIX_SECOND = 253'402'300'799;
constexpr int64_t MILLISECONDS_PER_SECOND = 1000;

double TotalDays(TimeSpan span) {
    return span / std::chrono::days(1);
}

} // namespace

DateTime DateTimeExtensions::FromUnixTime(int64_t seconds) {
    if (seconds < FIRST_UNIX_SECOND || seconds > LAST_UNIX_SECOND) {
        throw std::out_of_range("The date lies outside the years 1 to 9999.");
    }
    return DateTime::FromUnixSeconds(static_cast<double>(seconds));
}

DateTime DateTimeExtensions::FromUnixTimeMilli(int64_t milliseconds) {
    // The remainder takes the sign of the input, so times before 1970 work too: -1500 splits into
    // -1 second and -500 milliseconds, which add up to -1.5 seconds.
    const auto rest = static_cast<double>(milliseconds % MILLISECONDS_PER_SECOND);
    return FromUnixTime(milliseconds / MILLISECONDS_PER_SECOND).AddSeconds(rest / MILLISECONDS_PER_SECOND);
}

int64_t DateTimeExtensions::ToUnixTime(DateTime date) {
    return static_cast<int64_t>(date.UnixSeconds());
}

int TimeSpanExtensions::GetTotalMonths(TimeSpan span) {
    // The cast drops the fraction: 45 days are 1.48 average months and give 1.
    return static_cast<int>(TotalDays(span) / AVERAGE_DAYS_PER_MONTH);
}

int TimeSpanExtensions::GetTotalYears(TimeSpan span) {
    return static_cast<int>(TotalDays(span) / AVERAGE_DAYS_PER_YEAR);
}
