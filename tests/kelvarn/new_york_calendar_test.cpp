// USNY against the Federal Reserve's holiday schedules (the Reserve Banks' published lists of
// 2021, 2022, 2025 to 2027) and the federal holiday laws for the rules' first years.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& newYork() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("USNY");
    return calendar;
}

TEST(NewYorkCalendar, PublishedYears) {
    // Saturday holidays are listed but not observed: the Reserve Banks open on the Friday.
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2021: Independence Day on a Sunday, Christmas on a Saturday", 2021,
         {{2021, 1, 1}, {2021, 1, 18}, {2021, 2, 15}, {2021, 5, 31}, {2021, 7, 5}, {2021, 9, 6},
          {2021, 10, 11}, {2021, 11, 11}, {2021, 11, 25}, {2021, 12, 25}}},
        {"2022: first Juneteenth, on a Sunday", 2022,
         {{2022, 1, 1}, {2022, 1, 17}, {2022, 2, 21}, {2022, 5, 30}, {2022, 6, 20}, {2022, 7, 4},
          {2022, 9, 5}, {2022, 10, 10}, {2022, 11, 11}, {2022, 11, 24}, {2022, 12, 26}}},
        {"2025: open on the national day of mourning of 9 January", 2025,
         {{2025, 1, 1}, {2025, 1, 20}, {2025, 2, 17}, {2025, 5, 26}, {2025, 6, 19}, {2025, 7, 4},
          {2025, 9, 1}, {2025, 10, 13}, {2025, 11, 11}, {2025, 11, 27}, {2025, 12, 25}}},
        {"2026: Independence Day on a Saturday", 2026,
         {{2026, 1, 1}, {2026, 1, 19}, {2026, 2, 16}, {2026, 5, 25}, {2026, 6, 19}, {2026, 7, 4},
          {2026, 9, 7}, {2026, 10, 12}, {2026, 11, 11}, {2026, 11, 26}, {2026, 12, 25}}},
        {"2027", 2027,
         {{2027, 1, 1}, {2027, 1, 18}, {2027, 2, 15}, {2027, 5, 31}, {2027, 6, 19}, {2027, 7, 5},
          {2027, 9, 6}, {2027, 10, 11}, {2027, 11, 11}, {2027, 11, 25}, {2027, 12, 25}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(newYork(), y);
}

TEST(NewYorkCalendar, RulesYearsOfForce) {
    // clang-format off
    expectDays(newYork(), {
        {"Washington's Birthday 1970 on a Sunday", {1970, 2, 23}, true},
        {"third Monday of February 1970", {1970, 2, 16}, false},
        {"Washington's Birthday 1971, third Monday", {1971, 2, 15}, true},
        {"22 February 1971", {1971, 2, 22}, false},
        {"Memorial Day 1970 on a Saturday: open on the Friday", {1970, 5, 29}, false},
        {"Memorial Day 1971, last Monday", {1971, 5, 31}, true},
        {"Columbus Day 1971, second Monday", {1971, 10, 11}, true},
        {"12 October 1971", {1971, 10, 12}, false},
        {"Veterans Day 1970 on 11 November", {1970, 11, 11}, true},
        {"Veterans Day 1971, fourth Monday of October", {1971, 10, 25}, true},
        {"11 November 1971", {1971, 11, 11}, false},
        {"Veterans Day 1977, fourth Monday of October", {1977, 10, 24}, true},
        {"fourth Monday of October 1978", {1978, 10, 23}, false},
        {"Veterans Day 1979 on a Sunday", {1979, 11, 12}, true},
        {"third Monday of January 1985", {1985, 1, 21}, false},
        {"first Martin Luther King Day", {1986, 1, 20}, true},
        {"Juneteenth 2021, Friday before a Saturday holiday", {2021, 6, 18}, false},
        {"Juneteenth 2023", {2023, 6, 19}, true},
        {"New Year 2022 on a Saturday: open on the Friday", {2021, 12, 31}, false},
    });
    // clang-format on
}

}  // namespace
