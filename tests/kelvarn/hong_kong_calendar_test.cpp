// HKHK against the lists of general holidays the Hong Kong Government gazettes each year
// (gov.hk, "General holidays for <year>"), typed from the published lists, and the Schedule
// of the General Holidays Ordinance (Cap. 149) for the days it fixes by date.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& hongKong() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("HKHK");
    return calendar;
}

TEST(HongKongCalendar, GazettedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2010: the eve for a Sunday Lunar New Year's Day; Ching Ming on Easter Monday", 2010,
         {{2010, 1, 1}, {2010, 2, 13}, {2010, 2, 15}, {2010, 2, 16}, {2010, 4, 2}, {2010, 4, 3},
          {2010, 4, 5}, {2010, 4, 6}, {2010, 5, 1}, {2010, 5, 21}, {2010, 6, 16}, {2010, 7, 1},
          {2010, 9, 23}, {2010, 10, 1}, {2010, 10, 16}, {2010, 12, 25}, {2010, 12, 27}}},
        {"2013: Lunar New Year's Day on a Sunday, the fourth day in its place", 2013,
         {{2013, 1, 1}, {2013, 2, 11}, {2013, 2, 12}, {2013, 2, 13}, {2013, 3, 29}, {2013, 3, 30},
          {2013, 4, 1}, {2013, 4, 4}, {2013, 5, 1}, {2013, 5, 17}, {2013, 6, 12}, {2013, 7, 1},
          {2013, 9, 20}, {2013, 10, 1}, {2013, 10, 14}, {2013, 12, 25}, {2013, 12, 26}}},
        {"2019: the Buddha's Birthday on a Sunday", 2019,
         {{2019, 1, 1}, {2019, 2, 5}, {2019, 2, 6}, {2019, 2, 7}, {2019, 4, 5}, {2019, 4, 19},
          {2019, 4, 20}, {2019, 4, 22}, {2019, 5, 1}, {2019, 5, 13}, {2019, 6, 7}, {2019, 7, 1},
          {2019, 9, 14}, {2019, 10, 1}, {2019, 10, 7}, {2019, 12, 25}, {2019, 12, 26}}},
        {"2023: 1 January, Lunar New Year's Day and National Day on Sundays", 2023,
         {{2023, 1, 2}, {2023, 1, 23}, {2023, 1, 24}, {2023, 1, 25}, {2023, 4, 5}, {2023, 4, 7},
          {2023, 4, 8}, {2023, 4, 10}, {2023, 5, 1}, {2023, 5, 26}, {2023, 6, 22}, {2023, 7, 1},
          {2023, 9, 30}, {2023, 10, 2}, {2023, 10, 23}, {2023, 12, 25}, {2023, 12, 26}}},
        {"2025", 2025,
         {{2025, 1, 1}, {2025, 1, 29}, {2025, 1, 30}, {2025, 1, 31}, {2025, 4, 4}, {2025, 4, 18},
          {2025, 4, 19}, {2025, 4, 21}, {2025, 5, 1}, {2025, 5, 5}, {2025, 5, 31}, {2025, 7, 1},
          {2025, 10, 1}, {2025, 10, 7}, {2025, 10, 29}, {2025, 12, 25}, {2025, 12, 26}}},
        {"2026: Ching Ming on Easter Sunday", 2026,
         {{2026, 1, 1}, {2026, 2, 17}, {2026, 2, 18}, {2026, 2, 19}, {2026, 4, 3}, {2026, 4, 4},
          {2026, 4, 6}, {2026, 4, 7}, {2026, 5, 1}, {2026, 5, 25}, {2026, 6, 19}, {2026, 7, 1},
          {2026, 9, 26}, {2026, 10, 1}, {2026, 10, 19}, {2026, 12, 25}, {2026, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(hongKong(), y);
}

TEST(HongKongCalendar, SundaySubstitutesAndTheTablesEdges) {
    // clang-format off
    expectDays(hongKong(), {
        {"no holidays before the first gazetted year", {1999, 12, 27}, false},
        {"2000: second day of Lunar New Year on a Sunday, its eve", {2000, 2, 4}, true},
        {"2003: second day of Lunar New Year on a Sunday, its eve", {2003, 1, 31}, true},
        {"2009: Mid-Autumn on a Saturday kept on itself, not the Monday", {2009, 10, 5}, false},
        {"2012: the day after Mid-Autumn on National Day", {2012, 10, 2}, true},
        {"2015: Ching Ming on Easter Sunday, the day after Easter Monday", {2015, 4, 7}, true},
        {"2017: National Day on a Sunday", {2017, 10, 2}, true},
        {"2022: the day after Mid-Autumn on a Sunday, the Monday", {2022, 9, 12}, true},
        {"2022: Christmas on a Sunday, the second weekday after it", {2022, 12, 27}, true},
        {"2027: third day of Lunar New Year on a Sunday, the fourth day", {2027, 2, 9}, true},
        {"2027: Chung Yeung", {2027, 10, 8}, true},
        {"2027: the first weekday after Christmas", {2027, 12, 27}, true},
        {"2028: Lunar New Year not yet gazetted", {2028, 1, 26}, false},
        {"2028: Good Friday not yet gazetted", {2028, 4, 14}, false},
        {"2028: Labour Day", {2028, 5, 1}, true},
        {"2028: Establishment Day on a Saturday, not moved", {2028, 7, 3}, false},
        {"2028: National Day on a Sunday", {2028, 10, 2}, true},
        {"2028: Christmas Day", {2028, 12, 25}, true},
        {"2028: the first weekday after Christmas", {2028, 12, 26}, true},
        {"2029: Establishment Day on a Sunday", {2029, 7, 2}, true},
        {"2033: Christmas on a Sunday, the first weekday after it", {2033, 12, 26}, true},
        {"2033: Christmas on a Sunday, the second weekday after it", {2033, 12, 27}, true},
        {"2034: 1 January on a Sunday", {2034, 1, 2}, true},
    });
    // clang-format on
}

TEST(HongKongCalendar, HorizonIsTheLastGazettedYear) {
    EXPECT_EQ(kelvarn::businessCentresOf("HKHK").front().horizon, 2027);
}

}  // namespace
