#pragma once

#include <cstdint>

#include "kelvarn/civil_days.h"

namespace kelvarn {

class HolidayCalendar;

// A day of the proleptic Gregorian calendar, held both as day, month and year and as a serial
// day number: the Julian Day Number minus 2440000, so serial 0 is Thursday 23 May 1968.
//
// The two forms are converted as the classic floating-point Julian-day formulas (constants
// 365.25, 30.6001 and 36524.25) convert them. They agree with the Gregorian calendar, and are
// exact inverses of each other, for every date of the years 301 to the end of the span; below
// that they still pair each serial number with one (day, month, year), which is what every
// operation relies on. Where they agree with the calendar, integer algorithms give the same
// results faster; the formulas themselves run only below the year 301 and for a month that
// runs over (month 13 of a refused date).
//
// Failures throw KVException. Operations whose result would leave the supported span of
// serial numbers (roughly the years -1,000,000 to 1,000,000, far from 32-bit overflow) are
// refused and leave the date unchanged.
class KVDate {
public:
    std::int32_t day;
    std::int32_t month;
    std::int32_t year;
    std::int32_t serial;

    // A year below 1900 is read as a two-digit year: 68 or more gains 1900, anything smaller
    // 2000 (so 85 is 1985, 5 is 2005, 1899 is 3799). Throws "Invalid date construction" when
    // the result is not a date.
    KVDate(std::int32_t day, std::int32_t month, std::int32_t year);

    // The date of a full year, month and day, without the window above: the year 5 is the
    // year 5. Throws "Invalid date to change to" when the fields make no date (see changeTo).
    static KVDate fromYearMonthDay(std::int32_t year, std::int32_t month, std::int32_t day);

    KVDate& addDays(std::int32_t n);
    // Truncates toward zero (2.9 is 2 days, -2.9 is -2 days); NaN, infinities and counts
    // beyond the 32-bit range are refused.
    KVDate& addDays(double n);

    // No year window. A refused date keeps the refused fields (and the serial number computed
    // for them) and must not be used further; values far outside any calendar (beyond the
    // supported span) are refused before anything is changed.
    KVDate& changeTo(std::int32_t day, std::int32_t month, std::int32_t year);

    // A day that does not exist in the target month becomes that month's last day
    // (31 January + 1 month = 28 or 29 February). Negative counts go back in time.
    KVDate& addMonths(std::int32_t n);
    // 29 February becomes 28 February in a target year that is not a leap year.
    KVDate& addYears(std::int32_t n);

    // Saturday and Sunday move forward to the Monday; any other day stays.
    KVDate& skipWeekendForward();
    // Saturday and Sunday move back to the Friday; any other day stays.
    KVDate& skipWeekendBack();

    // First business day on or after the date: not a Saturday, Sunday or holiday.
    KVDate& nextBusinessDay(const HolidayCalendar& holidays);
    // Last business day on or before the date.
    KVDate& previousBusinessDay(const HolidayCalendar& holidays);

    // The non-negative remainder of serial / 7: 0 Thursday, 1 Friday, 2 Saturday, 3 Sunday,
    // 4 Monday, 5 Tuesday, 6 Wednesday.
    std::int32_t weekday() const;
    // The same day as a Weekday.
    Weekday dayOfWeek() const;

private:
    struct FullYear {};
    // 1 January 2000, the start of fromYearMonthDay.
    explicit KVDate(FullYear) : day(1), month(1), year(2000), serial(11545) {}

    // Sets the fields and the serial number and answers whether they make a date.
    bool store(std::int32_t day, std::int32_t month, std::int32_t year);
    bool isValid() const;
    std::int32_t computeSerial() const;
    void setFromSerial(std::int32_t s);
    void shiftMonths(std::int64_t months);
};

// A Saturday or a Sunday.
inline bool isWeekend(const KVDate& date) {
    return isWeekend(date.dayOfWeek());
}

}  // namespace kelvarn
