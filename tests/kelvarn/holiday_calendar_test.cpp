#include <gtest/gtest.h>

#include <vector>

#include "tests/kelvarn/date_testing.h"

using civil::Ymd;
using kelvarn::HolidayCalendar;
using kelvarn::KVDate;

namespace {

struct SteppingCase {
    const char* what;
    std::vector<Ymd> holidays;
    Ymd start;
    Ymd next;
    Ymd previous;
};

TEST(BusinessDays, StepsOverWeekendsAndHolidays) {
    // clang-format off
    const std::vector<SteppingCase> cases = {
        {"empty, Saturday", {}, {2000, 9, 30}, {2000, 10, 2}, {2000, 9, 29}},
        {"empty, Sunday", {}, {2000, 10, 1}, {2000, 10, 2}, {2000, 9, 29}},
        {"empty, Wednesday", {}, {2000, 9, 27}, {2000, 9, 27}, {2000, 9, 27}},
        {"empty, before serial 0", {}, {1968, 5, 4}, {1968, 5, 6}, {1968, 5, 3}},
        {"Monday holiday", {{2000, 10, 2}}, {2000, 9, 30}, {2000, 10, 3}, {2000, 9, 29}},
        {"Friday holiday", {{2000, 9, 29}}, {2000, 9, 30}, {2000, 10, 2}, {2000, 9, 28}},
        {"holiday on the Saturday only", {{2000, 9, 30}}, {2000, 9, 30}, {2000, 10, 2},
         {2000, 9, 29}},
        {"repeated entry", {{2000, 10, 2}, {2000, 10, 2}}, {2000, 9, 30}, {2000, 10, 3},
         {2000, 9, 29}},
        {"Friday and Monday forward", {{1999, 12, 24}, {1999, 12, 27}}, {1999, 12, 24},
         {1999, 12, 28}, {1999, 12, 23}},
        {"Friday and Monday back", {{1999, 12, 24}, {1999, 12, 27}}, {1999, 12, 27},
         {1999, 12, 28}, {1999, 12, 23}},
        {"a whole holiday week", {{2023, 7, 3}, {2023, 7, 4}, {2023, 7, 5}, {2023, 7, 6},
         {2023, 7, 7}}, {2023, 7, 3}, {2023, 7, 10}, {2023, 6, 30}},
        {"unordered entries", {{2023, 7, 7}, {2023, 7, 5}, {2023, 7, 6}}, {2023, 7, 5},
         {2023, 7, 10}, {2023, 7, 4}},
    };
    // clang-format on
    for (const SteppingCase& c : cases) {
        const HolidayCalendar calendar = holidaysOn(c.holidays);
        KVDate next = dateOf(c.start);
        next.nextBusinessDay(calendar);
        EXPECT_EQ(ymdOf(next), c.next) << c.what;
        expectConsistent(next);
        KVDate previous = dateOf(c.start);
        previous.previousBusinessDay(calendar);
        EXPECT_EQ(ymdOf(previous), c.previous) << c.what;
        expectConsistent(previous);
    }
}

// With no holidays, business-day stepping is exactly the weekend skip, for every weekday.
TEST(BusinessDays, EmptyCalendarEqualsWeekendSkip) {
    const HolidayCalendar empty;
    KVDate day(1, 1, 1999);
    for (int i = 0; i < 800; ++i, day.addDays(1)) {
        EXPECT_FALSE(empty.isHoliday(day));
        KVDate next = day, skippedForward = day, previous = day, skippedBack = day;
        next.nextBusinessDay(empty);
        skippedForward.skipWeekendForward();
        previous.previousBusinessDay(empty);
        skippedBack.skipWeekendBack();
        EXPECT_EQ(next.serial, skippedForward.serial);
        EXPECT_EQ(previous.serial, skippedBack.serial);
    }
}

TEST(HolidayCalendarMembership, ComparesTheSerialNumberOnly) {
    const HolidayCalendar calendar = holidaysOn({{2000, 10, 2}, {1968, 5, 3}});
    EXPECT_TRUE(calendar.isHoliday(KVDate(2, 10, 2000)));
    EXPECT_TRUE(calendar.isHoliday(KVDate(3, 5, 1968)));
    EXPECT_FALSE(calendar.isHoliday(KVDate(3, 10, 2000)));
}

}  // namespace
