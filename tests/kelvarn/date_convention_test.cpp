#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "tests/kelvarn/date_testing.h"

using civil::Ymd;
using kelvarn::DateConvention;
using kelvarn::Following;
using kelvarn::HolidayCalendar;
using kelvarn::Imm;
using kelvarn::KVDate;
using kelvarn::ModFollowing;
using kelvarn::NextImm;
using kelvarn::Preceding;

namespace {

static_assert(std::has_virtual_destructor_v<DateConvention>);

// The IMM date's weekday, counted with the tests' own calendar (civil::weekdayOf).
constexpr std::int32_t kWednesday = 6;
static_assert(civil::weekdayOf({2000, 3, 15}) == kWednesday);

Ymd adjusted(const DateConvention& convention, Ymd date, const HolidayCalendar& holidays) {
    KVDate d = dateOf(date);
    convention.adjust(d, holidays);
    expectConsistent(d);
    return ymdOf(d);
}

struct BusinessDayCase {
    const char* what;
    std::vector<Ymd> holidays;
    Ymd date;
    Ymd modFollowing;
    Ymd following;
    Ymd preceding;
};

TEST(BusinessDayConventions, HandWorkedDates) {
    const std::vector<BusinessDayCase> cases = {
        {"Saturday at a month end", {}, {2000, 9, 30}, {2000, 9, 29}, {2000, 10, 2}, {2000, 9, 29}},
        {"Sunday at a month end", {}, {2000, 4, 30}, {2000, 4, 28}, {2000, 5, 1}, {2000, 4, 28}},
        {"Saturday mid-month", {}, {2000, 4, 15}, {2000, 4, 17}, {2000, 4, 17}, {2000, 4, 14}},
        {"Saturday the 1st", {}, {2000, 1, 1}, {2000, 1, 3}, {2000, 1, 3}, {1999, 12, 31}},
        {"business day stays", {}, {1999, 12, 31}, {1999, 12, 31}, {1999, 12, 31}, {1999, 12, 31}},
        {"December into January is a new month",
         {},
         {2005, 12, 31},
         {2005, 12, 30},
         {2006, 1, 2},
         {2005, 12, 30}},
        {"holiday on the Friday before",
         {{2000, 9, 29}},
         {2000, 9, 30},
         {2000, 9, 28},
         {2000, 10, 2},
         {2000, 9, 28}},
        {"holiday on the Monday after",
         {{2000, 10, 2}},
         {2000, 9, 30},
         {2000, 9, 29},
         {2000, 10, 3},
         {2000, 9, 29}},
        {"holidays both sides of the year end",
         {{2000, 12, 29}, {2001, 1, 1}},
         {2000, 12, 30},
         {2000, 12, 28},
         {2001, 1, 2},
         {2000, 12, 28}},
    };
    for (const BusinessDayCase& c : cases) {
        const HolidayCalendar holidays = holidaysOn(c.holidays);
        EXPECT_EQ(adjusted(ModFollowing(), c.date, holidays), c.modFollowing) << c.what;
        EXPECT_EQ(adjusted(Following(), c.date, holidays), c.following) << c.what;
        EXPECT_EQ(adjusted(Preceding(), c.date, holidays), c.preceding) << c.what;
    }
}

// Checked day by day against a plain list of days with a business-day flag, with holidays
// crowded around month ends so that Modified Following often has to step back.
TEST(BusinessDayConventions, AgreeWithADayByDayWalk) {
    std::vector<Ymd> days;
    std::vector<Ymd> holidayDays;
    for (Ymd d{1999, 11, 1}; d != Ymd{2001, 3, 1}; d = civil::nextDay(d)) {
        days.push_back(d);
        if (d.day >= 29 || d.day == 1 || (d.day == 15 && d.month % 2 == 0))
            holidayDays.push_back(d);
    }
    const HolidayCalendar holidays = holidaysOn(holidayDays);
    const auto isBusinessDay = [&](std::size_t i) {
        return !kelvarn::isWeekend(dateOf(days[i])) &&
               std::find(holidayDays.begin(), holidayDays.end(), days[i]) == holidayDays.end();
    };
    // The first and last month of the list only give the walk room on either side.
    for (std::size_t i = 30; i + 31 < days.size(); ++i) {
        std::size_t next = i;
        while (!isBusinessDay(next)) ++next;
        std::size_t previous = i;
        while (!isBusinessDay(previous)) --previous;
        const Ymd modFollowing = days[next].month == days[i].month ? days[next] : days[previous];
        EXPECT_EQ(adjusted(Following(), days[i], holidays), days[next]);
        EXPECT_EQ(adjusted(Preceding(), days[i], holidays), days[previous]);
        EXPECT_EQ(adjusted(ModFollowing(), days[i], holidays), modFollowing);
    }
}

TEST(Imm, HandWorkedDates) {
    const struct {
        Ymd date;
        Ymd imm;
    } cases[] = {
        {{2000, 5, 10}, {2000, 3, 15}},  {{2000, 3, 10}, {1999, 12, 15}},
        {{2000, 3, 15}, {2000, 3, 15}},  {{2000, 3, 20}, {2000, 3, 15}},
        {{2000, 6, 20}, {2000, 3, 15}},  {{2000, 6, 21}, {2000, 6, 21}},
        {{2000, 12, 16}, {2000, 9, 20}}, {{2000, 2, 25}, {1999, 12, 15}},
        {{2001, 1, 10}, {2000, 12, 20}}, {{1968, 4, 1}, {1968, 3, 20}},
        {{1968, 3, 19}, {1967, 12, 20}},
    };
    const HolidayCalendar none;
    for (const auto& c : cases) EXPECT_EQ(adjusted(Imm(), c.date, none), c.imm) << c.date.day;
}

// The IMM dates are found here by scanning each quarter month for its third Wednesday; every
// day is then expected to fall back to the latest of them not after it.
TEST(Imm, LatestImmDateOnOrBeforeEveryDay) {
    const HolidayCalendar none;
    for (const std::int32_t firstYear : {1966, 1998}) {
        std::vector<Ymd> immDates;
        for (std::int32_t year = firstYear; year <= firstYear + 4; ++year) {
            for (std::int32_t month = 3; month <= 12; month += 3) {
                Ymd d{year, month, 15};
                while (civil::weekdayOf(d) != kWednesday) d = civil::nextDay(d);
                immDates.push_back(d);
            }
        }
        std::size_t latest = 0;
        for (Ymd d = immDates.front(); d != immDates.back(); d = civil::nextDay(d)) {
            if (d == immDates[latest + 1]) ++latest;
            ASSERT_EQ(adjusted(Imm(), d, none), immDates[latest]) << d.year << '-' << d.month;
        }
    }
}

// Hand-worked from a printed calendar: the third Wednesdays of the quarter months.
TEST(NextImm, HandWorkedDates) {
    const struct {
        Ymd date;
        Ymd imm;
    } cases[] = {
        {{2023, 7, 1}, {2023, 9, 20}},   {{2023, 6, 21}, {2023, 6, 21}},
        {{2023, 6, 22}, {2023, 9, 20}},  {{2023, 6, 20}, {2023, 6, 21}},
        {{2023, 12, 21}, {2024, 3, 20}}, {{2024, 1, 1}, {2024, 3, 20}},
        {{2024, 3, 20}, {2024, 3, 20}},  {{2024, 2, 29}, {2024, 3, 20}},
        {{2000, 12, 21}, {2001, 3, 21}},
    };
    const HolidayCalendar none;
    for (const auto& c : cases) EXPECT_EQ(adjusted(NextImm(), c.date, none), c.imm) << c.date.day;
}

// Every day goes forward to the earliest of the scanned IMM dates not before it.
TEST(NextImm, EarliestImmDateOnOrAfterEveryDay) {
    const HolidayCalendar none;
    std::vector<Ymd> immDates;
    for (std::int32_t year = 1998; year <= 2002; ++year) {
        for (std::int32_t month = 3; month <= 12; month += 3) {
            Ymd d{year, month, 15};
            while (civil::weekdayOf(d) != kWednesday) d = civil::nextDay(d);
            immDates.push_back(d);
        }
    }
    std::size_t next = 1;
    for (Ymd d = civil::nextDay(immDates.front()); d != immDates.back(); d = civil::nextDay(d)) {
        ASSERT_EQ(adjusted(NextImm(), d, none), immDates[next]) << d.year << '-' << d.month;
        if (d == immDates[next]) ++next;
    }
}

// Past December 9999 the next IMM date is in March 10000, a Wednesday 15th like March 2000
// (400 years are whole weeks); the tools refuse to show it.
TEST(NextImm, HolidayOnTheImmDateIsAnErrorAndTheLastIsInTheYear10000) {
    KVDate date = dateOf({2000, 2, 10});
    EXPECT_EQ(thrownText([&] {
                  NextImm().adjust(date, holidaysOn({{2000, 3, 15}}));
              }),
              "Holiday defined on ImmDay");
    EXPECT_EQ(ymdOf(date), (Ymd{2000, 3, 15}));
    KVDate last = dateOf({9999, 12, 16});
    NextImm().adjust(last, HolidayCalendar());
    EXPECT_EQ(ymdOf(last), (Ymd{10000, 3, 15}));
}

TEST(Imm, ImmDayIsTheThirdWednesday) {
    const struct {
        std::int32_t month;
        std::int32_t year;
        std::int32_t day;
    } given[] = {{3, 2000, 15},  {6, 2000, 21}, {9, 2000, 20},
                 {12, 2000, 20}, {3, 1968, 20}, {3, 1960, 16}};
    for (const auto& g : given) EXPECT_EQ(Imm::immDay(g.month, g.year), g.day) << g.year;

    // Years below 1900 are taken as they are, not as two-digit years.
    for (std::int32_t year = 1700; year <= 2100; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            const std::int32_t day = Imm::immDay(month, year);
            ASSERT_GE(day, 15);
            ASSERT_LE(day, 21);
            ASSERT_EQ(civil::weekdayOf({year, month, day}), kWednesday) << year << '-' << month;
        }
    }
}

