#include "tests/soak/junk_text.h"

#include <QChar>
#include <array>
#include <cstdint>

namespace {

struct Range {
    char32_t first;
    char32_t last;
    int weight;
};

// A few dozen characters of each script, as one user's text would hold, so that the text
// fields' glyph caches reach their full size early and their growth does not pass for a leak.
constexpr std::array<Range, 10> kRanges = {
    {{0x20, 0x7e, 12},        // ASCII
     {0xa1, 0x17f, 3},        // Latin-1 and Latin Extended-A
     {0x391, 0x3c9, 1},       // Greek
     {0x410, 0x44f, 1},       // Cyrillic
     {0x5d0, 0x5ea, 1},       // Hebrew
     {0x621, 0x64a, 1},       // Arabic
     {0x4e00, 0x4e3f, 1},     // CJK
     {0x2190, 0x21ff, 1},     // arrows
     {0x1f600, 0x1f63f, 1},   // emoji
     {0x20000, 0x2003f, 1}},  // CJK Extension B
};

}  // namespace

char32_t junkCharacter(std::mt19937& random) {
    static std::discrete_distribution<std::size_t> pickRange = [] {
        std::array<int, kRanges.size()> weights{};
        for (std::size_t i = 0; i < kRanges.size(); ++i) weights[i] = kRanges[i].weight;
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }();
    // Unassigned code points and format characters are drawn again.
    for (;;) {
        const Range& range = kRanges[pickRange(random)];
        const auto c = static_cast<char32_t>(
            std::uniform_int_distribution<std::uint32_t>(range.first, range.last)(random));
        if (QChar::isPrint(c)) return c;
    }
}
