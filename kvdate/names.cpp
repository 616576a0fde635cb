#include "kvdate/names.h"

#include <array>
#include <string>

#include "kvdate/input_error.h"
#include "kvdate/text.h"

namespace kvdate {

namespace {

struct NamedCode {
    const char* name;
    std::uint8_t code;
};

constexpr std::array<NamedCode, 4> kConventions = {{
    {"MF", 0},
    {"F", 1},
    {"P", 2},
    {"IMM", 3},
}};

constexpr std::array<NamedCode, 6> kBases = {{
    {"ACT/365", 1},
    {"ACT/360", 2},
    {"30/360", 3},
    {"30E/360", 4},
    {"30E+/360", 5},
    {"ACT/ACT", 0},
}};

constexpr std::array<NamedCode, 3> kFrequencies = {{
    {"1", 0},
    {"2", 1},
    {"4", 2},
}};

template <std::size_t N>
std::uint8_t codeOf(const std::array<NamedCode, N>& table, std::string_view name,
                    const char* what) {
    std::string accepted;
    for (const NamedCode& entry : table) {
        if (equalIgnoringCase(name, entry.name)) return entry.code;
        accepted += accepted.empty() ? "" : ", ";
        accepted += entry.name;
    }
    throw InputError("unknown " + std::string(what) + " '" + std::string(name) + "' (one of " +
                     accepted + ")");
}

}  // namespace

kelvarn::Tenor tenorFromName(std::string_view name) {
    for (int code = 0; code < kelvarn::kTenorCount; ++code) {
        const auto tenor = static_cast<kelvarn::Tenor>(code);
        if (equalIgnoringCase(name, kelvarn::tenorName(tenor))) return tenor;
    }
    throw InputError(
        "unknown tenor '" + std::string(name) +
        "' (one of 1D, 1W, 1M, 3M, 6M, 9M, 1Y, 2Y, 3Y, 4Y, 5Y, 7Y, 10Y, 15Y, 20Y, 30Y, "
        "F1 to F12, FRA1 to FRA12)");
}

std::uint8_t conventionFromName(std::string_view name) {
    return codeOf(kConventions, name, "convention");
}

std::uint8_t basisFromName(std::string_view name) {
    return codeOf(kBases, name, "basis");
}

std::uint8_t frequencyFromText(std::string_view text) {
    return codeOf(kFrequencies, text, "frequency");
}

}  // namespace kvdate
