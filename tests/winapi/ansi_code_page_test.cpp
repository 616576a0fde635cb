#include "winapi/ansi_code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using winapi::ansiFromUtf16;
using winapi::AnsiToUtf8;

namespace {

std::vector<std::byte> littleEndian(const std::u16string& units) {
    std::vector<std::byte> bytes;
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::byte>(unit & 0xFF));
        bytes.push_back(static_cast<std::byte>(unit >> 8));
    }
    return bytes;
}

TEST(AnsiCodePage, Windows1252FromUtf16UpToTheFirstZero) {
    struct Case {
        std::u16string utf16;
        std::string ansi;
    };
    const std::vector<Case> cases = {
        {u"", ""},
        {u"1.2.3.4", "1.2.3.4"},
        {u"Copyright \u00A9 1998", "Copyright \xA9 1998"},
        {u"\u00A0\u00FF\u007F", "\xA0\xFF\x7F"},
        {u"\u20AC\u201A\u0178\u2122", "\x80\x82\x9F\x99"},
        {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        {u"\u0080\u0100\u65E5", "???"},
        {u"a\U0001F4C5b", "a?b"},
        {std::u16string(1, char16_t{0xD83D}) + u"x" + char16_t{0xDC05}, "?x?"},
        {std::u16string(u"ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ansiFromUtf16(littleEndian(c.utf16)), c.ansi);
    }
}

TEST(AnsiCodePage, IgnoresATrailingOddByte) {
    std::vector<std::byte> bytes = littleEndian(u"ok");
    bytes.push_back(std::byte{'!'});
    EXPECT_EQ(ansiFromUtf16(bytes), "ok");
}

TEST(AnsiCodePage, Utf8FromWindows1252) {
    struct Case {
        std::string ansi;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"KV Date Calculator", "KV Date Calculator"},
        {"Copyright \xA9 1998", "Copyright \u00A9 1998"},
        {"\x80\x9F\xA0\xFF", "\u20AC\u0178\u00A0\u00FF"},
        {"\x81\x9D", "\u0081\u009D"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
    }
}

}  // namespace
