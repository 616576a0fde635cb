#include "python/src/day_numbers.h"

#include <cstdio>

namespace kelvarn::python {

namespace {

const KVDate kEpoch = KVDate::fromYearMonthDay(1970, 1, 1);

struct Civil {
    std::int64_t year;
    std::int32_t month;
    std::int32_t day;
};

// Days since 1970 to the Gregorian date, counted in whole 400-year eras of 146097 days from
// 1 March of the year 0; in int64 throughout, so that any day an array can hold is named
// (within the eras an int64 reaches after the shift below).
Civil civilOfDay(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<std::int32_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const auto month =
        static_cast<std::int32_t>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

// From the year 301 on the library's dates are the Gregorian calendar's (kv_date.h), so a date
// is made by setting its four fields: the serial number, and the day, month and year computed
// from the day number by Neri and Schneider's algorithm ("Euclidean affine functions and their
// application to calendar algorithms", 2022), unsigned arithmetic with multiplications and
// shifts in place of most divisions, on days shifted by whole 400-year eras to be positive.
// This is the loops' one conversion per date, cheaper than KVDate::addDays, which also serves
// the years before 301.
KVDate dateOfDay(std::int64_t day) {
    // Days from 1 March of the year -32800 (82 eras before the year 0) to 1 January 1970.
    constexpr std::uint32_t kEras = 82;
    constexpr std::uint32_t kShift = 719468 + 146097 * kEras;
    const std::uint32_t n = static_cast<std::uint32_t>(static_cast<std::int32_t>(day)) + kShift;
    const std::uint32_t centuryScaled = 4 * n + 3;
    const std::uint32_t century = centuryScaled / 146097;
    const std::uint32_t dayOfCentury = centuryScaled % 146097 / 4;
    const std::uint64_t yearScaled = std::uint64_t{2939745} * (4 * dayOfCentury + 3);
    const auto yearOfCentury = static_cast<std::uint32_t>(yearScaled >> 32);
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(yearScaled) / 2939745 / 4;
    const std::uint32_t monthScaled = 2141 * dayOfYear + 197913;
    const std::uint32_t month = monthScaled >> 16;
    const std::uint32_t january = dayOfYear >= 306 ? 1 : 0;  // January and February: next year
    KVDate date = kEpoch;
    date.year = static_cast<std::int32_t>(100 * century + yearOfCentury + january - 400 * kEras);
    date.month = static_cast<std::int32_t>(january != 0 ? month - 12 : month);
    date.day = static_cast<std::int32_t>((monthScaled & 0xFFFF) / 2141 + 1);
    date.serial = static_cast<std::int32_t>(day) + kSerialOfEpoch;
    return date;
}

std::int64_t dayOfCivil(std::int64_t year, std::int32_t month, std::int32_t day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string isoText(std::int64_t day) {
    // Beyond some 25 billion years the era arithmetic would overflow; no such day is a date
    // anyone means, and NumPy itself prints none of them.
    constexpr std::int64_t kNameable = std::int64_t{1} << 52;
    if (day < -kNameable || day > kNameable) return "a day " + std::to_string(day) + " from 1970";
    const Civil civil = civilOfDay(day);
    char text[48];
    std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", civil.year < 0 ? "-" : "",
                  static_cast<long long>(civil.year < 0 ? -civil.year : civil.year), civil.month,
                  civil.day);
    return text;
}

std::string outsideDaysReason(std::int64_t day) {
    return isoText(day) + " is outside " + isoText(kFirstDay) + " to " + isoText(kLastDay) +
           ", the days kelvarn computes with";
}

std::string ResultDays::refusal(std::string_view what, std::int64_t day) const {
    return std::string(what) + " " + isoText(day) + " is outside " + isoText(first) + " to " +
           isoText(last) + ", " + holder;
}

}  // namespace kelvarn::python
