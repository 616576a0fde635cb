#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/kelvarn/date_testing.h"

using civil::Ymd;
using kelvarn::DateConvention;
using kelvarn::HolidayCalendar;
using kelvarn::KVDate;
using kelvarn::Tenor;

namespace {

enum class Unit { Days, Months };

struct TenorRow {
    Tenor tenor;
    const char* name;
    Unit unit;
    std::int32_t amount;  // years are written as twelve months each
};

const TenorRow kTenors[] = {
    {Tenor::OneDay, "1D", Unit::Days, 1},
    {Tenor::OneWeek, "1W", Unit::Days, 7},
    {Tenor::OneMonth, "1M", Unit::Months, 1},
    {Tenor::ThreeMonths, "3M", Unit::Months, 3},
    {Tenor::SixMonths, "6M", Unit::Months, 6},
    {Tenor::NineMonths, "9M", Unit::Months, 9},
    {Tenor::OneYear, "1Y", Unit::Months, 12},
    {Tenor::TwoYears, "2Y", Unit::Months, 24},
    {Tenor::ThreeYears, "3Y", Unit::Months, 36},
    {Tenor::FourYears, "4Y", Unit::Months, 48},
    {Tenor::FiveYears, "5Y", Unit::Months, 60},
    {Tenor::SevenYears, "7Y", Unit::Months, 84},
    {Tenor::TenYears, "10Y", Unit::Months, 120},
    {Tenor::FifteenYears, "15Y", Unit::Months, 180},
    {Tenor::TwentyYears, "20Y", Unit::Months, 240},
    {Tenor::ThirtyYears, "30Y", Unit::Months, 360},
    {Tenor::F1, "F1", Unit::Months, 3},
    {Tenor::F2, "F2", Unit::Months, 6},
    {Tenor::F3, "F3", Unit::Months, 9},
    {Tenor::F4, "F4", Unit::Months, 12},
    {Tenor::F5, "F5", Unit::Months, 15},
    {Tenor::F6, "F6", Unit::Months, 18},
    {Tenor::F7, "F7", Unit::Months, 21},
    {Tenor::F8, "F8", Unit::Months, 24},
    {Tenor::F9, "F9", Unit::Months, 27},
    {Tenor::F10, "F10", Unit::Months, 30},
    {Tenor::F11, "F11", Unit::Months, 33},
    {Tenor::F12, "F12", Unit::Months, 36},
    {Tenor::Fra1, "FRA1", Unit::Months, 1},
    {Tenor::Fra2, "FRA2", Unit::Months, 2},
    {Tenor::Fra3, "FRA3", Unit::Months, 3},
    {Tenor::Fra4, "FRA4", Unit::Months, 4},
    {Tenor::Fra5, "FRA5", Unit::Months, 5},
    {Tenor::Fra6, "FRA6", Unit::Months, 6},
    {Tenor::Fra7, "FRA7", Unit::Months, 7},
    {Tenor::Fra8, "FRA8", Unit::Months, 8},
    {Tenor::Fra9, "FRA9", Unit::Months, 9},
    {Tenor::Fra10, "FRA10", Unit::Months, 10},
    {Tenor::Fra11, "FRA11", Unit::Months, 11},
    {Tenor::Fra12, "FRA12", Unit::Months, 12},
};

// Leaves the date alone and records every date it is asked to adjust.
class RecordingConvention final : public DateConvention {
public:
    void adjust(KVDate& date, const HolidayCalendar&) const override {
        seen.push_back(ymdOf(date));
    }
    mutable std::vector<Ymd> seen;
};

Ymd plusDays(Ymd d, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) d = civil::nextDay(d);
    return d;
}

// Month arithmetic that keeps the day of the month or takes the target month's last day.
Ymd plusMonths(Ymd d, std::int32_t n) {
    const std::int32_t index = d.year * 12 + (d.month - 1) + n;
    const std::int32_t year = index / 12;
    const std::int32_t month = index % 12 + 1;
    return {year, month, std::min(d.day, civil::daysInMonth(year, month))};
}

