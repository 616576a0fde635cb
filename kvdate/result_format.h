#pragma once

#include <string>

#include "kvdate/deal.h"

namespace kvdate {

// The year fraction as the calculator window shows it, six decimals rounded half away from
// zero on the shortest decimal of the value, but always with '.' and no thousands separators:
// 0.252778, 30.021918, 1234.500000.
std::string sixDecimals(double years);

// The shortest text that reads back as the same double (std::to_chars): 0.25277777777777777.
std::string shortestRoundTrip(double value);

// "2023-09-29\t91\t0.252778" without a line break. Throws CalculationError for an end date past
// the year 9999.
std::string tabLine(const kelvarn::DealResult& result);

// {"start":"2023-06-30","end":"2023-09-29","days":91,"years":0.25277777777777777}
std::string jsonObject(const kelvarn::KVDate& start, const kelvarn::DealResult& result);

}  // namespace kvdate
