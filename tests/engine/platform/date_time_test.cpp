/*
 * Checks that dates survive writing and reading in several patterns, that impossible ones are
 * refused, and that sums stay within the calendar.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

TEST(DateTime, PatternsWriteAndReadTheSameMoment) {
    const DateTime moment(2023, 6, 15, 14, 3, 7);
    EXPECT_EQ(moment.ToString(), "06/15/2023 14:03:07");
    EXPECT_EQ(moment.AddSeconds(0.25).ToString("yyyy-MM-ddTHH:mm:ss.fff"), "2023-06-15T14:03:07.250");
    EXPECT_EQ(DateTime::Parse("06/15/2023 14:03:07"), moment);
    // A pattern without a time gives midnight.
    EXPECT_EQ(DateTime::Parse("15/06/2023", "dd/MM/yyyy"), moment.Date());
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    // 1686787200 is the start of that day in UTC, and the other 50587 seconds are 14:03:07, so no
    // local offset enters.
    EXPECT_EQ(DateTime::FromUnixSeconds(1'686'837'787), moment);
}

TEST(DateTime, RefusesTextsThatAreNoMoment) {
    for (const char* text : {"", "2023/06/15 14:03:07", "02/29/2023 00:00:00", "06/15/2023 24:00:00",
                             "06/15/2023 14:03:07Z", "6/15/2023 14:03:07", "01/01/0000 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // The constructor throws where Parse returns nothing.
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
}

TEST(DateTime, SumsCrossLeapDaysAndStopAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(2), DateTime(2024, 3, 1));
    // Two days across the leap day, and 12 hours as the half.
    EXPECT_EQ(DateTime(2024, 3, 1, 12).DaysSince(DateTime(2024, 2, 28)), 2.5);
    // The default value is the earliest moment, so going back stays there.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    // Far beyond any integer, so the limit has to apply before the sum is converted to one.
    EXPECT_EQ(DateTime().AddSeconds(1e300).Year(), 9999);
}

TEST(DateTime, Rfc1123DatesAreWrittenAndReadAsHttpWritesThem) {
    const DateTime moment(1994, 11, 6, 8, 49, 37);
    EXPECT_EQ(moment.ToRfc1123(), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(DateTime::ParseRfc1123("Sun, 06 Nov 1994 08:49:37 GMT"), moment);
    EXPECT_EQ(DateTime::ParseRfc1123(DateTime(2024, 2, 29, 23, 0, 1).ToRfc1123()), DateTime(2024, 2, 29, 23, 0, 1));
    // The weekday must match the date, a Sunday. 30 February is refused even though 2 March, where
    // it would roll over to, was a Thursday.
    for (const std::string_view bad :
         {"", "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37", "Sun, 06 Nox 1994 08:49:37 GMT",
          "Sun 06 Nov 1994 08:49:37 GMT", "Thu, 30 Feb 1995 08:49:37 GMT", "11/06/1994 08:49:37"}) {
        EXPECT_EQ(DateTime::ParseRfc1123(bad), std::nullopt) << bad;
    }
}
