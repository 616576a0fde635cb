#pragma once

#include <string>
#include <string_view>

#include "kelvarn/kv_date.h"

namespace kvdate {

// An ISO 8601 calendar date, exactly YYYY-MM-DD, years 0001 to 9999. The year is taken as
// written: the date library's two-digit year window never applies. Throws InputError for a
// malformed text, a day that does not exist (2023-02-30) or a day the library cannot hold.
kelvarn::KVDate parseIsoDate(std::string_view text);

// YYYY-MM-DD with a four-digit year. A date past 9999 has no such form and throws
// CalculationError.
std::string formatIsoDate(const kelvarn::KVDate& date);

}  // namespace kvdate
