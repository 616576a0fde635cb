#pragma once

// Reading holiday texts in the tests: the calendar a text gives, and the days of a span that
// are holidays in it, to compare with a hand-written list.

#include <string>
#include <string_view>
#include <vector>

#include "kelvarn/import/holiday_file.h"
#include "tests/kelvarn/date_testing.h"

inline kelvarn::HolidayCalendar calendarFromText(std::string_view text,
                                                 std::string_view source = "test.ics") {
    kelvarn::HolidayCalendar calendar;
    kelvarn::addHolidaysFromText(calendar, text, source);
    return calendar;
}

// Every day from first to last (both included) that the calendar holds, weekends included.
inline std::vector<civil::Ymd> holidaysBetween(const kelvarn::HolidayCalendar& calendar,
                                               civil::Ymd first, civil::Ymd last) {
    std::vector<civil::Ymd> found;
    for (civil::Ymd d = first; civil::serialOf(d) <= civil::serialOf(last); d = civil::nextDay(d))
        if (calendar.isHoliday(dateOf(d))) found.push_back(d);
    return found;
}

// The text of the KVException that reading the text throws into a calendar, which must stay
// as it was: holding only 1 January 2000.
inline std::string refusal(std::string_view text, std::string_view source = "test.ics") {
    kelvarn::HolidayCalendar calendar = holidaysOn({{2000, 1, 1}});
    const std::string message =
        thrownText([&] { kelvarn::addHolidaysFromText(calendar, text, source); });
    const std::vector<civil::Ymd> left = holidaysBetween(calendar, {1999, 1, 1}, {2031, 1, 1});
    EXPECT_EQ(left, (std::vector<civil::Ymd>{{2000, 1, 1}})) << "calendar changed by: " << text;
    return message;
}
