#include "kelvarn/ascii_text.h"

namespace kelvarn {

std::string upperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = asciiUpper(c);
    return result;
}

std::string printableExcerpt(std::string_view text, std::size_t maxLength) {
    std::string shown;
    for (const char c : text.substr(0, maxLength)) shown += c >= ' ' && c <= '~' ? c : '?';
    if (text.size() > maxLength) shown += "...";
    return shown;
}

}  // namespace kelvarn
