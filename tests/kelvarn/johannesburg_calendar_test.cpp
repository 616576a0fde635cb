// ZAJO against South Africa's public holidays as the Government lists them each year
// (gov.za), with the days declared under s 2A of the Public Holidays Act 1994 as the Presidency
// announced them.

#include <gtest/gtest.h>

#include "kelvarn/value_dates.h"
#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& johannesburg() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("ZAJO");
    return calendar;
}

TEST(JohannesburgCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2016: local elections, 27 December declared", 2016,
         {{2016, 1, 1}, {2016, 3, 21}, {2016, 3, 25}, {2016, 3, 28}, {2016, 4, 27}, {2016, 5, 1},
          {2016, 5, 2}, {2016, 6, 16}, {2016, 8, 3}, {2016, 8, 9}, {2016, 9, 24}, {2016, 12, 16},
          {2016, 12, 25}, {2016, 12, 26}, {2016, 12, 27}}},
        {"2022: a Saturday New Year stays, 27 December declared", 2022,
         {{2022, 1, 1}, {2022, 3, 21}, {2022, 4, 15}, {2022, 4, 18}, {2022, 4, 27}, {2022, 5, 1},
          {2022, 5, 2}, {2022, 6, 16}, {2022, 8, 9}, {2022, 9, 24}, {2022, 12, 16},
          {2022, 12, 25}, {2022, 12, 26}, {2022, 12, 27}}},
        {"2023: the Rugby World Cup holiday", 2023,
         {{2023, 1, 1}, {2023, 1, 2}, {2023, 3, 21}, {2023, 4, 7}, {2023, 4, 10}, {2023, 4, 27},
          {2023, 5, 1}, {2023, 6, 16}, {2023, 8, 9}, {2023, 9, 24}, {2023, 9, 25}, {2023, 12, 15},
          {2023, 12, 16}, {2023, 12, 25}, {2023, 12, 26}}},
        {"2024: general elections", 2024,
         {{2024, 1, 1}, {2024, 3, 21}, {2024, 3, 29}, {2024, 4, 1}, {2024, 4, 27}, {2024, 5, 1},
          {2024, 5, 29}, {2024, 6, 16}, {2024, 6, 17}, {2024, 8, 9}, {2024, 9, 24},
          {2024, 12, 16}, {2024, 12, 25}, {2024, 12, 26}}},
        {"2025", 2025,
         {{2025, 1, 1}, {2025, 3, 21}, {2025, 4, 18}, {2025, 4, 21}, {2025, 4, 27}, {2025, 4, 28},
          {2025, 5, 1}, {2025, 6, 16}, {2025, 8, 9}, {2025, 9, 24}, {2025, 12, 16},
          {2025, 12, 25}, {2025, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(johannesburg(), y);
}

TEST(JohannesburgCalendar, YearsOfForceAndDeclaredDays) {
    // clang-format off
    expectDays(johannesburg(), {
        {"21 March 1994, before the Act's holidays", {1994, 3, 21}, false},
        {"Human Rights Day 1995", {1995, 3, 21}, true},
        {"16 June 1994", {1994, 6, 16}, false},
        {"Youth Day 1995", {1995, 6, 16}, true},
        {"elections of 1999", {1999, 6, 2}, true},
        {"the change to 2000", {1999, 12, 31}, true},
        {"2 January 2000, declared and a Sunday", {2000, 1, 3}, true},
        {"given back for Human Rights Day on Good Friday", {2008, 5, 2}, true},
        {"Christmas 2005 on a Sunday: nothing declared", {2005, 12, 27}, false},
        {"Christmas 2011 on a Sunday: 27 December declared", {2011, 12, 27}, true},
        {"elections of 2019", {2019, 5, 8}, true},
        {"local elections of 2021", {2021, 11, 1}, true},
    });
    // clang-format on
}

TEST(JohannesburgCalendar, HorizonEndsBeforeTheUndeclaredElectionDay) {
    EXPECT_EQ(kelvarn::businessCentresOf("ZAJO").front().horizon, 2025);
}

// Rand deposits settle the same day, or on the next Johannesburg business day: from the Day of
// Goodwill 2022 to the Wednesday, past the declared 27 December.
TEST(JohannesburgCalendar, RandDepositsSettleOnJohannesburgDays) {
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market zar("ZAR", calendars);
    EXPECT_EQ(ymdOf(zar.spot(dateOf({2022, 12, 26}))), (civil::Ymd{2022, 12, 28}));
}
}  // namespace
