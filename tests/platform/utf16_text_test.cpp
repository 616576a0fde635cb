#include "gui/platform/utf16_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using gui::platform::utf8FromUtf16;

namespace {

std::vector<std::byte> littleEndian(const std::u16string& units) {
    std::vector<std::byte> bytes;
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::byte>(unit & 0xFF));
        bytes.push_back(static_cast<std::byte>(unit >> 8));
    }
    return bytes;
}

TEST(Utf8FromUtf16, ConvertsUpToTheFirstZero) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {u"", ""},
        {u"1.0.1.110", "1.0.1.110"},
        {u"Copyright \u00A9 1998", "Copyright \xC2\xA9 1998"},
        {u"\u20AC\u0800\u07FF", "\xE2\x82\xAC\xE0\xA0\x80\xDF\xBF"},
        {u"\U0001F4C5", "\xF0\x9F\x93\x85"},
        {std::u16string(u"ab\0cd", 5), "ab"},
        {std::u16string(1, char16_t{0xD83D}) + u"x", "\xEF\xBF\xBDx"},
        {std::u16string(1, char16_t{0xDC05}), "\xEF\xBF\xBD"},
        {std::u16string(1, char16_t{0xD83D}), "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8FromUtf16(littleEndian(c.utf16)), c.utf8);
        EXPECT_LE(c.utf8.size(), 3 * c.utf16.size());
    }
}

TEST(Utf8FromUtf16, IgnoresATrailingOddByte) {
    std::vector<std::byte> bytes = littleEndian(u"ok");
    bytes.push_back(std::byte{'!'});
    EXPECT_EQ(utf8FromUtf16(bytes), "ok");
}

}  // namespace
