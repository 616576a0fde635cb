#include "kelvarn/term_names.h"

#include <array>

#include "kelvarn/ascii_text.h"

namespace kelvarn {

namespace {

// clang-format off
constexpr std::array<TermName<Convention>, 4> kConventions = {{
    {Convention::ModFollowing, "MF",  "Modified Following", true},
    {Convention::Preceding,    "P",   "Preceding",          true},
    {Convention::Following,    "F",   "Following",          true},
    {Convention::Imm,          "IMM", "IMM",                false},
}};

constexpr std::array<TermName<Basis>, 6> kBases = {{
    {Basis::Actual365,    "ACT/365",  "Actual/365",    true},
    {Basis::Actual360,    "ACT/360",  "Actual/360",    true},
    {Basis::Thirty360,    "30/360",   "30/360",        true},
    {Basis::ThirtyE,      "30E/360",  "30E/360",       true},
    {Basis::ThirtyPlus,   "30E+/360", "30E+/360",      true},
    {Basis::ActualActual, "ACT/ACT",  "Actual/Actual", false},
}};

constexpr std::array<TermName<Frequency>, 3> kFrequencies = {{
    {Frequency::Annual,     "1", "Annual",      true},
    {Frequency::SemiAnnual, "2", "Semi-annual", true},
    {Frequency::Quarterly,  "4", "Quarterly",   true},
}};
// clang-format on

// The tenors' code and text are both their market name; the window lists the sixteen
// money-market and swap tenors, 1D to 30Y.
constexpr Tenor kLastWindowTenor = Tenor::ThirtyYears;

std::array<TermName<Tenor>, kTenorCount> tenorTable() {
    std::array<TermName<Tenor>, kTenorCount> table{};
    for (int code = 0; code < kTenorCount; ++code) {
        const auto tenor = static_cast<Tenor>(code);
        table[static_cast<std::size_t>(code)] = {tenor, tenorName(tenor), tenorName(tenor),
                                                 tenor <= kLastWindowTenor};
    }
    return table;
}

}  // namespace

template <>
std::span<const TermName<Convention>> termNames<Convention>() {
    return kConventions;
}

template <>
std::span<const TermName<Basis>> termNames<Basis>() {
    return kBases;
}

template <>
std::span<const TermName<Frequency>> termNames<Frequency>() {
    return kFrequencies;
}

template <>
std::span<const TermName<Tenor>> termNames<Tenor>() {
    static const std::array<TermName<Tenor>, kTenorCount> kTenors = tenorTable();
    return kTenors;
}

template <class Value>
std::optional<Value> parseTerm(std::string_view name) {
    for (const TermName<Value>& entry : termNames<Value>()) {
        if (equalIgnoringCase(name, entry.code) || equalIgnoringCase(name, entry.text))
            return entry.value;
    }
    return std::nullopt;
}

template std::optional<Convention> parseTerm<Convention>(std::string_view);
template std::optional<Basis> parseTerm<Basis>(std::string_view);
template std::optional<Frequency> parseTerm<Frequency>(std::string_view);
template std::optional<Tenor> parseTerm<Tenor>(std::string_view);

}  // namespace kelvarn
