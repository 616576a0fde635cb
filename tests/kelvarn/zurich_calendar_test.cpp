// CHZU against the Swiss bank holidays of Zurich as the Swiss Bankers Association lists them,
// with the Swiss National Day from 1994.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& zurich() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("CHZU");
    return calendar;
}

TEST(ZurichCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2023", 2023,
         {{2023, 1, 1}, {2023, 1, 2}, {2023, 4, 7}, {2023, 4, 10}, {2023, 5, 1}, {2023, 5, 18},
          {2023, 5, 29}, {2023, 8, 1}, {2023, 12, 25}, {2023, 12, 26}}},
        {"2024", 2024,
         {{2024, 1, 1}, {2024, 1, 2}, {2024, 3, 29}, {2024, 4, 1}, {2024, 5, 1}, {2024, 5, 9},
          {2024, 5, 20}, {2024, 8, 1}, {2024, 12, 25}, {2024, 12, 26}}},
        {"2025", 2025,
         {{2025, 1, 1}, {2025, 1, 2}, {2025, 4, 18}, {2025, 4, 21}, {2025, 5, 1}, {2025, 5, 29},
          {2025, 6, 9}, {2025, 8, 1}, {2025, 12, 25}, {2025, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(zurich(), y);
}

TEST(ZurichCalendar, NationalDayFrom1994) {
    // clang-format off
    expectDays(zurich(), {
        {"1 August 1990", {1990, 8, 1}, false},
        {"1 August 1994", {1994, 8, 1}, true},
        {"Berchtold's Day 1970", {1970, 1, 2}, true},
    });
    // clang-format on
}

}  // namespace
