// SGSI against the Ministry of Manpower's yearly lists of public holidays (mom.gov.sg, "Public
// holidays for <year>", as announced and revised), typed from the published lists, and the
// Holidays Act (Cap. 126) for the holidays of a fixed date.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& singapore() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("SGSI");
    return calendar;
}

TEST(SingaporeCalendar, ListedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2015: SG50 and Polling Day; National Day on a Sunday", 2015,
         {{2015, 1, 1}, {2015, 2, 19}, {2015, 2, 20}, {2015, 4, 3}, {2015, 5, 1}, {2015, 6, 1},
          {2015, 7, 17}, {2015, 8, 7}, {2015, 8, 9}, {2015, 8, 10}, {2015, 9, 11}, {2015, 9, 24},
          {2015, 11, 10}, {2015, 12, 25}}},
        {"2019: Vesak Day, Hari Raya Haji and Deepavali on Sundays", 2019,
         {{2019, 1, 1}, {2019, 2, 5}, {2019, 2, 6}, {2019, 4, 19}, {2019, 5, 1}, {2019, 5, 19},
          {2019, 5, 20}, {2019, 6, 5}, {2019, 8, 9}, {2019, 8, 11}, {2019, 8, 12}, {2019, 10, 27},
          {2019, 10, 28}, {2019, 12, 25}}},
        {"2023: Chinese New Year on a Sunday and a Monday, the Tuesday in lieu; Polling Day", 2023,
         {{2023, 1, 1}, {2023, 1, 2}, {2023, 1, 22}, {2023, 1, 23}, {2023, 1, 24}, {2023, 4, 7},
          {2023, 4, 22}, {2023, 5, 1}, {2023, 6, 2}, {2023, 6, 29}, {2023, 8, 9}, {2023, 9, 1},
          {2023, 11, 12}, {2023, 11, 13}, {2023, 12, 25}}},
        {"2025: Polling Day on a Saturday", 2025,
         {{2025, 1, 1}, {2025, 1, 29}, {2025, 1, 30}, {2025, 3, 31}, {2025, 4, 18}, {2025, 5, 1},
          {2025, 5, 3}, {2025, 5, 12}, {2025, 6, 7}, {2025, 8, 9}, {2025, 10, 20}, {2025, 12, 25}}},
        {"2026: Vesak Day, National Day and Deepavali on Sundays", 2026,
         {{2026, 1, 1}, {2026, 2, 17}, {2026, 2, 18}, {2026, 3, 21}, {2026, 4, 3}, {2026, 5, 1},
          {2026, 5, 27}, {2026, 5, 31}, {2026, 6, 1}, {2026, 8, 9}, {2026, 8, 10}, {2026, 11, 8},
          {2026, 11, 9}, {2026, 12, 25}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(singapore(), y);
}

TEST(SingaporeCalendar, SubstitutesRevisionsAndTheTablesEdges) {
    // clang-format off
    expectDays(singapore(), {
        {"no holidays before the first listed year", {2008, 12, 25}, false},
        {"2009: Deepavali moved from Sunday 15 November, no Monday in lieu", {2009, 11, 16}, false},
        {"2020: Hari Raya Puasa on a Sunday", {2020, 5, 25}, true},
        {"2020: Polling Day", {2020, 7, 10}, true},
        {"2022: Labour Day on a Sunday", {2022, 5, 2}, true},
        {"2022: Hari Raya Puasa as revised", {2022, 5, 3}, true},
        {"2023: Vesak Day as revised", {2023, 6, 2}, true},
        {"2027: New Year's Day", {2027, 1, 1}, true},
        {"2027: Chinese New Year not in the table", {2027, 2, 8}, false},
        {"2027: Good Friday not in the table", {2027, 3, 26}, false},
        {"2027: National Day", {2027, 8, 9}, true},
        {"2028: Labour Day", {2028, 5, 1}, true},
        {"2028: National Day", {2028, 8, 9}, true},
        {"2028: Christmas Day", {2028, 12, 25}, true},
        {"2033: Labour Day on a Sunday", {2033, 5, 2}, true},
        {"2033: Christmas on a Sunday", {2033, 12, 26}, true},
        {"2034: New Year's Day on a Sunday", {2034, 1, 2}, true},
        {"2037: National Day on a Sunday", {2037, 8, 10}, true},
    });
    // clang-format on
}

TEST(SingaporeCalendar, HorizonIsTheLastListedYear) {
    EXPECT_EQ(kelvarn::businessCentresOf("SGSI").front().horizon, 2026);
}

}  // namespace
