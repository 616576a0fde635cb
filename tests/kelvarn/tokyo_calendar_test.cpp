// JPTO against the Cabinet Office's lists of national holidays, the banks' published holiday
// lists (31 December to 3 January closed) and the amendments of the Act on National Holidays
// for the rules' first years.

#include <gtest/gtest.h>

#include "tests/kelvarn/business_centre_days.h"

namespace {

const kelvarn::HolidayCalendar& tokyo() {
    static const kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("JPTO");
    return calendar;
}

TEST(TokyoCalendar, PublishedYears) {
    // clang-format off
    const std::vector<PublishedYear> years = {
        {"2019: enthronement, with the days between as holidays", 2019,
         {{2019, 1, 1}, {2019, 1, 2}, {2019, 1, 3}, {2019, 1, 14}, {2019, 2, 11}, {2019, 3, 21},
          {2019, 4, 29}, {2019, 4, 30}, {2019, 5, 1}, {2019, 5, 2}, {2019, 5, 3}, {2019, 5, 4},
          {2019, 5, 5}, {2019, 5, 6}, {2019, 7, 15}, {2019, 8, 11}, {2019, 8, 12}, {2019, 9, 16},
          {2019, 9, 23}, {2019, 10, 14}, {2019, 10, 22}, {2019, 11, 3}, {2019, 11, 4},
          {2019, 11, 23}, {2019, 12, 31}}},
        {"2020: holidays moved for the Olympic Games", 2020,
         {{2020, 1, 1}, {2020, 1, 2}, {2020, 1, 3}, {2020, 1, 13}, {2020, 2, 11}, {2020, 2, 23},
          {2020, 2, 24}, {2020, 3, 20}, {2020, 4, 29}, {2020, 5, 3}, {2020, 5, 4}, {2020, 5, 5},
          {2020, 5, 6}, {2020, 7, 23}, {2020, 7, 24}, {2020, 8, 10}, {2020, 9, 21}, {2020, 9, 22},
          {2020, 11, 3}, {2020, 11, 23}, {2020, 12, 31}}},
        {"2021: holidays moved again for the postponed Games", 2021,
         {{2021, 1, 1}, {2021, 1, 2}, {2021, 1, 3}, {2021, 1, 11}, {2021, 2, 11}, {2021, 2, 23},
          {2021, 3, 20}, {2021, 4, 29}, {2021, 5, 3}, {2021, 5, 4}, {2021, 5, 5}, {2021, 7, 22},
          {2021, 7, 23}, {2021, 8, 8}, {2021, 8, 9}, {2021, 9, 20}, {2021, 9, 23}, {2021, 11, 3},
          {2021, 11, 23}, {2021, 12, 31}}},
    };
    // clang-format on
    for (const PublishedYear& y : years) expectPublishedYear(tokyo(), y);
}

TEST(TokyoCalendar, RulesYearsOfForceAndOneOffs) {
    // clang-format off
    expectDays(tokyo(), {
        {"bank holiday 2 January 1970", {1970, 1, 2}, true},
        {"bank holiday 31 December 1970", {1970, 12, 31}, true},
        {"Sunday holiday before substitute holidays", {1973, 2, 12}, false},
        {"first substitute holiday", {1973, 4, 30}, true},
        {"4 May before citizens' holidays", {1982, 5, 4}, false},
        {"4 May 1988, a citizens' holiday", {1988, 5, 4}, true},
        {"Emperor Showa's birthday", {1988, 4, 29}, true},
        {"funeral of Emperor Showa", {1989, 2, 24}, true},
        {"23 December 1988", {1988, 12, 23}, false},
        {"enthronement ceremony 1990", {1990, 11, 12}, true},
        {"Crown Prince's wedding", {1993, 6, 9}, true},
        {"Emperor's Birthday 1993", {1993, 12, 23}, true},
        {"20 July before Marine Day", {1995, 7, 20}, false},
        {"Marine Day 1998 on 20 July", {1998, 7, 20}, true},
        {"Coming of Age Day 1999 on 15 January", {1999, 1, 15}, true},
        {"Coming of Age Day 2000, second Monday", {2000, 1, 10}, true},
        {"15 January 2001", {2001, 1, 15}, false},
        {"Health and Sports Day 1997 on 10 October", {1997, 10, 10}, true},
        {"10 October 2000", {2000, 10, 10}, false},
        {"Health and Sports Day 2000, second Monday", {2000, 10, 9}, true},
        {"Respect for the Aged Day 2002 on a Sunday", {2002, 9, 16}, true},
        {"Respect for the Aged Day 2003, third Monday", {2003, 9, 15}, true},
        {"Marine Day 2003, third Monday", {2003, 7, 21}, true},
        {"old substitute rule: Tuesday after a Sunday 4 May", {2003, 5, 6}, false},
        {"new substitute rule: the first day no holiday", {2008, 5, 6}, true},
        {"citizens' holiday in September 2009", {2009, 9, 22}, true},
        {"citizens' holiday in September 2015", {2015, 9, 22}, true},
        {"11 August 2015", {2015, 8, 11}, false},
        {"first Mountain Day", {2016, 8, 11}, true},
        {"Emperor's Birthday 2018 on a Sunday", {2018, 12, 24}, true},
        {"23 December 2019", {2019, 12, 23}, false},
        {"Sports Day 2022, second Monday of October", {2022, 10, 10}, true},
        {"citizens' holiday in September 2026", {2026, 9, 22}, true},
        {"vernal equinox 2026, published", {2026, 3, 20}, true},
        {"vernal equinox 2027 on a Sunday, published", {2027, 3, 22}, true},
        {"vernal equinox 2028, approximated", {2028, 3, 20}, true},
        {"autumnal equinox 2028, approximated", {2028, 9, 22}, true},
        {"autumnal equinox 2029 on a Sunday, approximated", {2029, 9, 24}, true},
        {"autumnal equinox 2030, approximated", {2030, 9, 23}, true},
    });
    // clang-format on
}

}  // namespace
