#pragma once

// Text helpers for what users type and files hold: codes and keywords compared without regard
// to case (ASCII letters only, as the codes and iCalendar names are), and outside input cut
// down to what a message can show.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvarn {

constexpr char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    return true;
}

constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The text with a to z made A to Z; every other byte as it is.
std::string upperAscii(std::string_view text);

// At most maxLength characters (then "..."), every character outside printable ASCII as '?'.
std::string printableExcerpt(std::string_view text, std::size_t maxLength);

}  // namespace kelvarn
