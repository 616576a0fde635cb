// CATO against the Canadian bank holidays as Toronto keeps them: the Bank of Canada's holiday
// list of 2017, CDS's holiday processing schedules of 2022 and 2023 (Canadian settlement
// closed), National Bank of Canada's bank holiday calendar of 2024 (its Ontario days), and the
// days of 2025 as the Bills of Exchange Act and Ontario's Family Day and Civic Holiday fix them.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& toronto() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("CATO");
    return calendar;
}

TEST(TorontoCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2017, Bank of Canada: Saturday and Sunday holidays on the Monday", 2017,
         {{2017, 1, 2}, {2017, 2, 20}, {2017, 4, 14}, {2017, 5, 22}, {2017, 7, 3}, {2017, 8, 7},
          {2017, 9, 4}, {2017, 10, 9}, {2017, 11, 13}, {2017, 12, 25}, {2017, 12, 26}}},
        {"2022, Christmas on a Sunday", 2022,
         {{2022, 1, 3}, {2022, 2, 21}, {2022, 4, 15}, {2022, 5, 23}, {2022, 7, 1}, {2022, 8, 1},
          {2022, 9, 5}, {2022, 9, 30}, {2022, 10, 10}, {2022, 11, 11}, {2022, 12, 26},
          {2022, 12, 27}}},
        {"2023, three holidays on a Saturday", 2023,
         {{2023, 1, 2}, {2023, 2, 20}, {2023, 4, 7}, {2023, 5, 22}, {2023, 7, 3}, {2023, 8, 7},
          {2023, 9, 4}, {2023, 10, 2}, {2023, 10, 9}, {2023, 11, 13}, {2023, 12, 25},
          {2023, 12, 26}}},
        {"2024", 2024,
         {{2024, 1, 1}, {2024, 2, 19}, {2024, 3, 29}, {2024, 5, 20}, {2024, 7, 1}, {2024, 8, 5},
          {2024, 9, 2}, {2024, 9, 30}, {2024, 10, 14}, {2024, 11, 11}, {2024, 12, 25},
          {2024, 12, 26}}},
        {"2025", 2025,
         {{2025, 1, 1}, {2025, 2, 17}, {2025, 4, 18}, {2025, 5, 19}, {2025, 7, 1}, {2025, 8, 4},
          {2025, 9, 1}, {2025, 9, 30}, {2025, 10, 13}, {2025, 11, 11}, {2025, 12, 25},
          {2025, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(toronto(), y);
}

TEST(TorontoCalendar, RulesYearsOfForceAndDaysThatStayedOpen) {
    // clang-format off
    expectDays(toronto(), {
        {"third Monday of February 2007, before Family Day", {2007, 2, 19}, false},
        {"first Family Day", {2008, 2, 18}, true},
        {"30 September 2020, before the Truth and Reconciliation day", {2020, 9, 30}, false},
        {"first National Day for Truth and Reconciliation", {2021, 9, 30}, true},
        {"Queen's funeral: Payments Canada and the banks open", {2022, 9, 19}, false},
        {"Easter Monday", {2024, 4, 1}, false},
        {"Boxing Day 2020 on a Saturday", {2020, 12, 28}, true},
        {"Christmas 2021 on a Saturday", {2021, 12, 27}, true},
        {"Boxing Day 2021 on a Sunday", {2021, 12, 28}, true},
        {"Canada Day 2018 on a Sunday", {2018, 7, 2}, true},
        {"Victoria Day on 24 May", {2021, 5, 24}, true},
        {"the Monday after 24 May", {2021, 5, 31}, false},
    });
    // clang-format on
}

}  // namespace
