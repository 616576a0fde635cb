#pragma once

// Days as NumPy and pandas count them: whole days from 1 January 1970 in an int64, with the
// smallest int64 (NaT) for a missing day. The library counts serial days from 23 May 1968 in
// an int32; every array the module reads or writes is converted here, one day at a time.

#include <cstdint>
#include <limits>
#include <string>

#include "kelvarn/civil_days.h"
#include "kelvarn/kv_date.h"

namespace kelvarn::python {

// numpy.datetime64("NaT") as an int64: the missing day of every array.
inline constexpr std::int64_t kMissingDay = std::numeric_limits<std::int64_t>::min();

// The library's serial number of 1 January 1970, NumPy's day 0.
inline constexpr std::int32_t kSerialOfEpoch = serialOf(1970, 1, 1);
static_assert(kSerialOfEpoch == 588);

// The days the module computes with: from 1 January 301, where the library's dates become the
// Gregorian calendar's, to 31 December 9999, the last day a four-digit year can name.
inline constexpr std::int64_t kFirstDay = serialOf(301, 1, 1) - kSerialOfEpoch;
inline constexpr std::int64_t kLastDay = serialOf(9999, 12, 31) - kSerialOfEpoch;

constexpr bool withinDays(std::int64_t day) {
    return day >= kFirstDay && day <= kLastDay;
}

// The date of a day from kFirstDay to kLastDay.
KVDate dateOfDay(std::int64_t day);

inline std::int64_t dayOfDate(const KVDate& date) {
    return static_cast<std::int64_t>(date.serial) - kSerialOfEpoch;
}

// The day of a date of the Gregorian calendar, in any year an int64 day count can reach.
std::int64_t dayOfCivil(std::int64_t year, std::int32_t month, std::int32_t day);

// A day as NumPy writes it: "2023-06-30", "0200-01-01", "-0001-12-31", "10023-06-30".
std::string isoText(std::int64_t day);

// Why an input day is refused: "0200-03-01 is outside 0301-01-01 to 9999-12-31, the days
// kelvarn computes with".
std::string outsideDaysReason(std::int64_t day);

// The days a result may fall on: within the module's days, narrowed to what the array that
// receives the results can hold (pandas' datetime64[ns] ends in 1677 and 2262).
struct ResultDays {
    std::int64_t first = kFirstDay;
    std::int64_t last = kLastDay;
    // Says whose limit the bounds are, for messages: "the days kelvarn computes with".
    std::string holder = "the days kelvarn computes with";

    bool holds(std::int64_t day) const { return day >= first && day <= last; }
    // "the end date 10023-06-30 is outside 0301-01-01 to 9999-12-31, the days ..."
    std::string refusal(std::string_view what, std::int64_t day) const;
};

}  // namespace kelvarn::python
