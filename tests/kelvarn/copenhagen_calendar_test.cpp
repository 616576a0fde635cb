// DKCO against the Danish bank closing days: the Danish Bankers Association's list of 2006,
// Danmarks Nationalbank's lists of 2016, 2026 and 2027, and the abolition of Great Prayer Day
// from 2024.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& copenhagen() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("DKCO");
    return calendar;
}

TEST(CopenhagenCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2006, Danish Bankers Association: no Friday after Ascension", 2006,
         {{2006, 1, 1}, {2006, 4, 13}, {2006, 4, 14}, {2006, 4, 17}, {2006, 5, 12}, {2006, 5, 25},
          {2006, 6, 5}, {2006, 12, 24}, {2006, 12, 25}, {2006, 12, 26}, {2006, 12, 31}}},
        {"2016, Nationalbanken", 2016,
         {{2016, 1, 1}, {2016, 3, 24}, {2016, 3, 25}, {2016, 3, 28}, {2016, 4, 22}, {2016, 5, 5},
          {2016, 5, 6}, {2016, 5, 16}, {2016, 12, 26}}},
        {"2023, the last Great Prayer Day", 2023,
         {{2023, 1, 1}, {2023, 4, 6}, {2023, 4, 7}, {2023, 4, 10}, {2023, 5, 5}, {2023, 5, 18},
          {2023, 5, 19}, {2023, 5, 29}, {2023, 6, 5}, {2023, 12, 24}, {2023, 12, 25},
          {2023, 12, 26}, {2023, 12, 31}}},
        {"2024, without Great Prayer Day", 2024,
         {{2024, 1, 1}, {2024, 3, 28}, {2024, 3, 29}, {2024, 4, 1}, {2024, 5, 9}, {2024, 5, 10},
          {2024, 5, 20}, {2024, 6, 5}, {2024, 12, 24}, {2024, 12, 25}, {2024, 12, 26},
          {2024, 12, 31}}},
        {"2026, Nationalbanken", 2026,
         {{2026, 1, 1}, {2026, 4, 2}, {2026, 4, 3}, {2026, 4, 6}, {2026, 5, 14}, {2026, 5, 15},
          {2026, 5, 25}, {2026, 6, 5}, {2026, 12, 24}, {2026, 12, 25}, {2026, 12, 26},
          {2026, 12, 31}}},
        {"2027, Nationalbanken", 2027,
         {{2027, 1, 1}, {2027, 3, 25}, {2027, 3, 26}, {2027, 3, 29}, {2027, 5, 6}, {2027, 5, 7},
          {2027, 5, 17}, {2027, 6, 5}, {2027, 12, 24}, {2027, 12, 31}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(copenhagen(), y);
}

TEST(CopenhagenCalendar, RulesYearsOfForce) {
    // clang-format off
    expectDays(copenhagen(), {
        {"Friday after Ascension 2008", {2008, 5, 2}, false},
        {"Friday after Ascension 2009", {2009, 5, 22}, true},
        {"New Year's Eve 2002", {2002, 12, 31}, false},
        {"New Year's Eve 2003", {2003, 12, 31}, true},
        {"Great Prayer Day 1970", {1970, 4, 24}, true},
        {"the fourth Friday after Easter 2025", {2025, 5, 16}, false},
    });
    // clang-format on
}

}  // namespace
