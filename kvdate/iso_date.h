#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kelvarn/kv_date.h"

namespace kvdate {

// The dates kvdate reads and writes: from the first year the date library's calendar is the
// Gregorian one (see kelvarn/kv_date.h), to the last with four digits.
inline constexpr std::int32_t kFirstExactYear = 301;
inline constexpr const char* kDateRange = "0301-01-01 to 9999-12-31";

// An ISO 8601 calendar date, exactly YYYY-MM-DD, from 0301-01-01 to 9999-12-31. The year is
// taken as written: the date library's two-digit year window never applies. Throws InputError
// for a malformed text, a day that does not exist (2023-02-30) or one outside those dates.
kelvarn::KVDate parseIsoDate(std::string_view text);

// YYYY-MM-DD with a four-digit year. A date outside the dates above throws CalculationError:
// past 9999 it has no such form, before 301 the library's fields for it are not the Gregorian
// ones.
std::string formatIsoDate(const kelvarn::KVDate& date);

}  // namespace kvdate
