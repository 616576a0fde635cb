// CNBE against the State Council's yearly notices on the arrangement of holidays, typed from the
// notices' text: the closed periods of a year, weekend days included as published (the
// adjusted working days on weekends stay closed, as every weekend does).

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& beijing() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("CNBE");
    return calendar;
}

TEST(BeijingCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2019, with Labour Day lengthened in March", 2019,
         {{2019, 1, 1}, {2019, 2, 4}, {2019, 2, 5}, {2019, 2, 6}, {2019, 2, 7}, {2019, 2, 8},
          {2019, 2, 9}, {2019, 2, 10}, {2019, 4, 5}, {2019, 4, 6}, {2019, 4, 7}, {2019, 5, 1},
          {2019, 5, 2}, {2019, 5, 3}, {2019, 5, 4}, {2019, 6, 7}, {2019, 6, 8}, {2019, 6, 9},
          {2019, 9, 13}, {2019, 9, 14}, {2019, 9, 15}, {2019, 10, 1}, {2019, 10, 2},
          {2019, 10, 3}, {2019, 10, 4}, {2019, 10, 5}, {2019, 10, 6}, {2019, 10, 7}}},
        {"2020, Spring Festival lengthened to 2 February", 2020,
         {{2020, 1, 1}, {2020, 1, 24}, {2020, 1, 25}, {2020, 1, 26}, {2020, 1, 27}, {2020, 1, 28},
          {2020, 1, 29}, {2020, 1, 30}, {2020, 1, 31}, {2020, 2, 1}, {2020, 2, 2}, {2020, 4, 4},
          {2020, 4, 5}, {2020, 4, 6}, {2020, 5, 1}, {2020, 5, 2}, {2020, 5, 3}, {2020, 5, 4},
          {2020, 5, 5}, {2020, 6, 25}, {2020, 6, 26}, {2020, 6, 27}, {2020, 10, 1}, {2020, 10, 2},
          {2020, 10, 3}, {2020, 10, 4}, {2020, 10, 5}, {2020, 10, 6}, {2020, 10, 7},
          {2020, 10, 8}}},
        {"2023, New Year from 31 December 2022", 2023,
         {{2023, 1, 1}, {2023, 1, 2}, {2023, 1, 21}, {2023, 1, 22}, {2023, 1, 23}, {2023, 1, 24},
          {2023, 1, 25}, {2023, 1, 26}, {2023, 1, 27}, {2023, 4, 5}, {2023, 4, 29}, {2023, 4, 30},
          {2023, 5, 1}, {2023, 5, 2}, {2023, 5, 3}, {2023, 6, 22}, {2023, 6, 23}, {2023, 6, 24},
          {2023, 9, 29}, {2023, 9, 30}, {2023, 10, 1}, {2023, 10, 2}, {2023, 10, 3},
          {2023, 10, 4}, {2023, 10, 5}, {2023, 10, 6}, {2023, 12, 30}, {2023, 12, 31}}},
        {"2025, Spring Festival's eve and 2 May added", 2025,
         {{2025, 1, 1}, {2025, 1, 28}, {2025, 1, 29}, {2025, 1, 30}, {2025, 1, 31}, {2025, 2, 1},
          {2025, 2, 2}, {2025, 2, 3}, {2025, 2, 4}, {2025, 4, 4}, {2025, 4, 5}, {2025, 4, 6},
          {2025, 5, 1}, {2025, 5, 2}, {2025, 5, 3}, {2025, 5, 4}, {2025, 5, 5}, {2025, 5, 31},
          {2025, 6, 1}, {2025, 6, 2}, {2025, 10, 1}, {2025, 10, 2}, {2025, 10, 3}, {2025, 10, 4},
          {2025, 10, 5}, {2025, 10, 6}, {2025, 10, 7}, {2025, 10, 8}}},
        {"2026, notice of 4 November 2025", 2026,
         {{2026, 1, 1}, {2026, 1, 2}, {2026, 1, 3}, {2026, 2, 15}, {2026, 2, 16}, {2026, 2, 17},
          {2026, 2, 18}, {2026, 2, 19}, {2026, 2, 20}, {2026, 2, 21}, {2026, 2, 22},
          {2026, 2, 23}, {2026, 4, 4}, {2026, 4, 5}, {2026, 4, 6}, {2026, 5, 1}, {2026, 5, 2},
          {2026, 5, 3}, {2026, 5, 4}, {2026, 5, 5}, {2026, 6, 19}, {2026, 6, 20}, {2026, 6, 21},
          {2026, 9, 25}, {2026, 9, 26}, {2026, 9, 27}, {2026, 10, 1}, {2026, 10, 2},
          {2026, 10, 3}, {2026, 10, 4}, {2026, 10, 5}, {2026, 10, 6}, {2026, 10, 7}}},
        {"2027, the last year published", 2027,
         {{2027, 1, 1}, {2027, 1, 2}, {2027, 1, 3}, {2027, 2, 5}, {2027, 2, 6}, {2027, 2, 7},
          {2027, 2, 8}, {2027, 2, 9}, {2027, 2, 10}, {2027, 2, 11}, {2027, 2, 12},
          {2027, 2, 13}, {2027, 4, 3}, {2027, 4, 4}, {2027, 4, 5}, {2027, 5, 1}, {2027, 5, 2},
          {2027, 5, 3}, {2027, 5, 4}, {2027, 5, 5}, {2027, 6, 9}, {2027, 9, 15}, {2027, 10, 1},
          {2027, 10, 2}, {2027, 10, 3}, {2027, 10, 4}, {2027, 10, 5}, {2027, 10, 6},
          {2027, 10, 7}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(beijing(), y);
}

// The amendments of the Measures and the one-off holiday, and the years after the last notice,
// which keep only the days the Measures fix by date.
TEST(BeijingCalendar, AmendmentsOneOffsAndTheYearsAfterTheNotices) {
    // clang-format off
    expectDays(beijing(), {
        {"Spring Festival 2006, a golden week", {2006, 2, 3}, true},
        {"Labour Day 2007, a golden week", {2007, 5, 7}, true},
        {"Monday after Labour Day 2008, the week cut to a day", {2008, 5, 5}, false},
        {"first Qingming holiday", {2008, 4, 4}, true},
        {"31 December 2007, in the 2008 notice", {2007, 12, 31}, true},
        {"Spring Festival's eve 2014, no longer a holiday", {2014, 1, 30}, false},
        {"Spring Festival 2014 from its first day", {2014, 1, 31}, true},
        {"70th anniversary of the victory", {2015, 9, 3}, true},
        {"its adjusted rest day", {2015, 9, 4}, true},
        {"31 December 2019, outside both notices", {2019, 12, 31}, false},
        {"4 October 2028, no notice yet", {2028, 10, 4}, false},
        {"New Year 2030 by the Measures", {2030, 1, 1}, true},
        {"2 January 2030", {2030, 1, 2}, false},
        {"Labour Day 2028", {2028, 5, 1}, true},
        {"2 May 2028, by the 2024 amendment", {2028, 5, 2}, true},
        {"3 May 2028", {2028, 5, 3}, false},
        {"National Day 2028, third day", {2028, 10, 3}, true},
        {"National Day 2029, first day", {2029, 10, 1}, true},
    });
    // clang-format on
}

TEST(BeijingCalendar, HorizonIsTheLastNoticePublished) {
    EXPECT_EQ(kelvarn::businessCentresOf("CNBE").front().horizon, 2027);
}

// Saturday 14 February 2026 is a working day by the notice; the calendar keeps every weekend
// closed, so a date on it rolls past the Spring Festival to Tuesday 24 February.
TEST(BeijingCalendar, AdjustedWorkingDayOnAWeekendStaysClosed) {
    kelvarn::KVDate date = dateOf({2026, 2, 14});
    kelvarn::Following().adjust(date, beijing());
    EXPECT_EQ(ymdOf(date), (civil::Ymd{2026, 2, 24}));
}

}  // namespace
