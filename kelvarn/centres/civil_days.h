#pragma once

// Day arithmetic for the holiday rules: the serial day number of a Gregorian date by integer
// arithmetic alone, its weekday, and the "nth weekday of a month" days that most movable
// holidays are defined by. The rules only ever need the years 1 to 9999, where these serial
// numbers are the same as KVDate's.

#include <cstdint>

namespace kelvarn::centres {

// Numbered as KVDate::weekday numbers them: the remainder of the serial number divided by 7.
enum class Weekday : std::int32_t {
    Thursday,
    Friday,
    Saturday,
    Sunday,
    Monday,
    Tuesday,
    Wednesday
};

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

// A day of the Gregorian calendar as the rules' tables write it.
struct Ymd {
    std::int32_t year, month, day;
};

constexpr std::int32_t serialOf(const Ymd& d) {
    return serialOf(d.year, d.month, d.day);
}

constexpr Weekday weekdayOf(std::int32_t serial) {
    return static_cast<Weekday>(((serial % 7) + 7) % 7);
}

constexpr bool isWeekend(std::int32_t serial) {
    const Weekday w = weekdayOf(serial);
    return w == Weekday::Saturday || w == Weekday::Sunday;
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
    const std::int32_t last = serialOf(month == 12 ? year + 1 : year, month % 12 + 1, 1) - 1;
    return last - daysUntil(weekday, weekdayOf(last));
}

// The given weekday on or after the day.
constexpr std::int32_t weekdayOnOrAfter(std::int32_t serial, Weekday weekday) {
    return serial + daysUntil(weekdayOf(serial), weekday);
}

}  // namespace kelvarn::centres
