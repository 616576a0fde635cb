#include "kvdate/iso_date.h"

#include <array>
#include <cstdint>
#include <string>

#include "kelvarn/civil_days.h"
#include "kelvarn/kv_exception.h"
#include "kvdate/input_error.h"

namespace kvdate {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The value of the digits text[first, first + count), or -1 when any of them is no digit.
std::int32_t digitsAt(std::string_view text, std::size_t first, std::size_t count) {
    std::int32_t value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void appendPadded(std::string& out, std::int32_t value, int width) {
    const std::string digits = std::to_string(value);
    out.append(width > static_cast<int>(digits.size()) ? width - digits.size() : 0, '0');
    out += digits;
}

}  // namespace

kelvarn::KVDate parseIsoDate(std::string_view text) {
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    const std::int32_t year = shaped ? digitsAt(text, 0, 4) : -1;
    const std::int32_t month = shaped ? digitsAt(text, 5, 2) : -1;
    const std::int32_t day = shaped ? digitsAt(text, 8, 2) : -1;
    if (year < 0 || month < 0 || day < 0) {
        throw InputError(quotedExcerpt(text) + " is not a date in the form YYYY-MM-DD");
    }
    // Before the year 301 the library's calendar drifts from the Gregorian one: it skips a few
    // days (1 March 300) and has others the Gregorian calendar lacks (29 February 300).
    if (year < kFirstExactYear) {
        throw InputError(quotedExcerpt(text) + " is outside the dates kvdate computes, " +
                         kDateRange);
    }
    if (month < 1 || month > 12)
        throw InputError(quotedExcerpt(text) + ": there is no month " + std::to_string(month));
    if (day < 1 || day > kelvarn::daysInMonth(year, month)) {
        throw InputError(quotedExcerpt(text) + ": " + kMonthNames[month - 1] + " " +
                         std::to_string(year) + " has " +
                         std::to_string(kelvarn::daysInMonth(year, month)) + " days");
    }
    try {
        return kelvarn::KVDate::fromYearMonthDay(year, month, day);
    } catch (const kelvarn::KVException& e) {
        throw InputError(quotedExcerpt(text) + ": " + e.message());
    }
}

std::string formatIsoDate(const kelvarn::KVDate& date) {
    // The library reaches past 9999 (a 30Y tenor from 9990); no four-digit year can say it.
    if (date.year > 9999) throw CalculationError("the end date falls after 31 December 9999");
    // A convention can move an end back past the first day the library computes exactly (the
    // IMM date before 1 January 301).
    if (date.serial < kelvarn::serialOf(kFirstExactYear, 1, 1))
        throw CalculationError("the end date falls before 1 January 301");
    std::string text;
    text.reserve(10);
    appendPadded(text, date.year, 4);
    text += '-';
    appendPadded(text, date.month, 2);
    text += '-';
    appendPadded(text, date.day, 2);
    return text;
}

}  // namespace kvdate