// Around the years 301 and 9999 and at the ends of the span the third Wednesday is still the
// calendar's; a month or a year that no date has is refused as changeTo refuses it.
TEST(Imm, ImmDayAtTheEdgesOfTheYearsAndRefusals) {
    const struct {
        std::int32_t first;
        std::int32_t last;
    } years[] = {{301, 310}, {9990, 10010}, {999990, 999999}};
    for (const auto& span : years) {
        for (std::int32_t year = span.first; year <= span.last; ++year) {
            for (std::int32_t month = 1; month <= 12; ++month) {
                const std::int32_t day = Imm::immDay(month, year);
                ASSERT_GE(day, 15);
                ASSERT_LE(day, 21);
                ASSERT_EQ(civil::weekdayOf({year, month, day}), kWednesday) << year << '-' << month;
            }
        }
    }
    const struct {
        std::int32_t month;
        std::int32_t year;
    } refused[] = {{0, 2000}, {13, 2000}, {-3, 2000}, {3, 0}, {3, -1}, {3, 1000000}};
    for (const auto& r : refused)
        EXPECT_EQ(thrownText([&] { Imm::immDay(r.month, r.year); }), "Invalid date to change to")
            << r.month << '/' << r.year;
}

// Below the year 301 the conversions skip 1 March 300, yet March 300 still has an IMM date: a
// Wednesday between the 15th and the 21st.
TEST(Imm, MarchOfTheYear300HasAnImmDate) {
    KVDate date = dateOf({300, 5, 10});
    Imm().adjust(date, HolidayCalendar());
    EXPECT_EQ(date.month, 3);
    EXPECT_EQ(date.year, 300);
    EXPECT_GE(date.day, 15);
    EXPECT_LE(date.day, 21);
    EXPECT_EQ(((date.serial % 7) + 7) % 7, 6);  // Wednesday
}

TEST(Imm, HolidayOnTheImmDateIsAnErrorAndLeavesTheImmDate) {
    const HolidayCalendar holidays = holidaysOn({{2000, 3, 15}});
    KVDate date = dateOf({2000, 5, 10});
    EXPECT_EQ(thrownText([&] { Imm().adjust(date, holidays); }), "Holiday defined on ImmDay");
    EXPECT_EQ(ymdOf(date), (Ymd{2000, 3, 15}));
    expectConsistent(date);
}

TEST(DateConventionFactory, MakesEachConventionAndRefusesEveryOtherCode) {
    const std::type_info* const expected[] = {&typeid(ModFollowing), &typeid(Following),
                                              &typeid(Preceding), &typeid(Imm), &typeid(NextImm)};
    for (int code = 0; code <= 255; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        if (code < 5) {
            const std::unique_ptr<DateConvention> convention = kelvarn::makeDateConvention(byte);
            ASSERT_NE(convention, nullptr);
            const DateConvention& made = *convention;
            EXPECT_EQ(typeid(made), *expected[code]) << code;
        } else {
            EXPECT_EQ(thrownText([&] { kelvarn::makeDateConvention(byte); }),
                      "Unknown date convention")
                << code;
        }
    }
}

}  // namespace
