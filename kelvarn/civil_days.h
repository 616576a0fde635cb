#pragma once

// The Gregorian calendar in integers, for whatever needs it besides KVDate itself: leap years,
// month lengths, the serial day number of a date, its weekday, the "nth weekday of a month"
// days that most movable holidays are defined by, and the Monday a holiday on a weekend moves
// to. From the year 301 on these serial numbers are the same as KVDate's; holiday rules, file
// readers and tests only ever need the years 1 to 9999 (below 301 KVDate follows its own
// conversion, see kv_date.h).

#include <array>
#include <cstdint>

namespace kelvarn {

// Numbered as KVDate::weekday numbers them: the non-negative remainder of the serial number
// divided by 7, so serial 0 (23 May 1968) is a Thursday.
enum class Weekday : std::int32_t {
    Thursday,
    Friday,
    Saturday,
    Sunday,
    Monday,
    Tuesday,
    Wednesday
};

// Divisible by 4, but a century year only when divisible by 400, which for a multiple of 100
// (25 times 4) is the same as divisible by 16.
constexpr bool isLeapYear(std::int32_t year) {
    return (year & (year % 100 == 0 ? 15 : 3)) == 0;
}

// The days of the months of a common year, January first.
inline constexpr std::array<std::int32_t, 12> kMonthLengths = {31, 28, 31, 30, 31, 30,
                                                               31, 31, 30, 31, 30, 31};

// The days of month 1 to 12 of the year.
constexpr std::int32_t daysInMonth(std::int32_t year, std::int32_t month) {
    return month == 2 && isLeapYear(year) ? 29 : kMonthLengths[static_cast<std::size_t>(month - 1)];
}

// Whether day, month and year name a day of the calendar, in any year.
constexpr bool isCalendarDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// The serial day number (Julian Day Number minus 2440000) of a day of the Gregorian calendar,
// counted by whole 400-year cycles of 146097 days from 1 March of the year 0.
constexpr std::int32_t serialOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::int32_t y = month <= 2 ? year - 1 : year;
    const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int32_t yearOfEra = y - era * 400;
    const std::int32_t dayOfYear = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
    const std::int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int32_t kSerialOfMarch1Year0 = 1721120 - 2440000;
    return era * 146097 + dayOfEra + kSerialOfMarch1Year0;
}

// A day of the Gregorian calendar as tables of holidays write it.
struct Ymd {
    std::int32_t year, month, day;
};

constexpr std::int32_t serialOf(const Ymd& d) {
    return serialOf(d.year, d.month, d.day);
}

// The day of the Gregorian calendar with the serial day number, for any 32-bit number (held in
// 64 bits, so no step overflows): the inverse of serialOf.
constexpr Ymd civilOf(std::int32_t serial) {
    constexpr std::int64_t kSerialOfMarch1Year0 = 1721120 - 2440000;
    const std::int64_t days = std::int64_t{serial} - kSerialOfMarch1Year0;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
            static_cast<std::int32_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1)};
}

constexpr Weekday weekdayOf(std::int32_t serial) {
    return static_cast<Weekday>(((serial % 7) + 7) % 7);
}

// Saturday and Sunday, the days no market settles on.
constexpr bool isWeekend(Weekday weekday) {
    return weekday == Weekday::Saturday || weekday == Weekday::Sunday;
}

constexpr bool isWeekend(std::int32_t serial) {
    return isWeekend(weekdayOf(serial));
}

// Days from `from` forward to the next `to`, 0 when they are the same weekday.
constexpr std::int32_t daysUntil(Weekday from, Weekday to) {
    return ((static_cast<std::int32_t>(to) - static_cast<std::int32_t>(from)) + 7) % 7;
}

// The nth (1 to 5) given weekday of the month, e.g. the third Monday of January.
constexpr std::int32_t nthWeekday(std::int32_t year, std::int32_t month, Weekday weekday,
                                  std::int32_t n) {
    const std::int32_t first = serialOf(year, month, 1);
    return first + daysUntil(weekdayOf(first), weekday) + 7 * (n - 1);
}

// The last given weekday of the month, e.g. the last Monday of May.
constexpr std::int32_t lastWeekday(std::int32_t year, std::int32_t month, Weekday weekday) {
    const std::int32_t last = serialOf(year, month, daysInMonth(year, month));
    return last - daysUntil(weekday, weekdayOf(last));
}

// The given weekday on or after the day.
constexpr std::int32_t weekdayOnOrAfter(std::int32_t serial, Weekday weekday) {
    return serial + daysUntil(weekdayOf(serial), weekday);
}

// The days of the weekend a holiday law moves a holiday off: only a Sunday (as the Federal
// Reserve Banks and Japan's substitute holidays do), or either day (as England's substitute bank
// holidays do).
enum class MovedOff : std::int32_t { Sunday, Weekend };

// The day a holiday of a fixed date is kept on: the Monday after when it falls on a day it is
// moved off, otherwise the day itself.
constexpr std::int32_t observedDay(std::int32_t serial, MovedOff movedOff) {
    const Weekday weekday = weekdayOf(serial);
    const bool moved =
        movedOff == MovedOff::Weekend ? isWeekend(weekday) : weekday == Weekday::Sunday;
    return moved ? weekdayOnOrAfter(serial, Weekday::Monday) : serial;
}

}  // namespace kelvarn
