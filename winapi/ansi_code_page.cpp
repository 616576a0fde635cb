#include "winapi/ansi_code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "winapi/binary_fields.h"

namespace winapi {
namespace {

// The characters of the bytes 0x80 to 0x9F; the other bytes stand for U+0000 to U+00FF.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr char16_t kFirstHigh = 0x80;
constexpr char16_t kPastHigh = 0xA0;
constexpr char kUnmappable = '?';

char16_t characterOf(unsigned char byte) {
    return byte >= kFirstHigh && byte < kPastHigh ? kHighControlRange[byte - kFirstHigh] : byte;
}

char ansiOf(char16_t unit) {
    if (unit < kFirstHigh || (unit >= kPastHigh && unit <= 0xFF)) return static_cast<char>(unit);
    const auto found = std::find(kHighControlRange.begin(), kHighControlRange.end(), unit);
    if (found == kHighControlRange.end()) return kUnmappable;
    return static_cast<char>(kFirstHigh + (found - kHighControlRange.begin()));
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string ansiFromUtf16(std::span<const std::byte> text) {
    std::string ansi;
    const std::size_t units = text.size() / 2;
    const auto unitAt = [&](std::size_t i) -> char16_t {
        return readLittleEndian<std::uint16_t>(text, 2 * i).value_or(0);
    };
    for (std::size_t i = 0; i < units && unitAt(i) != 0; ++i) {
        const char16_t unit = unitAt(i);
        if (isHighSurrogate(unit) && i + 1 < units && isLowSurrogate(unitAt(i + 1))) {
            ++i;  // one character beyond Windows-1252
            ansi += kUnmappable;
        } else {
            ansi += ansiOf(unit);
        }
    }
    return ansi;
}

std::string AnsiToUtf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        const char16_t character = characterOf(static_cast<unsigned char>(c));
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
        } else if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | (character >> 6));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (character >> 12));
            utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return utf8;
}

}  // namespace winapi
