// USGS against SIFMA's holiday recommendations for the US (full closes only; an early close
// is a trading day) and its press releases on Good Friday, national days of mourning and
// Hurricane Sandy.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& bonds() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("USGS");
    return calendar;
}

TEST(UsGovernmentSecuritiesCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2021: Good Friday an early close, Christmas on a Saturday", 2021,
         {{2021, 1, 1}, {2021, 1, 18}, {2021, 2, 15}, {2021, 5, 31}, {2021, 7, 5}, {2021, 9, 6},
          {2021, 10, 11}, {2021, 11, 11}, {2021, 11, 25}, {2021, 12, 24}}},
        {"2022: New Year on a Saturday, 31 December 2021 open", 2022,
         {{2022, 1, 1}, {2022, 1, 17}, {2022, 2, 21}, {2022, 4, 15}, {2022, 5, 30}, {2022, 6, 20}, {2022, 7, 4},
          {2022, 9, 5}, {2022, 10, 10}, {2022, 11, 11}, {2022, 11, 24}, {2022, 12, 26}}},
        {"2023: Good Friday an early close, Veterans Day on a Saturday", 2023,
         {{2023, 1, 2}, {2023, 1, 16}, {2023, 2, 20}, {2023, 5, 29}, {2023, 6, 19}, {2023, 7, 4},
          {2023, 9, 4}, {2023, 10, 9}, {2023, 11, 11}, {2023, 11, 23}, {2023, 12, 25}}},
        {"2024", 2024,
         {{2024, 1, 1}, {2024, 1, 15}, {2024, 2, 19}, {2024, 3, 29}, {2024, 5, 27}, {2024, 6, 19},
          {2024, 7, 4}, {2024, 9, 2}, {2024, 10, 14}, {2024, 11, 11}, {2024, 11, 28},
          {2024, 12, 25}}},
        {"2025: an early close on the national day of mourning", 2025,
         {{2025, 1, 1}, {2025, 1, 20}, {2025, 2, 17}, {2025, 4, 18}, {2025, 5, 26}, {2025, 6, 19},
          {2025, 7, 4}, {2025, 9, 1}, {2025, 10, 13}, {2025, 11, 11}, {2025, 11, 27},
          {2025, 12, 25}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(bonds(), y);
}

TEST(UsGovernmentSecuritiesCalendar, YearsOfForceAndOneOffs) {
    // clang-format off
    expectDays(bonds(), {
        {"Martin Luther King Day 1997, before the centre's first year", {1997, 1, 20}, false},
        {"Martin Luther King Day 1998, the first close", {1998, 1, 19}, true},
        {"11 September 2001", {2001, 9, 11}, true},
        {"12 September 2001", {2001, 9, 12}, true},
        {"the market reopened on 13 September 2001", {2001, 9, 13}, false},
        {"national day of mourning for President Reagan", {2004, 6, 11}, true},
        {"President Ford's day of mourning: an early close", {2007, 1, 2}, false},
        {"Good Friday 2010: an early close", {2010, 4, 2}, false},
        {"31 December 2010 open though New Year is a Saturday", {2010, 12, 31}, false},
        {"Good Friday 2011: a close", {2011, 4, 22}, true},
        {"Good Friday 2012: an early close", {2012, 4, 6}, false},
        {"Hurricane Sandy: an early close on the Monday", {2012, 10, 29}, false},
        {"Hurricane Sandy: a close on the Tuesday", {2012, 10, 30}, true},
        {"Good Friday 2015: an early close", {2015, 4, 3}, false},
        {"national day of mourning for President George H. W. Bush", {2018, 12, 5}, true},
        {"Independence Day 2020 on a Saturday: the Friday closed", {2020, 7, 3}, true},
        {"Juneteenth 2021, the Friday before the Saturday", {2021, 6, 18}, false},
        {"Good Friday 2026: an early close", {2026, 4, 3}, false},
    });
    // clang-format on
}

TEST(UsGovernmentSecuritiesCalendar, HorizonIsTheLastYearRecommended) {
    EXPECT_EQ(kelvarn::businessCentresOf("USGS").front().horizon, 2026);
}

}  // namespace
