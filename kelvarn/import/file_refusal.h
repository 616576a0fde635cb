#pragma once

// What the holiday file readers share: the refusal that names the source and the line, and the
// check that a day read from a file is a real day of the years a file may name.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvarn::files {

// Throws KVException: "<source> line <line>: <reason>". Line 0 names the source alone.
[[noreturn]] void refuse(std::string_view source, std::size_t line, std::string_view reason);

// The serial day number of the day, or a refusal when it is no day of the Gregorian calendar
// or lies outside the years a file may name.
std::int32_t fileDay(std::int32_t year, std::int32_t month, std::int32_t day,
                     std::string_view source, std::size_t line);

}  // namespace kelvarn::files
