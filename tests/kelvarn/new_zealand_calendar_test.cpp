// NZAU and NZWE against the public holidays Employment New Zealand lists for each year, with
// the anniversary days of Auckland and Wellington, the Matariki dates of Te Kāhui o Matariki
// Public Holiday Act 2022, and the Holidays Act 2003 for the edges of its rules.

#include <gtest/gtest.h>

#include "kelvarn/value_dates.h"
#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& auckland() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("NZAU");
    return calendar;
}

const kelvarn::HolidayCalendar& wellington() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("NZWE");
    return calendar;
}

// A year's national holidays, with each centre's anniversary day.
struct NationalYear {
    PublishedYear national;
    civil::Ymd auckland;
    civil::Ymd wellington;
};

PublishedYear withDay(const PublishedYear& national, civil::Ymd anniversary) {
    PublishedYear year = national;
    year.holidays.push_back(anniversary);
    return year;
}

TEST(NewZealandCalendars, PublishedYears) {
    // clang-format off
    const std::vector<NationalYear> years = {
        {{"2021: 2 January, Waitangi, ANZAC Day and Christmas on weekends", 2021,
          {{2021, 1, 1}, {2021, 1, 4}, {2021, 2, 8}, {2021, 4, 2}, {2021, 4, 5}, {2021, 4, 26},
           {2021, 6, 7}, {2021, 10, 25}, {2021, 12, 27}, {2021, 12, 28}}},
         {2021, 2, 1}, {2021, 1, 25}},
        {{"2022: the first Matariki, the Queen's memorial day", 2022,
          {{2022, 1, 3}, {2022, 1, 4}, {2022, 2, 7}, {2022, 4, 15}, {2022, 4, 18}, {2022, 4, 25},
           {2022, 6, 6}, {2022, 6, 24}, {2022, 9, 26}, {2022, 10, 24}, {2022, 12, 26},
           {2022, 12, 27}}},
         {2022, 1, 31}, {2022, 1, 24}},
        {{"2023: New Year's Day on a Sunday", 2023,
          {{2023, 1, 2}, {2023, 1, 3}, {2023, 2, 6}, {2023, 4, 7}, {2023, 4, 10}, {2023, 4, 25},
           {2023, 6, 5}, {2023, 7, 14}, {2023, 10, 23}, {2023, 12, 25}, {2023, 12, 26}}},
         {2023, 1, 30}, {2023, 1, 23}},
        {{"2024", 2024,
          {{2024, 1, 1}, {2024, 1, 2}, {2024, 2, 6}, {2024, 3, 29}, {2024, 4, 1}, {2024, 4, 25},
           {2024, 6, 3}, {2024, 6, 28}, {2024, 10, 28}, {2024, 12, 25}, {2024, 12, 26}}},
         {2024, 1, 29}, {2024, 1, 22}},
        {{"2025", 2025,
          {{2025, 1, 1}, {2025, 1, 2}, {2025, 2, 6}, {2025, 4, 18}, {2025, 4, 21}, {2025, 4, 25},
           {2025, 6, 2}, {2025, 6, 20}, {2025, 10, 27}, {2025, 12, 25}, {2025, 12, 26}}},
         {2025, 1, 27}, {2025, 1, 20}},
        {{"2026: 29 January on a Thursday, Auckland's day before it", 2026,
          {{2026, 1, 1}, {2026, 1, 2}, {2026, 2, 6}, {2026, 4, 3}, {2026, 4, 6}, {2026, 4, 27},
           {2026, 6, 1}, {2026, 7, 10}, {2026, 10, 26}, {2026, 12, 25}, {2026, 12, 28}}},
         {2026, 1, 26}, {2026, 1, 19}},
    };
    // clang-format on
    for (const NationalYear& y : years) {
        expectPublishedYear(auckland(), withDay(y.national, y.auckland));
        expectPublishedYear(wellington(), withDay(y.national, y.wellington));
    }
}

// KVDate::weekday numbers Thursday 0, so Friday 1.
constexpr std::int32_t kFriday = 1;

// The Matariki dates of the Act's Schedule, typed from it: each a Friday and a holiday, and the
// Thursday before it not.
TEST(NewZealandCalendars, MatarikiScheduleTo2052) {
    // clang-format off
    const civil::Ymd schedule[] = {
        {2022, 6, 24}, {2023, 7, 14}, {2024, 6, 28}, {2025, 6, 20}, {2026, 7, 10}, {2027, 6, 25},
        {2028, 7, 14}, {2029, 7, 6},  {2030, 6, 21}, {2031, 7, 11}, {2032, 7, 2},  {2033, 6, 24},
        {2034, 7, 7},  {2035, 6, 29}, {2036, 7, 18}, {2037, 7, 10}, {2038, 6, 25}, {2039, 7, 15},
        {2040, 7, 6},  {2041, 7, 19}, {2042, 7, 11}, {2043, 7, 3},  {2044, 6, 24}, {2045, 7, 7},
        {2046, 6, 29}, {2047, 7, 19}, {2048, 7, 3},  {2049, 6, 25}, {2050, 7, 15}, {2051, 6, 30},
        {2052, 6, 21},
    };
    // clang-format on
    for (const civil::Ymd& day : schedule) {
        kelvarn::KVDate date = dateOf(day);
        EXPECT_EQ(date.weekday(), kFriday) << day.year;
        EXPECT_TRUE(wellington().isHoliday(date)) << day.year;
        EXPECT_TRUE(auckland().isHoliday(date)) << day.year;
        date.addDays(-1);
        EXPECT_FALSE(wellington().isHoliday(date)) << day.year;
    }
}

TEST(NewZealandCalendars, YearsOfForce) {
    // clang-format off
    expectDays(wellington(), {
        {"Good Friday 2003, before the centres' first year", {2003, 4, 18}, false},
        {"Good Friday 2004", {2004, 4, 9}, true},
        {"2 January 2010 on a Saturday", {2010, 1, 4}, true},
        {"Waitangi Day 2011 on a Sunday: not yet moved", {2011, 2, 7}, false},
        {"Waitangi Day 2016 on a Saturday, moved", {2016, 2, 8}, true},
        {"ANZAC Day 2009 on a Saturday: not yet moved", {2009, 4, 27}, false},
        {"ANZAC Day 2015 on a Saturday, moved", {2015, 4, 27}, true},
        {"the Friday of Matariki's week in 2021, before the Act", {2021, 7, 2}, false},
        {"26 September a year on", {2023, 9, 26}, false},
    });
    // clang-format on
}

TEST(NewZealandCalendars, HorizonIsTheLastMatarikiYear) {
    for (const kelvarn::BusinessCentre& c : kelvarn::businessCentresOf("NZAU+NZWE"))
        EXPECT_EQ(c.horizon, 2052) << c.code;
}

// New Zealand dollar deposits settle the same day on Wellington's business days: Wellington
// Anniversary Day moves spot to the Tuesday, Auckland's does not.
TEST(NewZealandCalendars, DollarDepositsSettleOnWellingtonDays) {
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market nzd("NZD", calendars);
    EXPECT_EQ(ymdOf(nzd.spot(dateOf({2024, 1, 22}))), (civil::Ymd{2024, 1, 23}));
    EXPECT_EQ(ymdOf(nzd.spot(dateOf({2024, 1, 29}))), (civil::Ymd{2024, 1, 29}));
}
}  // namespace
