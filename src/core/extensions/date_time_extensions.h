#pragma once

#include "engine/platform/date_time.h"

using TimeSpan = std::chrono::duration<double>;

namespace DateTimeExtensions {

// These throw std::out_of_range beyond the years 1 to 9999.
DateTime FromUnixTime(int64_t seconds);
DateTime FromUnixTimeMilli(int64_t milliseconds);

/// Whole seconds, truncated toward zero. The date is taken as UTC.
int64_t ToUnixTime(DateTime date);

} // namespace DateTimeExtensions

/// Whole months and years of average length.
namespace TimeSpanExtensions {

inline constexpr float AVERAGE_DAYS_PER_MONTH = 30.436875f;
inline constexpr float AVERAGE_DAYS_PER_YEAR = 365.2425f;

int GetTotalMonths(TimeSpan span);
int GetTotalYears(TimeSpan span);

} // namespace TimeSpanExtensions
