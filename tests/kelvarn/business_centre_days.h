#pragma once

// Checks a centre's calendar against a published list of one year: every Monday to Friday of
// the year must be a holiday exactly when the list has it. Days of the list that fall on a
// weekend are written in the tables too, as published, and are not checked: the calendar
// never consults them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/kelvarn/date_testing.h"

struct PublishedYear {
    const char* source;
    std::int32_t year;
    std::vector<civil::Ymd> holidays;
};

inline void expectPublishedYear(const kelvarn::HolidayCalendar& calendar,
                                const PublishedYear& published) {
    for (civil::Ymd day{published.year, 1, 1}; day.year == published.year;
         day = civil::nextDay(day)) {
        const kelvarn::KVDate date = dateOf(day);
        if (kelvarn::isWeekend(date)) continue;
        const bool listed = std::find(published.holidays.begin(), published.holidays.end(), day) !=
                            published.holidays.end();
        EXPECT_EQ(calendar.isHoliday(date), listed)
            << published.source << ": " << day.day << '/' << day.month << '/' << day.year;
    }
}

// One day and whether it is a holiday: the edges of rules' years of force.
struct DayCase {
    const char* what;
    civil::Ymd day;
    bool holiday;
};

inline void expectDays(const kelvarn::HolidayCalendar& calendar,
                       const std::vector<DayCase>& cases) {
    for (const DayCase& c : cases) {
        const kelvarn::KVDate date = dateOf(c.day);
        ASSERT_FALSE(kelvarn::isWeekend(date)) << c.what << " falls on a weekend";
        EXPECT_EQ(calendar.isHoliday(date), c.holiday) << c.what;
    }
}
