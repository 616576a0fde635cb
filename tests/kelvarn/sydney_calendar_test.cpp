// AUSY against the public holidays of New South Wales as the NSW Government lists them
// (industrialrelations.nsw.gov.au, "Holidays for NSW under the Public Holidays Act 2010", with
// the Bank Holiday for banks and financial institutions), and the Act's rules for the edges.

#include <gtest/gtest.h>

#include "kelvarn/value_dates.h"
#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& sydney() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("AUSY");
    return calendar;
}

TEST(SydneyCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2019: Australia Day on a Saturday, kept on the Monday", 2019,
         {{2019, 1, 1}, {2019, 1, 28}, {2019, 4, 19}, {2019, 4, 22}, {2019, 4, 25}, {2019, 6, 10},
          {2019, 8, 5}, {2019, 10, 7}, {2019, 12, 25}, {2019, 12, 26}}},
        {"2020: Anzac Day on a Saturday, Boxing Day too", 2020,
         {{2020, 1, 1}, {2020, 1, 27}, {2020, 4, 10}, {2020, 4, 13}, {2020, 4, 25}, {2020, 6, 8},
          {2020, 8, 3}, {2020, 10, 5}, {2020, 12, 25}, {2020, 12, 26}, {2020, 12, 28}}},
        {"2021: Anzac Day on a Sunday, Christmas on a Saturday", 2021,
         {{2021, 1, 1}, {2021, 1, 26}, {2021, 4, 2}, {2021, 4, 5}, {2021, 4, 25}, {2021, 6, 14},
          {2021, 8, 2}, {2021, 10, 4}, {2021, 12, 25}, {2021, 12, 26}, {2021, 12, 27},
          {2021, 12, 28}}},
        {"2022: the National Day of Mourning, Christmas on a Sunday", 2022,
         {{2022, 1, 1}, {2022, 1, 3}, {2022, 1, 26}, {2022, 4, 15}, {2022, 4, 18}, {2022, 4, 25},
          {2022, 6, 13}, {2022, 8, 1}, {2022, 9, 22}, {2022, 10, 3}, {2022, 12, 25},
          {2022, 12, 26}, {2022, 12, 27}}},
        {"2023: New Year's Day on a Sunday, the first King's Birthday", 2023,
         {{2023, 1, 1}, {2023, 1, 2}, {2023, 1, 26}, {2023, 4, 7}, {2023, 4, 10}, {2023, 4, 25},
          {2023, 6, 12}, {2023, 8, 7}, {2023, 10, 2}, {2023, 12, 25}, {2023, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(sydney(), y);
}

TEST(SydneyCalendar, YearsOfForceAndOneOffs) {
    // clang-format off
    expectDays(sydney(), {
        {"Good Friday 1993, before the centre's first year", {1993, 4, 9}, false},
        {"Australia Day 1994, its first year on 26 January", {1994, 1, 26}, true},
        {"New Year 2000 on a Saturday", {2000, 1, 3}, true},
        {"Christmas 2004 on a Saturday", {2004, 12, 27}, true},
        {"Boxing Day 2004 on a Sunday", {2004, 12, 28}, true},
        {"Anzac Day 2021 on a Sunday: no Monday holiday", {2021, 4, 26}, false},
        {"22 September a year on", {2023, 9, 22}, false},
    });
    // clang-format on
}

// Australian dollar deposits settle the same day, or on the next Sydney business day.
TEST(SydneyCalendar, DollarDepositsSettleOnSydneyDays) {
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market aud("AUD", calendars);
    EXPECT_EQ(ymdOf(aud.spot(dateOf({2022, 9, 21}))), (civil::Ymd{2022, 9, 21}));
    EXPECT_EQ(ymdOf(aud.spot(dateOf({2022, 9, 22}))), (civil::Ymd{2022, 9, 23}));
}
}  // namespace
