/*
 * Holds a moment as a single count of microseconds from 1970-01-01 and works out the calendar and
 * clock fields when asked. Numbers from outside pass `Exists` before they become a moment, and
 * sums go through `AddSeconds`, which keeps them within the years 1 to 9999. `Parse` and
 * `ToString` walk a pattern with the same token table, so they agree on what is a field and what
 * is plain text. Moments before 1970 are negative counts, which is why the divisions into days and
 * milliseconds round down.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace {

namespace chrono = std::chrono;

constexpr double SECONDS_PER_DAY = 86'400.0;
constexpr int LAST_YEAR = 9999;
// The first and the last whole second of the supported years, counted from 1970.
constexpr double FIRST_UNIX_SECOND = -62'135'596'800.0;
constexpr double LAST_UNIX_SECOND = 253'402'300'799.0;

/// In the order of the constructor's parameters, then milliseconds.
constexpr std::array<std::string_view, 7> FIELD_TOKENS = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
using FieldValues = std::array<int, FIELD_TOKENS.size()>;

// Case matters, as "MM" is the month and "mm" the minute. No token begins another, so the order of
// the search does not affect the result. A single "M" or "d" is no field and counts as plain text.
std::optional<std::size_t> LeadingField(std::string_view pattern) {
    for (std::size_t field = 0; field < FIELD_TOKENS.size(); ++field) {
        if (pattern.starts_with(FIELD_TOKENS[field])) {
            return field;
        }
    }
    return std::nullopt;
}

// Takes exactly `count` digits: for two, "0830" gives 8, while "7", "+7" and " 7" give none.
std::optional<int> LeadingDigits(std::string_view text, std::size_t count) {
    if (text.size() < count) {
        return std::nullopt;
    }
    int value = 0;
    for (const char digit : text.substr(0, count)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The plain ranges are tested first, because chrono's month and day do not reliably hold numbers
// far outside them. `ok` then settles the length of the month: 29 February passes in 2024 but not
// in 2023. A leap second, 60, is refused.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    return within(year, 1, LAST_YEAR) && within(month, 1, 12) && within(day, 1, 31) &&
           (chrono::year(year) / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59);
}

// Sunday comes first to match the numbering of `WeekDay`, which is both compared with positions in
// this table and used as an index into it.
constexpr std::array<std::string_view, 7> DAY_NAMES = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
/// After the names of the day and the month are taken out of "ddd, dd MMM yyyy HH:mm:ss GMT".
constexpr std::string_view RFC1123_NUMBERS = "dd MM yyyy HH:mm:ss GMT";
// "Sun, " takes 5 characters, and "06 " another 3 before the month's name.
constexpr std::size_t RFC1123_DAY_AT = 5;
constexpr std::size_t RFC1123_MONTH_AT = 8;
constexpr std::size_t NAME_LENGTH = 3;

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - names.begin()));
}

// Rounds to the nearest microsecond, as most decimal fractions are slightly off in a double:
// 0.0000019 seconds gives 2, where a cast would give 1.
chrono::microseconds ToMicroseconds(double seconds) {
    return chrono::round<chrono::microseconds>(chrono::duration<double>(seconds));
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("There is no such moment as {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    m_Instant = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
                chrono::seconds(second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Starts from 1970 and so shares the limits of `AddSeconds`; NaN gives 1970-01-01 itself.
    return DateTime(Instant()).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Fields that the pattern leaves out keep these values, so "08:30" read with "HH:mm" is 08:30
    // on 0001-01-01. A field that appears twice keeps its last value.
    FieldValues values = {1, 1, 1, 0, 0, 0, 0};
    while (!pattern.empty()) {
        std::size_t length = 1;
        if (const auto field = LeadingField(pattern)) {
            length = FIELD_TOKENS[*field].size();
            const auto value = LeadingDigits(text, length);
            if (!value) {
                return std::nullopt;
            }
            values[*field] = *value;
        } else if (!text.starts_with(pattern.front())) {
            return std::nullopt;
        }
        // Both branches have made sure that the text has this many characters left; removing more
        // than there are would be undefined.
        text.remove_prefix(length);
        pattern.remove_prefix(length);
    }

    const auto [year, month, day, hour, minute, second, millisecond] = values;
    if (!text.empty() || !Exists(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    // The milliseconds need no check of their own, since three digits cannot exceed 999.
    return DateTime(DateTime(year, month, day, hour, minute, second).m_Instant + chrono::milliseconds(millisecond));
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
    // The length is tested first because `substr` throws when it starts beyond the end. At least
    // 11 characters are needed to reach past the month's name.
    if (text.size() < RFC1123_MONTH_AT + NAME_LENGTH || text.substr(NAME_LENGTH, 2) != ", ") {
        return std::nullopt;
    }
    const auto dayName = IndexOf(DAY_NAMES, text.substr(0, NAME_LENGTH));
    const auto month = IndexOf(MONTH_NAMES, text.substr(RFC1123_MONTH_AT, NAME_LENGTH));
    if (!dayName || !month) {
        return std::nullopt;
    }
    // Turns "Sun, 06 Nov 1994 08:49:37 GMT" into "06 11 1994 08:49:37 GMT", which has only digits
    // and plain characters for `Parse` to match.
    const std::string numbers = std::string(text.substr(RFC1123_DAY_AT, RFC1123_MONTH_AT - RFC1123_DAY_AT)) +
                                fmt::format("{:02}", *month + 1) +
                                std::string(text.substr(RFC1123_MONTH_AT + NAME_LENGTH));
    const auto parsed = Parse(numbers, RFC1123_NUMBERS);
    if (!parsed || parsed->WeekDay() != *dayName) {
        return std::nullopt;
    }
    return parsed;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay().day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay().hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay().minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay().seconds().count());
}

int DateTime::Millisecond() const {
    // Rounds down, so 999,999 microseconds are 999 milliseconds and never 1000.
    return static_cast<int>(chrono::floor<chrono::milliseconds>(TimeOfDay().subseconds()).count());
}

DateTime DateTime::Date() const {
    // One second before 1970 has to fall on 1969-12-31; a cast would round towards zero and give
    // 1970-01-01.
    return DateTime(chrono::floor<chrono::days>(m_Instant));
}

double DateTime::UnixSeconds() const {
    return chrono::duration<double>(m_Instant.time_since_epoch()).count();
}

std::int64_t DateTime::UnixMilliseconds() const {
    return chrono::floor<chrono::milliseconds>(m_Instant.time_since_epoch()).count();
}

double DateTime::SecondsSince(DateTime earlier) const {
    return chrono::duration<double>(m_Instant - earlier.m_Instant).count();
}

double DateTime::DaysSince(DateTime earlier) const {
    return SecondsSince(earlier) / SECONDS_PER_DAY;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp, and turning it into a whole number is undefined.
    if (std::isnan(seconds)) {
        return *this;
    }
    const double now = UnixSeconds();
    // Limiting the step before it is converted keeps huge and infinite values within the integer's
    // range. Adding 1e300 seconds ends at 9999-12-31 23:59:59.
    const double step = std::clamp(seconds, FIRST_UNIX_SECOND - now, LAST_UNIX_SECOND - now);
    // Near year 1 a double can only tell moments several microseconds apart, so the sum could land
    // just before the earliest one.
    return DateTime(std::max(EARLIEST, m_Instant + ToMicroseconds(step)));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * SECONDS_PER_DAY);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const FieldValues values = {Year(), Month(), Day(), Hour(), Minute(), Second(), Millisecond()};
    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 1;
        if (const auto field = LeadingField(pattern)) {
            length = FIELD_TOKENS[*field].size();
            // The token's length is the width, padded with zeros: the year 33 is written "0033"
            // for "yyyy".
            text += fmt::format("{:0{}}", values[*field], length);
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(length);
    }
    return text;
}

std::string DateTime::ToRfc1123() const {
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DAY_NAMES[WeekDay()], Day(),
                       MONTH_NAMES[static_cast<std::size_t>(Month() - 1)], Year(), Hour(), Minute(), Second());
}

unsigned DateTime::WeekDay() const {
    return chrono::weekday(chrono::floor<chrono::days>(m_Instant)).c_encoding();
}

chrono::year_month_day DateTime::CalendarDay() const {
    return chrono::floor<chrono::days>(m_Instant);
}

chrono::hh_mm_ss<chrono::microseconds> DateTime::TimeOfDay() const {
    // Measured from the day's own midnight, so the result is never negative, even before 1970.
    return chrono::hh_mm_ss(m_Instant - Date().m_Instant);
}
