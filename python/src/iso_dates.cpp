#include "python/src/iso_dates.h"

#include <array>

#include "kelvarn/ascii_text.h"
#include "kelvarn/civil_days.h"
#include "python/src/day_numbers.h"

namespace kelvarn::python {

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

}  // namespace

std::variant<std::int64_t, std::string> isoDay(std::string_view text) {
    const std::string quoted = "'" + printableExcerpt(text, 40) + "'";
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
    const std::int32_t year = shaped ? digitsAt(text, 0, 4) : -1;
    const std::int32_t month = shaped ? digitsAt(text, 5, 2) : -1;
    const std::int32_t day = shaped ? digitsAt(text, 8, 2) : -1;
    if (year < 0 || month < 0 || day < 0) return quoted + " is not a date in the form YYYY-MM-DD";
    if (month < 1 || month > 12) return quoted + ": there is no month " + std::to_string(month);
    if (day < 1 || day > daysInMonth(year, month)) {
        return quoted + ": " + kMonthNames[static_cast<std::size_t>(month - 1)] + " " +
               std::to_string(year) + " has " + std::to_string(daysInMonth(year, month)) + " days";
    }
    return dayOfCivil(year, month, day);
}

}  // namespace kelvarn::python
