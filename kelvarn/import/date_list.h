#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvarn::files {

// The days of a plain list: one date YYYY-MM-DD a line, with spaces around it allowed, blank
// lines, and comments from '#' to the end of the line. Refuses the first line that is anything
// else.
std::vector<std::int32_t> readDateList(std::string_view text, std::string_view source);

}  // namespace kelvarn::files