Ymd afterTenor(Ymd start, const DateConvention& convention, Tenor tenor,
               const HolidayCalendar& holidays) {
    KVDate d = dateOf(start);
    kelvarn::addTenor(d, convention, tenor, holidays);
    expectConsistent(d);
    return ymdOf(d);
}

TEST(TenorNames, NameEveryCodeInOrderAndRefuseTheRest) {
    ASSERT_EQ(std::size(kTenors), static_cast<std::size_t>(kelvarn::kTenorCount));
    for (int code = 0; code < kelvarn::kTenorCount; ++code) {
        EXPECT_EQ(static_cast<int>(kTenors[code].tenor), code);
        EXPECT_STREQ(kelvarn::tenorName(kTenors[code].tenor), kTenors[code].name);
    }
    for (int code = kelvarn::kTenorCount; code <= 255; ++code) {
        EXPECT_EQ(thrownText([&] { kelvarn::tenorName(static_cast<Tenor>(code)); }),
                  "Unknown tenor")
            << code;
    }
}

// Every tenor moves the date by its own amount and hands exactly that date, once, to the
// convention; nothing before it is adjusted.
TEST(AddTenor, MovesByTheTenorThenAdjustsOnce) {
    const HolidayCalendar none;
    const Ymd starts[] = {{2000, 1, 31}, {2000, 2, 29}, {1999, 12, 31},
                          {2023, 6, 30}, {1968, 5, 23}, {9990, 8, 31}};
    for (const Ymd& start : starts) {
        for (const TenorRow& row : kTenors) {
            const Ymd expected = row.unit == Unit::Days ? plusDays(start, row.amount)
                                                        : plusMonths(start, row.amount);
            RecordingConvention recording;
            KVDate d = dateOf(start);
            KVDate& returned = kelvarn::addTenor(d, recording, row.tenor, none);
            EXPECT_EQ(&returned, &d);
            EXPECT_EQ(ymdOf(d), expected) << row.name;
            expectConsistent(d);
            EXPECT_EQ(recording.seen, std::vector<Ymd>{expected}) << row.name;
        }
    }
}

struct TenorCase {
    Ymd start;
    Tenor tenor;
    Ymd modFollowing;
    Ymd following;
    Ymd preceding;
    Ymd imm;
};

TEST(AddTenor, HandWorkedDatesUnderEachConvention) {
    const TenorCase cases[] = {
        {{2000, 1, 31},
         Tenor::OneMonth,
         {2000, 2, 29},
         {2000, 2, 29},
         {2000, 2, 29},
         {1999, 12, 15}},
        {{2000, 3, 31}, Tenor::OneMonth, {2000, 4, 28}, {2000, 5, 1}, {2000, 4, 28}, {2000, 3, 15}},
        {{2000, 2, 29},
         Tenor::OneYear,
         {2001, 2, 28},
         {2001, 2, 28},
         {2001, 2, 28},
         {2000, 12, 20}},
        {{2000, 2, 29},
         Tenor::FourYears,
         {2004, 2, 27},
         {2004, 3, 1},
         {2004, 2, 27},
         {2003, 12, 17}},
        {{2000, 2, 29}, Tenor::F4, {2001, 2, 28}, {2001, 2, 28}, {2001, 2, 28}, {2000, 12, 20}},
        {{2000, 1, 7}, Tenor::OneDay, {2000, 1, 10}, {2000, 1, 10}, {2000, 1, 7}, {1999, 12, 15}},
        {{2000, 1, 7}, Tenor::OneWeek, {2000, 1, 14}, {2000, 1, 14}, {2000, 1, 14}, {1999, 12, 15}},
        {{2000, 8, 30},
         Tenor::SixMonths,
         {2001, 2, 28},
         {2001, 2, 28},
         {2001, 2, 28},
         {2000, 12, 20}},
        {{1999, 12, 31}, Tenor::Fra2, {2000, 2, 29}, {2000, 2, 29}, {2000, 2, 29}, {1999, 12, 15}},
        {{2000, 5, 10}, Tenor::F1, {2000, 8, 10}, {2000, 8, 10}, {2000, 8, 10}, {2000, 6, 21}},
        {{2000, 5, 10}, Tenor::F4, {2001, 5, 10}, {2001, 5, 10}, {2001, 5, 10}, {2001, 3, 21}},
        {{2000, 1, 31},
         Tenor::ThirtyYears,
         {2030, 1, 31},
         {2030, 1, 31},
         {2030, 1, 31},
         {2029, 12, 19}},
    };
    const HolidayCalendar none;
    for (const TenorCase& c : cases) {
        const char* name = kelvarn::tenorName(c.tenor);
        EXPECT_EQ(afterTenor(c.start, kelvarn::ModFollowing(), c.tenor, none), c.modFollowing)
            << name;
        EXPECT_EQ(afterTenor(c.start, kelvarn::Following(), c.tenor, none), c.following) << name;
        EXPECT_EQ(afterTenor(c.start, kelvarn::Preceding(), c.tenor, none), c.preceding) << name;
        EXPECT_EQ(afterTenor(c.start, kelvarn::Imm(), c.tenor, none), c.imm) << name;
    }
}

