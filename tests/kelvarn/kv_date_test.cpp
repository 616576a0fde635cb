#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "tests/kelvarn/date_testing.h"

using civil::Ymd;
using kelvarn::KVDate;

namespace {

TEST(KVDateSerial, PublishedReferenceDays) {
    struct Case {
        Ymd date;
        std::int32_t serial;
        std::int32_t weekday;  // 0 Thursday ... 6 Wednesday
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{1968, 5, 23}, 0, 0},       {{1968, 5, 24}, 1, 1},       {{1900, 1, 1}, -24979, 4},
        {{1900, 2, 28}, -24921, 6},  {{1900, 3, 1}, -24920, 0},   {{1970, 1, 1}, 588, 0},
        {{1999, 12, 31}, 11544, 1},  {{2000, 1, 1}, 11545, 2},    {{2000, 2, 29}, 11604, 5},
        {{2000, 3, 1}, 11605, 6},    {{1998, 10, 4}, 11091, 3},   {{9999, 12, 31}, 2933484, 1},
        {{1968, 5, 4}, -19, 2},      {{1985, 6, 15}, 6232, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        const KVDate d = dateOf(c.date);
        EXPECT_EQ(d.serial, c.serial) << testing::PrintToString(c.date);
        EXPECT_EQ(((d.serial % 7) + 7) % 7, c.weekday) << testing::PrintToString(c.date);
    }
}

// Every day of the years 301 to 9999 against the integer calendar: the serial number, the
// weekday, stepping one day at a time, and that the day after a month's last day is refused.
TEST(KVDateSerial, AgreesWithIntegerCalendarFrom301To9999) {
    KVDate stepped = dateOf({301, 1, 1});
    std::int64_t failures = 0;
    for (Ymd d{301, 1, 1}; d.year <= 9999; d = civil::nextDay(d)) {
        KVDate built = dateOf(d);
        if (ymdOf(stepped) != d || stepped.serial != civil::serialOf(d) ||
            built.serial != stepped.serial) {
            ADD_FAILURE() << "mismatch at " << testing::PrintToString(d);
            if (++failures > 10) return;
        }
        if (d.day == civil::daysInMonth(d.year, d.month)) {
            EXPECT_EQ(thrownText([&] { built.changeTo(d.day + 1, d.month, d.year); }),
                      "Invalid date to change to")
                << testing::PrintToString(d);
        }
        stepped.addDays(1);
    }
}

TEST(KVDateConstruction, RefusesDaysOutsideTheCalendar) {
    const std::vector<Ymd> refused = {{1900, 2, 29}, {2001, 2, 29}, {2100, 2, 29}, {2000, 1, 0},
                                      {2000, 1, 32}, {2000, 4, 31}, {2000, 0, 1},  {2000, 13, 1}};
    for (const Ymd& d : refused) {
        EXPECT_EQ(thrownText([&] { KVDate(d.day, d.month, d.year); }), "Invalid date construction")
            << testing::PrintToString(d);
    }
    EXPECT_EQ(ymdOf(KVDate(29, 2, 2000)), (Ymd{2000, 2, 29}));
    EXPECT_EQ(ymdOf(KVDate(29, 2, 2004)), (Ymd{2004, 2, 29}));
}

TEST(KVDateConstruction, ReadsYearsBelow1900AsTwoDigitYears) {
    struct Case {
        Ymd given;
        Ymd expected;
    };
    const std::vector<Case> cases = {
        {{67, 1, 1}, {2067, 1, 1}},   {{68, 1, 1}, {1968, 1, 1}},     {{99, 1, 1}, {1999, 1, 1}},
        {{85, 6, 15}, {1985, 6, 15}}, {{5, 1, 1}, {2005, 1, 1}},      {{1899, 1, 1}, {3799, 1, 1}},
        {{-1, 1, 1}, {1999, 1, 1}},   {{0, 2, 29}, {2000, 2, 29}},    {{100, 2, 29}, {2000, 2, 29}},
        {{1900, 1, 1}, {1900, 1, 1}}, {{12345, 3, 1}, {12345, 3, 1}},
    };
    for (const Case& c : cases) {
        const KVDate d(c.given.day, c.given.month, c.given.year);
        EXPECT_EQ(ymdOf(d), c.expected) << testing::PrintToString(c.given);
        expectConsistent(d);
    }
    EXPECT_EQ(thrownText([] { KVDate(29, 2, 1899); }), "Invalid date construction");
}

TEST(KVDateChangeTo, TakesTheYearAsGivenAndKeepsARefusedDate) {
    KVDate d(1, 1, 2000);
    d.changeTo(1, 1, 99);
    EXPECT_EQ(ymdOf(d), (Ymd{99, 1, 1}));

    // A refused date is not normalised: it keeps the refused fields and the serial number of
    // the day they run over to (31 April runs over to 1 May).
    EXPECT_EQ(thrownText([&] { d.changeTo(31, 4, 2000); }), "Invalid date to change to");
    EXPECT_EQ(ymdOf(d), (Ymd{2000, 4, 31}));
    EXPECT_EQ(d.serial, civil::serialOf({2000, 5, 1}));
}

TEST(KVDateChangeTo, LowerEndOfTheConversions) {
    // Below 301 the conversions leave the Gregorian calendar: serial -609308 (1 March 300)
    // converts back to 29 February 300.
    KVDate d(1, 1, 2000);
    d.changeTo(29, 2, 300);
    EXPECT_EQ(d.serial, -609308);
    EXPECT_EQ(thrownText([&] { d.changeTo(1, 3, 300); }), "Invalid date to change to");
}

// 1 March 300 does not exist for the conversions (29 February 300 is followed by 2 March), so
// a month or year step onto it is refused and leaves the date as it was.
TEST(KVDateChangeTo, StepsOntoTheMissingFirstOfMarch300AreRefused) {
    KVDate d(1, 1, 2000);
    d.changeTo(1, 3, 299);
    const std::int32_t serial = d.serial;
    EXPECT_EQ(thrownText([&] { d.addMonths(12); }), "Date out of supported range");
    EXPECT_EQ(thrownText([&] { d.addYears(1); }), "Date out of supported range");
    EXPECT_EQ(ymdOf(d), (Ymd{299, 3, 1}));
    EXPECT_EQ(d.serial, serial);

    d.changeTo(29, 2, 300);
    d.addDays(1);
    EXPECT_EQ(ymdOf(d), (Ymd{300, 3, 2}));
}

TEST(KVDateAddDays, MovesBySerialNumber) {
    KVDate d(22, 5, 1968);
    d.addDays(2);
    EXPECT_EQ(ymdOf(d), (Ymd{1968, 5, 24}));
    EXPECT_EQ(d.serial, 1);

    KVDate feb(28, 2, 2001);
    feb.addDays(1);
    EXPECT_EQ(ymdOf(feb), (Ymd{2001, 3, 1}));

    KVDate mar(1, 3, 1900);
    mar.addDays(-1);
    EXPECT_EQ(ymdOf(mar), (Ymd{1900, 2, 28}));

    KVDate same(15, 8, 2023);
    same.addDays(0);
    EXPECT_EQ(ymdOf(same), (Ymd{2023, 8, 15}));
}

TEST(KVDateAddDays, DoubleCountsTruncateTowardZero) {
    KVDate forward(1, 1, 2000);
    forward.addDays(2.9);
    EXPECT_EQ(ymdOf(forward), (Ymd{2000, 1, 3}));

    KVDate back(1, 1, 2000);
    back.addDays(-2.9);
    EXPECT_EQ(ymdOf(back), (Ymd{1999, 12, 30}));

    KVDate small(1, 1, 2000);
    small.addDays(-0.5);
    EXPECT_EQ(ymdOf(small), (Ymd{2000, 1, 1}));
}

TEST(KVDateAddDays, CrossesTheYear9999) {
    KVDate d(31, 12, 9999);
    d.addDays(1);
    EXPECT_EQ(ymdOf(d), (Ymd{10000, 1, 1}));
    expectConsistent(d);
}

TEST(KVDateAddMonths, MonthEndsAndOverflow) {
    struct Case {
        Ymd start;
        std::int32_t months;
        Ymd expected;
    };
    const std::vector<Case> cases = {
        {{2001, 1, 31}, 1, {2001, 2, 28}},    {{2000, 1, 31}, 1, {2000, 2, 29}},
        {{2001, 1, 30}, 1, {2001, 2, 28}},    {{2000, 3, 31}, 1, {2000, 4, 30}},
        {{2000, 8, 31}, 6, {2001, 2, 28}},    {{2000, 11, 30}, 3, {2001, 2, 28}},
        {{2000, 10, 31}, 3, {2001, 1, 31}},   {{2000, 11, 15}, 36, {2003, 11, 15}},
        {{2000, 12, 31}, 12, {2001, 12, 31}}, {{2000, 2, 29}, 0, {2000, 2, 29}},
        {{2000, 3, 31}, -1, {2000, 2, 29}},   {{2000, 1, 15}, -1, {1999, 12, 15}},
        {{2000, 1, 31}, -13, {1998, 12, 31}}, {{2001, 3, 31}, -12, {2000, 3, 31}},
        {{2000, 5, 31}, -3, {2000, 2, 29}},   {{9999, 12, 31}, 1, {10000, 1, 31}},
    };
    for (const Case& c : cases) {
        KVDate d = dateOf(c.start);
        d.addMonths(c.months);
        EXPECT_EQ(ymdOf(d), c.expected) << testing::PrintToString(c.start) << " + " << c.months;
        expectConsistent(d);
    }
}

TEST(KVDateAddYears, LeapDays) {
    struct Case {
        Ymd start;
        std::int32_t years;
        Ymd expected;
    };
    const std::vector<Case> cases = {
        {{2000, 2, 29}, 1, {2001, 2, 28}},  {{2000, 2, 29}, 4, {2004, 2, 29}},
        {{2000, 2, 29}, -1, {1999, 2, 28}}, {{2096, 2, 29}, 4, {2100, 2, 28}},
        {{1996, 2, 29}, 4, {2000, 2, 29}},  {{2023, 7, 3}, 30, {2053, 7, 3}},
        {{2000, 2, 29}, 0, {2000, 2, 29}},
    };
    for (const Case& c : cases) {
        KVDate d = dateOf(c.start);
        d.addYears(c.years);
        EXPECT_EQ(ymdOf(d), c.expected) << testing::PrintToString(c.start) << " + " << c.years;
        expectConsistent(d);
    }
}

TEST(KVDateWeekend, SkipsForwardAndBack) {
    struct Case {
        Ymd date;
        Ymd forward;
        Ymd back;
    };
    const std::vector<Case> cases = {
        {{2000, 1, 1}, {2000, 1, 3}, {1999, 12, 31}},      // Saturday
        {{2000, 1, 2}, {2000, 1, 3}, {1999, 12, 31}},      // Sunday
        {{1999, 12, 31}, {1999, 12, 31}, {1999, 12, 31}},  // Friday
        {{2000, 1, 3}, {2000, 1, 3}, {2000, 1, 3}},        // Monday
        {{1968, 5, 4}, {1968, 5, 6}, {1968, 5, 3}},        // Saturday, serial -19
        {{1968, 5, 5}, {1968, 5, 6}, {1968, 5, 3}},        // Sunday, serial -18
    };
    for (const Case& c : cases) {
        KVDate forward = dateOf(c.date);
        forward.skipWeekendForward();
        EXPECT_EQ(ymdOf(forward), c.forward) << testing::PrintToString(c.date);
        KVDate back = dateOf(c.date);
        back.skipWeekendBack();
        EXPECT_EQ(ymdOf(back), c.back) << testing::PrintToString(c.date);
    }
    KVDate early(4, 5, 1968);
    early.skipWeekendForward();
    EXPECT_EQ(early.serial, -17);
}

// Counts that would run the serial number or the year past the supported span are refused,
// with the date left exactly as it was.
TEST(KVDateRange, RefusesCountsBeyondTheSupportedSpan) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (*apply)(KVDate&);
        const char* text;
    };
    const std::vector<Case> cases = {
        {"addDays(max)", [](KVDate& d) { d.addDays(kMax); }, "Date out of supported range"},
        {"addDays(min)", [](KVDate& d) { d.addDays(kMin); }, "Date out of supported range"},
        {"addDays(NaN)", [](KVDate& d) { d.addDays(kNaN); }, "Invalid day count"},
        {"addDays(inf)", [](KVDate& d) { d.addDays(kInf); }, "Invalid day count"},
        {"addDays(-inf)", [](KVDate& d) { d.addDays(-kInf); }, "Invalid day count"},
        {"addDays(3e9)", [](KVDate& d) { d.addDays(3e9); }, "Invalid day count"},
        {"addDays(-1e300)", [](KVDate& d) { d.addDays(-1e300); }, "Invalid day count"},
        {"addMonths(max)", [](KVDate& d) { d.addMonths(kMax); }, "Date out of supported range"},
        {"addMonths(min)", [](KVDate& d) { d.addMonths(kMin); }, "Date out of supported range"},
        {"addYears(max)", [](KVDate& d) { d.addYears(kMax); }, "Date out of supported range"},
        {"addYears(min)", [](KVDate& d) { d.addYears(kMin); }, "Date out of supported range"},
        {"addYears(-2023)", [](KVDate& d) { d.addYears(-2023); }, "Date out of supported range"},
        {"changeTo(max day)", [](KVDate& d) { d.changeTo(kMax, 1, 2000); },
         "Invalid date to change to"},
        {"changeTo(min year)", [](KVDate& d) { d.changeTo(1, 1, kMin); },
         "Invalid date to change to"},
        {"changeTo(max month)", [](KVDate& d) { d.changeTo(1, kMax, 2000); },
         "Invalid date to change to"},
    };
    for (const Case& c : cases) {
        KVDate d(15, 3, 2023);
        EXPECT_EQ(thrownText([&] { c.apply(d); }), c.text) << c.what;
        EXPECT_EQ(ymdOf(d), (Ymd{2023, 3, 15})) << c.what;
        EXPECT_EQ(d.serial, civil::serialOf({2023, 3, 15})) << c.what;
    }
    EXPECT_EQ(thrownText([] { KVDate(kMax, kMax, kMax); }), "Invalid date construction");
    EXPECT_EQ(thrownText([] { KVDate(1, 1, kMin); }), "Invalid date construction");
}

TEST(KVDateRange, LargestCountsWithinTheSpanStillWork) {
    KVDate d(15, 3, 2023);
    d.addDays(300000000);
    expectConsistent(d);
    d.addDays(-300000000);
    EXPECT_EQ(ymdOf(d), (Ymd{2023, 3, 15}));
    d.addMonths(11000000);
    expectConsistent(d);
    d.addYears(-900000);
    expectConsistent(d);
}

}  // namespace
