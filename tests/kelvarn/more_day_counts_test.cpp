// The bases beyond the six first ones, against the published examples (the ISDA memo "EMU and
// market conventions" of 1998 for the actual/actual family, the SIFMA and ISDA 30/360 rules)
// and cases worked by hand; each expected fraction is written as the sum the rule makes.

#include <gtest/gtest.h>

#include <random>

#include "tests/kelvarn/date_testing.h"

namespace {

using civil::Ymd;
using kelvarn::Basis;
using kelvarn::Frequency;

struct BasisCase {
    Basis basis;
    Frequency frequency;
    Ymd start;
    Ymd end;
    long double days;
    long double years;
};

const kelvarn::HolidayCalendar kWeekendsOnly;

void expectCases(const std::vector<BasisCase>& cases,
                 const kelvarn::HolidayCalendar& holidays = kWeekendsOnly) {
    for (const BasisCase& c : cases) {
        const auto basis = kelvarn::makeDayCount(c.basis, c.frequency, holidays);
        const kelvarn::KVDate start = dateOf(c.start);
        const kelvarn::KVDate end = dateOf(c.end);
        SCOPED_TRACE(testing::Message()
                     << kelvarn::findTermName(c.basis)->code << " from "
                     << testing::PrintToString(c.start) << " to " << testing::PrintToString(c.end));
        EXPECT_EQ(basis->days(start, end), c.days);
        EXPECT_NEAR(static_cast<double>(basis->yearFraction(start, end)),
                    static_cast<double>(c.years), 1e-15);
        // An end before the start counts the same period, negative, where the rule reads both
        // dates alike: the 30/360 rules and ACT/365L's end-date year tell the dates apart.
        const bool alike = c.basis != Basis::ThirtyU360 && c.basis != Basis::ThirtyEIsda &&
                           !(c.basis == Basis::Actual365L && c.frequency != Frequency::Annual);
        if (!alike) continue;
        EXPECT_EQ(basis->days(end, start), -c.days);
        EXPECT_NEAR(static_cast<double>(basis->yearFraction(end, start)),
                    -static_cast<double>(c.years), 1e-15);
    }
}

constexpr Frequency kAnnual = Frequency::Annual;
constexpr Frequency kSemi = Frequency::SemiAnnual;

TEST(ActualActualFamily, TheIsdaMemosPeriods) {
    // clang-format off
    expectCases({
        // A regular semi-annual period over a year end: 61 days of 2003, 121 of 2004.
        {Basis::ActualActualIsda, kSemi, {2003, 11, 1}, {2004, 5, 1}, 182, 61 / 365.0L + 121 / 366.0L},
        {Basis::ActualActualAfb,  kSemi, {2003, 11, 1}, {2004, 5, 1}, 182, 182 / 366.0L},
        {Basis::ActualActualIcma, kSemi, {2003, 11, 1}, {2004, 5, 1}, 182, 0.5L},
        // A short first period in one year.
        {Basis::ActualActualIsda, kAnnual, {1999, 2, 1}, {1999, 7, 1}, 150, 150 / 365.0L},
        {Basis::ActualActualAfb,  kAnnual, {1999, 2, 1}, {1999, 7, 1}, 150, 150 / 365.0L},
        {Basis::ActualActualIcma, kAnnual, {1999, 2, 1}, {1999, 7, 1}, 150, 150 / 365.0L},
        // A long first period: 139 days of 2002 and 195 of 2003. ICMA cuts it from its start
        // into 15 August 2002 to 15 February 2003 (184 days) and a short rest of 150 days of
        // the period to 15 August 2003 (181 days).
        {Basis::ActualActualIsda, kSemi, {2002, 8, 15}, {2003, 7, 15}, 334, 334 / 365.0L},
        {Basis::ActualActualAfb,  kSemi, {2002, 8, 15}, {2003, 7, 15}, 334, 334 / 365.0L},
        {Basis::ActualActualIcma, kSemi, {2002, 8, 15}, {2003, 7, 15}, 334, 0.5L + 150 / 362.0L},
        // A short final period: 170 days of 2000, 14 of 2001.
        {Basis::ActualActualIsda, kSemi, {2000, 7, 15}, {2001, 1, 15}, 184, 170 / 366.0L + 14 / 365.0L},
        {Basis::ActualActualAfb,  kSemi, {2000, 7, 15}, {2001, 1, 15}, 184, 184 / 365.0L},
        {Basis::ActualActualIcma, kSemi, {2000, 7, 15}, {2001, 1, 15}, 184, 0.5L},
    });
    // clang-format on
}

TEST(ActualActualFamily, WholeYearsLeapDaysAndMonthEnds) {
    // clang-format off
    expectCases({
        // Three whole years back from 30 June 1997, then 140 days of 1994.
        {Basis::ActualActualAfb,  kAnnual, {1994, 2, 10}, {1997, 6, 30}, 1236, 3 + 140 / 365.0L},
        {Basis::ActualActualIsda, kAnnual, {1994, 2, 10}, {1997, 6, 30}, 1236, 2 + 505 / 365.0L},
        // 29 February 2000 steps back to 28 February: two whole years exactly.
        {Basis::ActualActualAfb,  kAnnual, {1998, 2, 28}, {2000, 2, 29}, 731, 2.0L},
        {Basis::ActualActualIsda, kAnnual, {1998, 2, 28}, {2000, 2, 29}, 731,
         307 / 365.0L + 1 + 59 / 366.0L},
        // The stub holds 29 February 2004: over 366.
        {Basis::ActualActualAfb,  kAnnual, {2004, 1, 1}, {2005, 3, 1}, 425, 1 + 60 / 366.0L},
        // Quarters from a month end: 30 April, 31 July and 31 October 2023 end three whole
        // periods; 30 of the 92 days to 31 January 2024 remain.
        {Basis::ActualActualIcma, Frequency::Quarterly, {2023, 1, 31}, {2023, 11, 30}, 303,
         0.75L + 30 / (4 * 92.0L)},
        {Basis::ActualActualIcma, kAnnual, {2020, 2, 29}, {2024, 2, 29}, 1461, 4.0L},
        {Basis::ActualActualIsda, kAnnual, {2023, 6, 30}, {2023, 6, 30}, 0, 0.0L},
    });
    // clang-format on
}

TEST(YearsOfFixedLength, Act365LNl365AndTheFixedYears) {
    // clang-format off
    expectCases({
        // Annual: over 366 when a 29 February lies after the start and up to the end.
        {Basis::Actual365L, kAnnual, {2023, 3, 1},  {2024, 3, 1},  366, 1.0L},
        {Basis::Actual365L, kAnnual, {2024, 2, 28}, {2024, 3, 1},  2,   2 / 366.0L},
        {Basis::Actual365L, kAnnual, {2024, 2, 29}, {2024, 3, 1},  1,   1 / 365.0L},
        {Basis::Actual365L, kAnnual, {2023, 1, 1},  {2023, 12, 31}, 364, 364 / 365.0L},
        // Otherwise over 366 when the end date lies in a leap year.
        {Basis::Actual365L, kSemi,   {2023, 9, 1},  {2024, 3, 1},  182, 182 / 366.0L},
        {Basis::Actual365L, kSemi,   {2024, 6, 30}, {2025, 1, 31}, 215, 215 / 365.0L},
        // No leap day: 29 February does not count.
        {Basis::NoLeap365,  kAnnual, {2024, 1, 1},  {2025, 1, 1},  365, 1.0L},
        {Basis::NoLeap365,  kAnnual, {2024, 2, 28}, {2024, 3, 1},  1,   1 / 365.0L},
        {Basis::NoLeap365,  kAnnual, {2024, 2, 29}, {2024, 3, 1},  1,   1 / 365.0L},
        {Basis::NoLeap365,  kAnnual, {1999, 6, 1},  {2009, 6, 1},  3650, 10.0L},
        {Basis::Actual364,  kAnnual, {2023, 6, 30}, {2023, 9, 29}, 91,  0.25L},
        {Basis::Actual36525, kAnnual, {2020, 1, 1}, {2024, 1, 1},  1461, 4.0L},
        {Basis::Actual366,  kAnnual, {2023, 6, 30}, {2024, 6, 30}, 366, 1.0L},
    });
    // clang-format on
}

TEST(ThirtyDayMonths, UsRuleAndIsdaEurobondRule) {
    // clang-format off
    expectCases({
        // 30U/360: both ends the last of February count as the 30th.
        {Basis::ThirtyU360,  kAnnual, {2007, 2, 28}, {2008, 2, 29}, 360, 1.0L},
        {Basis::ThirtyU360,  kAnnual, {2007, 2, 28}, {2007, 3, 31}, 30,  30 / 360.0L},
        {Basis::ThirtyU360,  kAnnual, {2008, 2, 29}, {2008, 3, 31}, 30,  30 / 360.0L},
        {Basis::ThirtyU360,  kAnnual, {2007, 1, 31}, {2007, 2, 28}, 28,  28 / 360.0L},
        {Basis::ThirtyU360,  kAnnual, {2007, 1, 15}, {2007, 1, 31}, 16,  16 / 360.0L},
        {Basis::ThirtyU360,  kAnnual, {2007, 2, 27}, {2007, 3, 31}, 34,  34 / 360.0L},
        // 30E/360 ISDA: the last of February counts as the 30th but at the deal's end.
        {Basis::ThirtyEIsda, kAnnual, {2007, 2, 28}, {2008, 2, 29}, 359, 359 / 360.0L},
        {Basis::ThirtyEIsda, kAnnual, {2008, 2, 29}, {2008, 8, 31}, 180, 0.5L},
        {Basis::ThirtyEIsda, kAnnual, {2007, 8, 31}, {2008, 2, 29}, 179, 179 / 360.0L},
        {Basis::ThirtyEIsda, kAnnual, {2007, 1, 31}, {2007, 2, 28}, 28,  28 / 360.0L},
    });
    // clang-format on
}

// Good Friday and Easter Monday 2024 in London: four business days from Monday 25 March to
// Tuesday 2 April, the end excluded.
TEST(Business252, CountsTheCalendarsBusinessDays) {
    const kelvarn::HolidayCalendar london = kelvarn::businessCentreCalendar("GBLO");
    expectCases({{Basis::Business252, kAnnual, {2024, 3, 25}, {2024, 4, 2}, 4, 4 / 252.0L},
                 {Basis::Business252, kAnnual, {2024, 3, 29}, {2024, 4, 1}, 0, 0.0L}},
                london);
    // With no calendar, weekends only.
    expectCases({{Basis::Business252, kAnnual, {2024, 3, 25}, {2024, 4, 2}, 6, 6 / 252.0L}});
}

// The count from the calendar's words equals a walk over the days, for random spans over
// calendars with weekend entries, entries outside the bitmap's years and none.
TEST(Business252, EqualsADayByDayCount) {
    kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("GBLO+USNY", 1990, 2030);
    const kelvarn::KVDate base = dateOf({1988, 1, 1});
    for (int i = 0; i < 400; i += 3) calendar.addHoliday(base.serial + i);  // weekends too
    calendar.addHoliday(dateOf({9999, 12, 31}).serial + 3);
    std::mt19937 random(20240325);
    std::uniform_int_distribution<int> startDays(0, 16000);
    std::uniform_int_distribution<int> lengths(-400, 5000);
    for (int round = 0; round < 300; ++round) {
        kelvarn::KVDate start = base;
        start.addDays(startDays(random));
        kelvarn::KVDate end = start;
        end.addDays(lengths(random));
        const kelvarn::KVDate& first = start.serial <= end.serial ? start : end;
        const kelvarn::KVDate& last = start.serial <= end.serial ? end : start;
        std::int64_t walked = 0;
        for (kelvarn::KVDate day = first; day.serial < last.serial; day.addDays(1))
            walked += !kelvarn::isWeekend(day) && !calendar.isHoliday(day);
        if (start.serial > end.serial) walked = -walked;
        ASSERT_EQ(calendar.businessDaysBetween(start, end), walked)
            << start.serial << " to " << end.serial;
    }
    // Past the year 9999, across the entry kept outside the bitmap.
    const kelvarn::KVDate lastDay = dateOf({9999, 12, 31});
    kelvarn::KVDate later = lastDay;
    later.addDays(10);
    std::int64_t walked = 0;
    for (kelvarn::KVDate day = lastDay; day.serial < later.serial; day.addDays(1))
        walked += !kelvarn::isWeekend(day) && !calendar.isHoliday(day);
    EXPECT_EQ(calendar.businessDaysBetween(lastDay, later), walked);
}

// NL/365 is ACT/365 on every span without a 29 February, exhaustively over the starts of
// 2021 to 2023 with spans up to a year.
TEST(YearsOfFixedLength, NoLeapEqualsActual365WithoutALeapDay) {
    const auto noLeap = kelvarn::makeDayCount(Basis::NoLeap365, kAnnual, kWeekendsOnly);
    const auto actual = kelvarn::makeDayCount(Basis::Actual365, kAnnual, kWeekendsOnly);
    const kelvarn::KVDate first = dateOf({2021, 1, 1});
    const kelvarn::KVDate lastLeapFree = dateOf({2024, 2, 28});
    int mismatches = 0;
    for (kelvarn::KVDate start = first; start.serial < first.serial + 3 * 365; start.addDays(1)) {
        for (kelvarn::KVDate end = start;
             end.serial <= lastLeapFree.serial && end.serial < start.serial + 366; end.addDays(7)) {
            mismatches += noLeap->yearFraction(start, end) !=
                          static_cast<double>(actual->yearFraction(start, end));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Every new basis at both ends of the library's span, and with fields no date has: a finite
// answer, never a crash.
TEST(MoreBases, TheWholeSpanAndFieldsNoDateHas) {
    const kelvarn::KVDate first = dateOf({1, 1, 1});
    const kelvarn::KVDate last = dateOf({999999, 12, 31});
    kelvarn::KVDate odd = first;
    odd.day = -7;
    odd.month = 40;
    odd.year = 2147483647;
    odd.serial = -2147483647 - 1;
    for (int code = 6; code <= 16; ++code) {
        for (const Frequency frequency : {kAnnual, kSemi, Frequency::Quarterly}) {
            const auto basis =
                kelvarn::makeDayCount(static_cast<Basis>(code), frequency, kWeekendsOnly);
            for (const auto& [a, b] : {std::pair{first, last}, std::pair{last, first},
                                       std::pair{odd, last}, std::pair{first, odd}}) {
                EXPECT_TRUE(std::isfinite(static_cast<double>(basis->yearFraction(a, b)))) << code;
                EXPECT_TRUE(std::isfinite(static_cast<double>(basis->days(a, b)))) << code;
            }
        }
    }
}

}  // namespace
