// NOOS against Norges Bank's lists of the days its settlement system (NBO) is closed: those of
// 2017 and 2019 as published, and 2024 and 2025 from the same holidays.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& oslo() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("NOOS");
    return calendar;
}

TEST(OsloCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2017, Norges Bank", 2017,
         {{2017, 1, 1}, {2017, 4, 13}, {2017, 4, 14}, {2017, 4, 17}, {2017, 5, 1}, {2017, 5, 17},
          {2017, 5, 25}, {2017, 6, 5}, {2017, 12, 24}, {2017, 12, 25}, {2017, 12, 26}}},
        {"2019, Norges Bank: New Year's Eve is a settlement day", 2019,
         {{2019, 1, 1}, {2019, 4, 18}, {2019, 4, 19}, {2019, 4, 22}, {2019, 5, 1}, {2019, 5, 17},
          {2019, 5, 30}, {2019, 6, 10}, {2019, 12, 24}, {2019, 12, 25}, {2019, 12, 26}}},
        {"2024", 2024,
         {{2024, 1, 1}, {2024, 3, 28}, {2024, 3, 29}, {2024, 4, 1}, {2024, 5, 1}, {2024, 5, 9},
          {2024, 5, 17}, {2024, 5, 20}, {2024, 12, 24}, {2024, 12, 25}, {2024, 12, 26}}},
        {"2025, 17 May on a Saturday", 2025,
         {{2025, 1, 1}, {2025, 4, 17}, {2025, 4, 18}, {2025, 4, 21}, {2025, 5, 1}, {2025, 5, 17},
          {2025, 5, 29}, {2025, 6, 9}, {2025, 12, 24}, {2025, 12, 25}, {2025, 12, 26}}},
        {"1970", 1970,
         {{1970, 1, 1}, {1970, 3, 26}, {1970, 3, 27}, {1970, 3, 30}, {1970, 5, 1}, {1970, 5, 7},
          {1970, 5, 17}, {1970, 5, 18}, {1970, 12, 24}, {1970, 12, 25}, {1970, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(oslo(), y);
}

TEST(OsloCalendar, WeekendHolidaysAreNotMoved) {
    // clang-format off
    expectDays(oslo(), {
        {"Monday after 17 May 2025, a Saturday", {2025, 5, 19}, false},
        {"Monday after Christmas Eve 2017, a Sunday", {2017, 12, 27}, false},
    });
    // clang-format on
}

}  // namespace
