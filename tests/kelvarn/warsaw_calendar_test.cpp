// PLWA against the days off work of the Act of 18 January 1951 as amended: the lists of 2018
// (with 12 November), 2024 and 2025 (the first Christmas Eve off), and the edges of the changes
// of 1989, 1990 and 2011.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& warsaw() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("PLWA");
    return calendar;
}

TEST(WarsawCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2018, the centenary of independence", 2018,
         {{2018, 1, 1}, {2018, 1, 6}, {2018, 4, 1}, {2018, 4, 2}, {2018, 5, 1}, {2018, 5, 3},
          {2018, 5, 20}, {2018, 5, 31}, {2018, 8, 15}, {2018, 11, 1}, {2018, 11, 11},
          {2018, 11, 12}, {2018, 12, 25}, {2018, 12, 26}}},
        {"2024, Christmas Eve not yet off", 2024,
         {{2024, 1, 1}, {2024, 1, 6}, {2024, 3, 31}, {2024, 4, 1}, {2024, 5, 1}, {2024, 5, 3},
          {2024, 5, 19}, {2024, 5, 30}, {2024, 8, 15}, {2024, 11, 1}, {2024, 11, 11},
          {2024, 12, 25}, {2024, 12, 26}}},
        {"2025, the first Christmas Eve off", 2025,
         {{2025, 1, 1}, {2025, 1, 6}, {2025, 4, 20}, {2025, 4, 21}, {2025, 5, 1}, {2025, 5, 3},
          {2025, 6, 8}, {2025, 6, 19}, {2025, 8, 15}, {2025, 11, 1}, {2025, 11, 11},
          {2025, 12, 24}, {2025, 12, 25}, {2025, 12, 26}}},
        {"1988, before the changes of 1989 and 1990", 1988,
         {{1988, 1, 1}, {1988, 4, 3}, {1988, 4, 4}, {1988, 5, 1}, {1988, 6, 2}, {1988, 7, 22},
          {1988, 11, 1}, {1988, 12, 25}, {1988, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(warsaw(), y);
}

TEST(WarsawCalendar, RulesYearsOfForce) {
    // clang-format off
    expectDays(warsaw(), {
        {"15 August 1988", {1988, 8, 15}, false},
        {"15 August 1989, restored", {1989, 8, 15}, true},
        {"22 July 1988", {1988, 7, 22}, true},
        {"22 July 1991, abolished", {1991, 7, 22}, false},
        {"3 May 1989", {1989, 5, 3}, false},
        {"3 May 1990, restored", {1990, 5, 3}, true},
        {"11 November 1988", {1988, 11, 11}, false},
        {"11 November 1991", {1991, 11, 11}, true},
        {"Epiphany 2010", {2010, 1, 6}, false},
        {"Epiphany 2011, restored", {2011, 1, 6}, true},
        {"Christmas Eve 2024", {2024, 12, 24}, false},
        {"Christmas Eve 2025", {2025, 12, 24}, true},
        {"12 November 2019", {2019, 11, 12}, false},
    });
    // clang-format on
}

}  // namespace
