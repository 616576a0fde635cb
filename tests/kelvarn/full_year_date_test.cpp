// Dates made from a full year, and the weekend test, against the independent calendar.

#include <gtest/gtest.h>

#include "tests/kelvarn/date_testing.h"

namespace {

TEST(FromYearMonthDay, TakesTheYearAsWrittenWithoutTheTwoDigitWindow) {
    const civil::Ymd cases[] = {{5, 3, 1},    {67, 12, 31},  {68, 1, 1},
                                {1899, 7, 4}, {2024, 2, 29}, {9999, 12, 31}};
    for (const civil::Ymd& c : cases) {
        const kelvarn::KVDate date = kelvarn::KVDate::fromYearMonthDay(c.year, c.month, c.day);
        EXPECT_EQ(ymdOf(date), c);
        if (c.year >= 301) {
            EXPECT_EQ(date.serial, civil::serialOf(c));
        }
    }
    EXPECT_EQ(thrownText([] { kelvarn::KVDate::fromYearMonthDay(2023, 2, 29); }),
              "Invalid date to change to");
    EXPECT_EQ(thrownText([] { kelvarn::KVDate::fromYearMonthDay(0, 1, 1); }),
              "Invalid date to change to");
}

TEST(Weekend, SaturdayAndSundayOnly) {
    // Monday 1 January 2024 to Sunday 14 January 2024.
    for (civil::Ymd d{2024, 1, 1}; d.day <= 14; d = civil::nextDay(d)) {
        const bool weekend = civil::weekdayOf(d) == 2 || civil::weekdayOf(d) == 3;
        const kelvarn::KVDate date = kelvarn::KVDate::fromYearMonthDay(d.year, d.month, d.day);
        EXPECT_EQ(kelvarn::isWeekend(date), weekend) << d.day;
        EXPECT_EQ(kelvarn::isWeekend(date.serial), weekend) << d.day;
        EXPECT_EQ(static_cast<int>(date.dayOfWeek()), civil::weekdayOf(d));
    }
}

}  // namespace
