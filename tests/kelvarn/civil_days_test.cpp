// The public civil-day helpers (kelvarn/civil_days.h) against published days and the tests' own
// integer calendar (civil_calendar.h).

#include <gtest/gtest.h>

#include <cstdint>

#include "kelvarn/civil_days.h"
#include "tests/kelvarn/civil_calendar.h"

using kelvarn::MovedOff;
using kelvarn::Weekday;

namespace {

// The serial number of a day by the tests' own calendar.
std::int32_t referenceSerial(civil::Ymd d) {
    return static_cast<std::int32_t>(civil::serialOf(d));
}

TEST(CivilDays, LeapYearsAndMonthLengths) {
    // clang-format off
    const struct {
        std::int32_t year;
        bool leap;
    } years[] = {
        {1600, true}, {1900, false}, {1996, true}, {2000, true}, {2023, false}, {2024, true},
        {2100, false}, {2400, true},
    };
    const struct {
        std::int32_t year;
        std::int32_t month;
        std::int32_t days;
    } months[] = {
        {1900, 2, 28}, {2000, 2, 29}, {2023, 2, 28}, {2024, 2, 29}, {2100, 2, 28},
        {2024, 1, 31}, {2024, 4, 30}, {2024, 9, 30}, {2024, 12, 31},
    };
    // clang-format on
    for (const auto& y : years) EXPECT_EQ(kelvarn::isLeapYear(y.year), y.leap) << y.year;
    for (const auto& m : months)
        EXPECT_EQ(kelvarn::daysInMonth(m.year, m.month), m.days) << m.year << '-' << m.month;

    // Every month of the years 1 to 9999 as the tests' calendar has it: its length, its first
    // day's serial number, and its last day the last that is a date.
    for (std::int32_t year = 1; year <= 9999; ++year) {
        ASSERT_EQ(kelvarn::isLeapYear(year), civil::isLeap(year)) << year;
        for (std::int32_t month = 1; month <= 12; ++month) {
            const std::int32_t length = civil::daysInMonth(year, month);
            ASSERT_EQ(kelvarn::daysInMonth(year, month), length) << year << '-' << month;
            ASSERT_EQ(kelvarn::serialOf(year, month, 1), referenceSerial({year, month, 1}))
                << year << '-' << month;
            ASSERT_TRUE(kelvarn::isCalendarDate(year, month, length)) << year << '-' << month;
            ASSERT_FALSE(kelvarn::isCalendarDate(year, month, length + 1)) << year << '-' << month;
        }
    }
}

TEST(CivilDays, CalendarDates) {
    EXPECT_TRUE(kelvarn::isCalendarDate(2000, 2, 29));
    EXPECT_FALSE(kelvarn::isCalendarDate(1900, 2, 29));
    EXPECT_FALSE(kelvarn::isCalendarDate(2024, 4, 31));
    EXPECT_FALSE(kelvarn::isCalendarDate(2024, 1, 0));
    EXPECT_FALSE(kelvarn::isCalendarDate(2024, 0, 1));
    EXPECT_FALSE(kelvarn::isCalendarDate(2024, 13, 1));
}

TEST(CivilDays, WeekdaysOfSerialNumbers) {
    EXPECT_EQ(kelvarn::serialOf(1968, 5, 23), 0);
    EXPECT_EQ(kelvarn::weekdayOf(0), Weekday::Thursday);
    EXPECT_EQ(kelvarn::weekdayOf(kelvarn::serialOf(2000, 1, 1)), Weekday::Saturday);
    EXPECT_EQ(kelvarn::serialOf(kelvarn::Ymd{2000, 1, 1}), referenceSerial({2000, 1, 1}));
    // A week each side of serial 0 and of 1 January 2000, numbered as the tests' calendar
    // numbers them; Saturday and Sunday are the weekend.
    for (const civil::Ymd start : {civil::Ymd{1968, 5, 16}, civil::Ymd{1999, 12, 25}}) {
        civil::Ymd d = start;
        for (int i = 0; i < 14; ++i, d = civil::nextDay(d)) {
            const std::int32_t serial = kelvarn::serialOf(d.year, d.month, d.day);
            const std::int32_t weekday = civil::weekdayOf(d);
            EXPECT_EQ(static_cast<std::int32_t>(kelvarn::weekdayOf(serial)), weekday) << serial;
            const bool weekend = weekday == 2 || weekday == 3;  // Saturday, Sunday
            EXPECT_EQ(kelvarn::isWeekend(serial), weekend) << serial;
        }
    }
}

// Published days defined as the nth or the last weekday of a month.
TEST(CivilDays, NthAndLastWeekdays) {
    struct Case {
        const char* what;
        std::int32_t found;
        civil::Ymd published;
    };
    const Case cases[] = {
        {"US Thanksgiving 2023",
         kelvarn::nthWeekday(2023, 11, Weekday::Thursday, 4),
         {2023, 11, 23}},
        {"US Thanksgiving 2018, 1 November a Thursday",
         kelvarn::nthWeekday(2018, 11, Weekday::Thursday, 4),
         {2018, 11, 22}},
        {"US Labor Day 2025, 1 September a Monday",
         kelvarn::nthWeekday(2025, 9, Weekday::Monday, 1),
         {2025, 9, 1}},
        {"Martin Luther King Jr. Day 2024",
         kelvarn::nthWeekday(2024, 1, Weekday::Monday, 3),
         {2024, 1, 15}},
        {"Japan's Coming of Age Day 2024",
         kelvarn::nthWeekday(2024, 1, Weekday::Monday, 2),
         {2024, 1, 8}},
        {"UK late May bank holiday 2024",
         kelvarn::lastWeekday(2024, 5, Weekday::Monday),
         {2024, 5, 27}},
        {"UK summer bank holiday 2023",
         kelvarn::lastWeekday(2023, 8, Weekday::Monday),
         {2023, 8, 28}},
        {"US Memorial Day 2021, 31 May a Monday",
         kelvarn::lastWeekday(2021, 5, Weekday::Monday),
         {2021, 5, 31}},
        {"the Monday on or after Thursday 29 February 2024",
         kelvarn::weekdayOnOrAfter(kelvarn::serialOf(2024, 2, 29), Weekday::Monday),
         {2024, 3, 4}},
        {"the Monday on or after Monday 1 January 2024",
         kelvarn::weekdayOnOrAfter(kelvarn::serialOf(2024, 1, 1), Weekday::Monday),
         {2024, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, referenceSerial(c.published)) << c.what;
    EXPECT_EQ(kelvarn::daysUntil(Weekday::Saturday, Weekday::Monday), 2);
    EXPECT_EQ(kelvarn::daysUntil(Weekday::Monday, Weekday::Monday), 0);
    EXPECT_EQ(kelvarn::daysUntil(Weekday::Tuesday, Weekday::Monday), 6);
}

// Holidays of a fixed date moved off the weekend, as published: the Federal Reserve Banks move
// only a Sunday's, England's substitute bank holidays either day's.
TEST(CivilDays, ObservedDays) {
    struct Case {
        const char* what;
        civil::Ymd day;
        MovedOff movedOff;
        civil::Ymd observed;
    };
    // clang-format off
    const Case cases[] = {
        {"Reserve Banks' Independence Day 2021, a Sunday", {2021, 7, 4},   MovedOff::Sunday,  {2021, 7, 5}},
        {"Reserve Banks' Christmas 2021, a Saturday",      {2021, 12, 25}, MovedOff::Sunday,  {2021, 12, 25}},
        {"Reserve Banks' New Year's Day 2024, a Monday",   {2024, 1, 1},   MovedOff::Sunday,  {2024, 1, 1}},
        {"England's New Year 2022, a Saturday",            {2022, 1, 1},   MovedOff::Weekend, {2022, 1, 3}},
        {"England's New Year 2023, a Sunday",              {2023, 1, 1},   MovedOff::Weekend, {2023, 1, 2}},
        {"England's New Year 2024, a Monday",              {2024, 1, 1},   MovedOff::Weekend, {2024, 1, 1}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(kelvarn::observedDay(referenceSerial(c.day), c.movedOff),
                  referenceSerial(c.observed))
            << c.what;
}

}  // namespace
