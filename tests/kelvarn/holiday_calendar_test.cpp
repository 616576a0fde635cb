#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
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

// Membership reads only the serial number, so a probe may carry any serial at all.
KVDate withSerial(std::int32_t serial) {
    KVDate d = KVDate::fromYearMonthDay(2000, 1, 1);
    d.serial = serial;
    return d;
}

// Entries in any order, far apart and close together, on both sides of the days the calendar
// first held, at the ends of the years 1 to 9999 and of the 32-bit range: membership agrees
// with an ordered set of the same entries, for every entry, its neighbours and the days around
// each 64-day word boundary.
TEST(HolidayCalendarMembership, AgreesWithASetOfTheEntries) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t year1 = static_cast<std::int32_t>(civil::serialOf({1, 1, 1}));
    const std::int32_t year9999 = static_cast<std::int32_t>(civil::serialOf({9999, 12, 31}));
    std::vector<std::int32_t> entries = {11545, 11546,     11545 + 64, 11545 - 64,   11545 - 65,
                                         year1, year1 - 1, year9999,   year9999 + 1, kMin,
                                         kMax,  0,         -1};
    std::mt19937 random(20231016);
    for (int i = 0; i < 300; ++i) {
        entries.push_back(std::uniform_int_distribution<std::int32_t>(-40000, 60000)(random));
        entries.push_back(std::uniform_int_distribution<std::int32_t>(kMin, kMax)(random));
        entries.push_back(std::uniform_int_distribution<std::int32_t>(year1, year9999)(random));
    }
    std::shuffle(entries.begin(), entries.end(), random);

    HolidayCalendar calendar;
    std::set<std::int32_t> reference;
    for (const std::int32_t e : entries) {
        calendar.addHoliday(e);
        reference.insert(e);
    }
    std::vector<std::int64_t> probes;
    for (const std::int32_t e : entries)
        for (const std::int64_t delta : {-65, -64, -63, -1, 0, 1, 63, 64, 65})
            probes.push_back(static_cast<std::int64_t>(e) + delta);
    for (std::int64_t p = -1000; p <= 1000; ++p) probes.push_back(11545 + p);
    const auto expectAgreement = [&] {
        for (const std::int64_t p : probes) {
            if (p < kMin || p > kMax) continue;
            const auto serial = static_cast<std::int32_t>(p);
            EXPECT_EQ(calendar.isHoliday(withSerial(serial)), reference.count(serial) == 1)
                << serial;
        }
    };
    expectAgreement();

    // Removing every other entry, and days that never were entries, inside the bitmap and
    // outside it.
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        calendar.removeHoliday(entries[i]);
        reference.erase(entries[i]);
    }
    for (const std::int32_t never : {11545 + 3, year9999 + 5, kMin + 7}) {
        calendar.removeHoliday(never);
        reference.erase(never);
    }
    expectAgreement();
}

// A removed day is a business day again, also for counts made before the removal.
TEST(HolidayCalendarMembership, ARemovedDayCountsAsABusinessDay) {
    HolidayCalendar calendar = holidaysOn({{2024, 12, 25}, {2024, 12, 26}});
    const KVDate from = dateOf({2024, 12, 23});
    const KVDate to = dateOf({2024, 12, 30});
    ASSERT_EQ(calendar.businessDaysBetween(from, to), 3);
    calendar.removeHoliday(dateOf({2024, 12, 25}).serial);
    EXPECT_FALSE(calendar.isHoliday(dateOf({2024, 12, 25})));
    EXPECT_TRUE(calendar.isHoliday(dateOf({2024, 12, 26})));
    EXPECT_EQ(calendar.businessDaysBetween(from, to), 4);
}

// The same entries added in another order, and one calendar copied from another, answer alike.
TEST(HolidayCalendarMembership, OrderAndCopiesDoNotMatter) {
    const std::vector<Ymd> days = {{2023, 5, 8}, {1970, 1, 2}, {2099, 12, 31}, {2023, 5, 9}};
    const HolidayCalendar forward = holidaysOn(days);
    const HolidayCalendar backward = holidaysOn({days.rbegin(), days.rend()});
    HolidayCalendar copy;
    copy = forward;
    for (Ymd d = {1969, 12, 1}; d.year < 2100; d = civil::nextDay(d)) {
        const bool listed = std::find(days.begin(), days.end(), d) != days.end();
        const KVDate date = dateOf(d);
        ASSERT_EQ(forward.isHoliday(date), listed) << d.day << '/' << d.month << '/' << d.year;
        ASSERT_EQ(backward.isHoliday(date), listed);
        ASSERT_EQ(copy.isHoliday(date), listed);
    }
}

}  // namespace