// Quarterly futures, month tenors and FRA periods of the same length are the same period.
TEST(AddTenor, EquivalentTenorsGiveTheSameDate) {
    const std::vector<std::vector<Tenor>> groups = {
        {Tenor::F1, Tenor::ThreeMonths, Tenor::Fra3},
        {Tenor::F2, Tenor::SixMonths, Tenor::Fra6},
        {Tenor::F3, Tenor::NineMonths, Tenor::Fra9},
        {Tenor::F4, Tenor::Fra12, Tenor::OneYear},
    };
    const HolidayCalendar none;
    for (int code = 0; code < 4; ++code) {
        const std::unique_ptr<DateConvention> convention =
            kelvarn::makeDateConvention(static_cast<std::uint8_t>(code));
        for (Ymd start{1999, 1, 1}; start != Ymd{2001, 1, 1}; start = civil::nextDay(start)) {
            for (const std::vector<Tenor>& group : groups) {
                const Ymd first = afterTenor(start, *convention, group[0], none);
                for (const Tenor tenor : group) {
                    ASSERT_EQ(afterTenor(start, *convention, tenor, none), first)
                        << kelvarn::tenorName(tenor) << " from " << start.year << '-' << start.month
                        << '-' << start.day << ", convention " << code;
                }
            }
        }
    }
}

TEST(AddTenor, RefusesUnknownCodesAndLeavesTheDateAlone) {
    const HolidayCalendar none;
    for (int code = kelvarn::kTenorCount; code <= 255; ++code) {
        RecordingConvention recording;
        KVDate d(31, 1, 2000);
        EXPECT_EQ(
            thrownText([&] { kelvarn::addTenor(d, recording, static_cast<Tenor>(code), none); }),
            "Unknown tenor passed to addTenor")
            << code;
        EXPECT_EQ(ymdOf(d), (Ymd{2000, 1, 31}));
        EXPECT_EQ(d.serial, civil::serialOf({2000, 1, 31}));
        EXPECT_TRUE(recording.seen.empty());
    }
}

// The date has been moved by the tenor and set to the IMM date when the error leaves.
TEST(AddTenor, PassesTheConventionsErrorOnWithTheDateOnTheImmDate) {
    const HolidayCalendar holidays = holidaysOn({{2000, 3, 15}});
    KVDate d = dateOf({2000, 2, 10});
    EXPECT_EQ(
        thrownText([&] { kelvarn::addTenor(d, kelvarn::Imm(), Tenor::ThreeMonths, holidays); }),
        "Holiday defined on ImmDay");
    EXPECT_EQ(ymdOf(d), (Ymd{2000, 3, 15}));
    expectConsistent(d);
}

}  // namespace
