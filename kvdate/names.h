#pragma once

#include <cstdint>
#include <string_view>

#include "kelvarn/tenor.h"

namespace kvdate {

// The names the command line and the CSV columns take for the library's codes, matched without
// regard to case. Each throws InputError naming the text and the names it accepts.

// The forty market names of the library's tenors: "1D", "3M", "F4", "FRA12" ...
kelvarn::Tenor tenorFromName(std::string_view name);

// MF (Modified Following), F (Following), P (Preceding), IMM: date-convention codes 0 to 3.
std::uint8_t conventionFromName(std::string_view name);

// ACT/ACT 0, ACT/365 1, ACT/360 2, 30/360 3, 30E/360 4, 30E+/360 5: the library's day-count
// codes.
std::uint8_t basisFromName(std::string_view name);

// Coupons a year under ACT/ACT, "1", "2" or "4", as the library's frequency code: 0 annual,
// 1 semi-annual, 2 quarterly.
std::uint8_t frequencyFromText(std::string_view text);

}  // namespace kvdate
