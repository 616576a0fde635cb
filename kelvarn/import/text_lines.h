#pragma once

#include <cstddef>
#include <string_view>

namespace kelvarn::files {

// Calls f(line, number) for each line of the text, numbered from 1, without its line end (LF or
// CRLF; a lone CR stays part of the line). A UTF-8 byte order mark before the first line is
// dropped.
template <class F>
void forEachLine(std::string_view text, F&& f) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        f(line, ++number);
    }
}

}  // namespace kelvarn::files
