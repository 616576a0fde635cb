// GBLO against the bank holidays of England and Wales as published by the UK government
// (gov.uk/bank-holidays) and, for the 1970s, the proclamations under the Banking and Financial
// Dealings Act 1971.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& london() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("GBLO");
    return calendar;
}

TEST(LondonCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"1970, before New Year's Day and May Day", 1970,
         {{1970, 3, 27}, {1970, 3, 30}, {1970, 5, 25}, {1970, 8, 31}, {1970, 12, 25},
          {1970, 12, 26}, {1970, 12, 28}}},
        {"1977, Silver Jubilee", 1977,
         {{1977, 1, 3}, {1977, 4, 8}, {1977, 4, 11}, {1977, 6, 6}, {1977, 6, 7}, {1977, 8, 29},
          {1977, 12, 25}, {1977, 12, 26}, {1977, 12, 27}}},
        {"2020, VE Day", 2020,
         {{2020, 1, 1}, {2020, 4, 10}, {2020, 4, 13}, {2020, 5, 8}, {2020, 5, 25}, {2020, 8, 31},
          {2020, 12, 25}, {2020, 12, 28}}},
        {"2022, Platinum Jubilee and the Queen's funeral", 2022,
         {{2022, 1, 3}, {2022, 4, 15}, {2022, 4, 18}, {2022, 5, 2}, {2022, 6, 2}, {2022, 6, 3},
          {2022, 8, 29}, {2022, 9, 19}, {2022, 12, 26}, {2022, 12, 27}}},
        {"2023, coronation", 2023,
         {{2023, 1, 2}, {2023, 4, 7}, {2023, 4, 10}, {2023, 5, 1}, {2023, 5, 8}, {2023, 5, 29},
          {2023, 8, 28}, {2023, 12, 25}, {2023, 12, 26}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(london(), y);
}

TEST(LondonCalendar, RulesYearsOfForceAndOneOffs) {
    // clang-format off
    expectDays(london(), {
        {"New Year's Day not yet a bank holiday", {1973, 1, 1}, false},
        {"first New Year's Day bank holiday", {1974, 1, 1}, true},
        {"first Monday in May before May Day", {1977, 5, 2}, false},
        {"first May Day bank holiday", {1978, 5, 1}, true},
        {"wedding of Princess Anne", {1973, 11, 14}, true},
        {"royal wedding 1981", {1981, 7, 29}, true},
        {"May Day 1995 moved to VE Day", {1995, 5, 1}, false},
        {"VE Day 50th anniversary", {1995, 5, 8}, true},
        {"millennium", {1999, 12, 31}, true},
        {"New Year 2000 on a Saturday", {2000, 1, 3}, true},
        {"spring holiday 2002 moved", {2002, 5, 27}, false},
        {"Golden Jubilee", {2002, 6, 3}, true},
        {"spring holiday 2002", {2002, 6, 4}, true},
        {"Christmas 2004 on a Saturday", {2004, 12, 27}, true},
        {"Boxing Day 2004 on a Sunday", {2004, 12, 28}, true},
        {"royal wedding 2011", {2011, 4, 29}, true},
        {"spring holiday 2012 moved", {2012, 5, 28}, false},
        {"spring holiday 2012", {2012, 6, 4}, true},
        {"Diamond Jubilee", {2012, 6, 5}, true},
        {"May Day 2020 moved to VE Day", {2020, 5, 4}, false},
        {"spring holiday 2022 moved", {2022, 5, 30}, false},
        {"no bank holiday 2000 years on", {2999, 12, 31}, false},
    });
    // clang-format on
}

// "3M" from Wednesday 8 February 2023 reaches the coronation bank holiday; Modified Following
// settles on the Tuesday after.
TEST(LondonCalendar, ThreeMonthsOverTheCoronation) {
    kelvarn::KVDate end = dateOf({2023, 2, 8});
    kelvarn::addTenor(end, kelvarn::ModFollowing(), kelvarn::Tenor::ThreeMonths, london());
    EXPECT_EQ(ymdOf(end), (civil::Ymd{2023, 5, 9}));
}

}  // namespace
