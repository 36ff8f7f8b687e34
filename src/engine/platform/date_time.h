#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time of day, to the microsecond, in no particular zone. The default is 0001-01-01 00:00:00.
///
/// A pattern is made of yyyy, MM, dd, HH, mm, ss and fff; any other character stands for itself.
class DateTime {
public:
    static constexpr std::string_view GENERAL_PATTERN = "MM/dd/yyyy HH:mm:ss";

    DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(double seconds);
    /// None unless the whole text fits the pattern and names a real moment.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = GENERAL_PATTERN);
    /// As HTTP writes its dates, "Sun, 06 Nov 1994 08:49:37 GMT"; none unless the day of the week is right too.
    static std::optional<DateTime> ParseRfc1123(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// The midnight that began this day.
    DateTime Date() const;

    double UnixSeconds() const;
    std::int64_t UnixMilliseconds() const;
    double SecondsSince(DateTime earlier) const;
    double DaysSince(DateTime earlier) const;

    /// Sums stop at the ends of the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    std::string ToString(std::string_view pattern = GENERAL_PATTERN) const;
    /// To the second, in English, taking this time for UTC.
    std::string ToRfc1123() const;

    auto operator<=>(const DateTime&) const = default;

private:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;
    static constexpr Instant EARLIEST = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    explicit DateTime(Instant instant) : m_Instant(instant) {}

    std::chrono::year_month_day CalendarDay() const;
    unsigned WeekDay() const;
    std::chrono::hh_mm_ss<std::chrono::microseconds> TimeOfDay() const;

    Instant m_Instant = EARLIEST;
};
