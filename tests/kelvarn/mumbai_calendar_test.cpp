// INMU against the Reserve Bank of India's holidays for Mumbai under the Negotiable Instruments
// Act (rbi.org.in), typed from the Bank's lists and its press releases moving a day for Mumbai
// alone. The lists name no Sunday; their Saturdays are written as listed.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& mumbai() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("INMU");
    return calendar;
}

TEST(MumbaiCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2019, with the Lok Sabha and Assembly polls", 2019,
         {{2019, 1, 26}, {2019, 2, 19}, {2019, 3, 4}, {2019, 3, 21}, {2019, 4, 1}, {2019, 4, 6},
          {2019, 4, 13}, {2019, 4, 17}, {2019, 4, 19}, {2019, 4, 29}, {2019, 5, 1}, {2019, 5, 18},
          {2019, 6, 5}, {2019, 8, 12}, {2019, 8, 15}, {2019, 8, 17}, {2019, 9, 2}, {2019, 9, 10},
          {2019, 10, 2}, {2019, 10, 8}, {2019, 10, 21}, {2019, 10, 28}, {2019, 11, 12},
          {2019, 12, 25}}},
        {"2023, Id-e-Milad moved to 29 September", 2023,
         {{2023, 1, 26}, {2023, 2, 18}, {2023, 3, 7}, {2023, 3, 22}, {2023, 3, 30}, {2023, 4, 1},
          {2023, 4, 4}, {2023, 4, 7}, {2023, 4, 14}, {2023, 4, 22}, {2023, 5, 1}, {2023, 5, 5},
          {2023, 6, 29}, {2023, 7, 29}, {2023, 8, 15}, {2023, 8, 16}, {2023, 9, 19},
          {2023, 9, 29}, {2023, 10, 2}, {2023, 10, 24}, {2023, 11, 14}, {2023, 11, 27},
          {2023, 12, 25}}},
        {"2024, Id-e-Milad moved to 18 September in Mumbai", 2024,
         {{2024, 1, 26}, {2024, 2, 19}, {2024, 3, 8}, {2024, 3, 25}, {2024, 3, 29}, {2024, 4, 1},
          {2024, 4, 9}, {2024, 4, 11}, {2024, 4, 17}, {2024, 5, 1}, {2024, 5, 20}, {2024, 5, 23},
          {2024, 6, 17}, {2024, 7, 17}, {2024, 8, 15}, {2024, 9, 7}, {2024, 9, 18},
          {2024, 10, 2}, {2024, 10, 12}, {2024, 11, 1}, {2024, 11, 2}, {2024, 11, 15},
          {2024, 11, 20}, {2024, 12, 25}}},
        {"2025, Id-e-Milad moved to 8 September in Mumbai", 2025,
         {{2025, 2, 19}, {2025, 2, 26}, {2025, 3, 14}, {2025, 3, 31}, {2025, 4, 1}, {2025, 4, 10},
          {2025, 4, 14}, {2025, 4, 18}, {2025, 5, 1}, {2025, 5, 12}, {2025, 6, 7}, {2025, 8, 15},
          {2025, 8, 27}, {2025, 9, 8}, {2025, 10, 2}, {2025, 10, 21}, {2025, 10, 22},
          {2025, 11, 5}, {2025, 12, 25}}},
        {"2026, the last year published", 2026,
         {{2026, 1, 15}, {2026, 1, 26}, {2026, 2, 19}, {2026, 3, 3}, {2026, 3, 19}, {2026, 3, 21},
          {2026, 3, 26}, {2026, 3, 31}, {2026, 4, 1}, {2026, 4, 3}, {2026, 4, 14}, {2026, 5, 1},
          {2026, 5, 28}, {2026, 6, 26}, {2026, 8, 15}, {2026, 8, 26}, {2026, 9, 14},
          {2026, 10, 2}, {2026, 10, 20}, {2026, 11, 10}, {2026, 11, 24}, {2026, 12, 25}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(mumbai(), y);
}

// After the last list only the national holidays, fixed by date, are known.
TEST(MumbaiCalendar, TheYearsAfterTheLists) {
    // clang-format off
    expectDays(mumbai(), {
        {"Republic Day 2027", {2027, 1, 26}, true},
        {"Monday after Independence Day 2027 on a Sunday", {2027, 8, 16}, false},
        {"Independence Day 2028", {2028, 8, 15}, true},
        {"Gandhi Jayanti 2028", {2028, 10, 2}, true},
        {"Christmas 2028, no list yet", {2028, 12, 25}, false},
        {"1 May 2028, no list yet", {2028, 5, 1}, false},
    });
    // clang-format on
}

TEST(MumbaiCalendar, HorizonIsTheLastListPublished) {
    EXPECT_EQ(kelvarn::businessCentresOf("INMU").front().horizon, 2026);
}

}  // namespace
