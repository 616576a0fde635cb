// SEST against the Swedish bank holidays: the public holidays of the Act on public holidays
// (1989:253) with Midsummer Eve, Christmas Eve and New Year's Eve, as Swedish trading calendars
// list them (2019) and banks publish their closing days (2026), and the change of 2005, when
// the National Day replaced Whit Monday.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& stockholm() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("SEST");
    return calendar;
}

TEST(StockholmCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2019", 2019,
         {{2019, 1, 1}, {2019, 1, 6}, {2019, 4, 19}, {2019, 4, 22}, {2019, 5, 1}, {2019, 5, 30},
          {2019, 6, 6}, {2019, 6, 21}, {2019, 12, 24}, {2019, 12, 25}, {2019, 12, 26},
          {2019, 12, 31}}},
        {"2024", 2024,
         {{2024, 1, 1}, {2024, 1, 6}, {2024, 3, 29}, {2024, 4, 1}, {2024, 5, 1}, {2024, 5, 9},
          {2024, 6, 6}, {2024, 6, 21}, {2024, 12, 24}, {2024, 12, 25}, {2024, 12, 26},
          {2024, 12, 31}}},
        {"2025", 2025,
         {{2025, 1, 1}, {2025, 1, 6}, {2025, 4, 18}, {2025, 4, 21}, {2025, 5, 1}, {2025, 5, 29},
          {2025, 6, 6}, {2025, 6, 20}, {2025, 12, 24}, {2025, 12, 25}, {2025, 12, 26},
          {2025, 12, 31}}},
        {"2026", 2026,
         {{2026, 1, 1}, {2026, 1, 6}, {2026, 4, 3}, {2026, 4, 6}, {2026, 5, 1}, {2026, 5, 14},
          {2026, 6, 6}, {2026, 6, 19}, {2026, 12, 24}, {2026, 12, 25}, {2026, 12, 26},
          {2026, 12, 31}}},
        {"2004, the last Whit Monday", 2004,
         {{2004, 1, 1}, {2004, 1, 6}, {2004, 4, 9}, {2004, 4, 12}, {2004, 5, 1}, {2004, 5, 20},
          {2004, 5, 31}, {2004, 6, 25}, {2004, 12, 24}, {2004, 12, 25}, {2004, 12, 26},
          {2004, 12, 31}}},
        {"2005, the first National Day", 2005,
         {{2005, 1, 1}, {2005, 1, 6}, {2005, 3, 25}, {2005, 3, 28}, {2005, 5, 1}, {2005, 5, 5},
          {2005, 6, 6}, {2005, 6, 24}, {2005, 12, 24}, {2005, 12, 25}, {2005, 12, 26},
          {2005, 12, 31}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(stockholm(), y);
}

TEST(StockholmCalendar, NationalDayInPlaceOfWhitMonday) {
    // clang-format off
    expectDays(stockholm(), {
        {"6 June 2003, before the National Day", {2003, 6, 6}, false},
        {"Whit Monday 2003", {2003, 6, 9}, true},
        {"Whit Monday 2005, no longer", {2005, 5, 16}, false},
        {"Midsummer Eve on 19 June", {2009, 6, 19}, true},
        {"Midsummer Eve on 25 June", {2010, 6, 25}, true},
    });
    // clang-format on
}

}  // namespace
