#pragma once

#include <string>
#include <string_view>

namespace kvdate {

// ASCII case folding only: every name kvdate matches (tenors, conventions, bases, centre
// codes, column names) is ASCII, and other bytes are compared as they are.
bool equalIgnoringCase(std::string_view a, std::string_view b);
std::string upperAscii(std::string_view text);

}  // namespace kvdate
