// EUTA against the ECB's TARGET closing days: the calendar of 1999 (press release of
// 3 September 1998, with 31 December 1999 added on 31 March 1999), the annual calendars of 2000
// and 2001, and the long-term calendar from 2002 (press release of 14 December 2000).

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& target() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("EUTA");
    return calendar;
}

TEST(TargetCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"1999: New Year, Christmas and the change to 2000", 1999,
         {{1999, 1, 1}, {1999, 12, 25}, {1999, 12, 31}}},
        {"2000", 2000,
         {{2000, 1, 1}, {2000, 4, 21}, {2000, 4, 24}, {2000, 5, 1}, {2000, 12, 25},
          {2000, 12, 26}}},
        {"2001, with the eve of the euro cash changeover", 2001,
         {{2001, 1, 1}, {2001, 4, 13}, {2001, 4, 16}, {2001, 5, 1}, {2001, 12, 25},
          {2001, 12, 26}, {2001, 12, 31}}},
        {"2002, the long-term calendar", 2002,
         {{2002, 1, 1}, {2002, 3, 29}, {2002, 4, 1}, {2002, 5, 1}, {2002, 12, 25},
          {2002, 12, 26}}},
        {"2024", 2024,
         {{2024, 1, 1}, {2024, 3, 29}, {2024, 4, 1}, {2024, 5, 1}, {2024, 12, 25},
          {2024, 12, 26}}},
        {"before the euro", 1998, {}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(target(), y);
}

}  // namespace
