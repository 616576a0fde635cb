#include "kelvarn/centre_horizon.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace kelvarn {

namespace {

// YYYY-MM-DD, the year in at least four digits.
std::string isoDate(const KVDate& date) {
    std::array<char, 16> text{};
    char* at = text.data();
    const auto put = [&](std::int32_t value, int width) {
        std::array<char, 12> digits{};
        const auto [end, error] =
            std::to_chars(digits.data(), digits.data() + digits.size(), value);
        for (auto n = end - digits.data(); n < width; ++n) *at++ = '0';
        at = std::copy(digits.data(), end, at);
    };
    put(date.year, 4);
    *at++ = '-';
    put(date.month, 2);
    *at++ = '-';
    put(date.day, 2);
    return std::string(text.data(), at);
}

}  // namespace

std::int32_t centresHorizon(std::string_view codes) {
    std::int32_t horizon = kLastCentreYear;
    for (const BusinessCentre& centre : businessCentresOf(codes))
        horizon = std::min(horizon, centre.horizon);
    return horizon;
}

std::optional<std::string> horizonWarning(std::span<const BusinessCentre> centres,
                                          std::span<const KVDate> used) {
    if (used.empty()) return std::nullopt;
    const KVDate& latest = *std::ranges::max_element(
        used, [](const KVDate& a, const KVDate& b) { return a.serial < b.serial; });
    std::vector<BusinessCentre> passed;
    for (const BusinessCentre& centre : centres)
        if (centre.horizon < latest.year && centre.horizon < kLastCentreYear)
            passed.push_back(centre);
    if (passed.empty()) return std::nullopt;
    std::ranges::stable_sort(passed, {}, &BusinessCentre::horizon);
    // Centres of one horizon are named together: "HKHK+SGSI holidays are published to 2026".
    std::string text;
    for (std::size_t i = 0; i < passed.size();) {
        const std::int32_t horizon = passed[i].horizon;
        std::string codes;
        for (; i < passed.size() && passed[i].horizon == horizon; ++i)
            codes += (codes.empty() ? "" : "+") + std::string(passed[i].code);
        text += text.empty() ? codes + " holidays are published to " : ", " + codes + " to ";
        text += std::to_string(horizon);
    }
    return text + "; " + isoDate(latest) + " lies beyond";
}

}  // namespace kelvarn
