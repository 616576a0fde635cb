#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace kelvarn::python {

// The day of a text YYYY-MM-DD, as kvdate reads it: four-digit year, two-digit month and day,
// nothing before or after; or why the text is refused ("'2023-02-30': February 2023 has 28
// days"). Whether the day lies within the module's days is checked where it is used.
std::variant<std::int64_t, std::string> isoDay(std::string_view text);

}  // namespace kelvarn::python
