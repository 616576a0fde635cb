#pragma once

// The names of a deal's terms, kept once for every tool: each date convention, day-count basis,
// coupon frequency and tenor with its short code, as scripts and files write it ("MF",
// "ACT/360", "2"), and its text, as the calculator's lists show it ("Modified Following",
// "Actual/360", "Semi-annual"). Each list is in the order the tools present it; a value added
// here appears in the window's lists, kvdate's parser, its help and the batch alike.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kelvarn/ascii_text.h"
#include "kelvarn/date_convention.h"
#include "kelvarn/day_count.h"
#include "kelvarn/tenor.h"

namespace kelvarn {

template <class Value>
struct TermName {
    Value value;
    std::string_view code;
    std::string_view text;
    // Offered in the calculator window's lists, which hold what a deposit deal needs: the IMM
    // dates are the futures exchanges' (deposits never roll back to them), the period basis
    // needs a coupon frequency the window does not ask for, and the futures strips and FRA
    // periods belong to those instruments.
    bool inWindow;
    // One more name the parser takes, as users write it ("ACT/ACT" for the ISDA basis).
    std::string_view alias = {};
};

// The names of every value of Value, in the order the tools present them. Each family keeps its
// names beside its rules: conventions in date_convention.cpp, bases and frequencies in
// day_count.cpp, tenors in tenor.cpp.
template <class Value>
std::span<const TermName<Value>> termNames();

template <>
std::span<const TermName<Convention>> termNames<Convention>();
template <>
std::span<const TermName<Basis>> termNames<Basis>();
template <>
std::span<const TermName<Frequency>> termNames<Frequency>();
template <>
std::span<const TermName<Tenor>> termNames<Tenor>();

// The value whose code or text is `name`, matched without regard to ASCII case ("mf",
// "modified following", "act/360"); none for any other text.
template <class Value>
std::optional<Value> parseTerm(std::string_view name) {
    for (const TermName<Value>& entry : termNames<Value>()) {
        if (equalIgnoringCase(name, entry.code) || equalIgnoringCase(name, entry.text) ||
            (!entry.alias.empty() && equalIgnoringCase(name, entry.alias)))
            return entry.value;
    }
    return std::nullopt;
}

// The value's names; null for a byte value that names nothing.
template <class Value>
const TermName<Value>* findTermName(Value value) {
    for (const TermName<Value>& name : termNames<Value>())
        if (name.value == value) return &name;
    return nullptr;
}

// The codes joined by the separator, for help texts and messages: "MF, P, F, IMM".
template <class Value>
std::string termCodes(std::string_view separator) {
    std::string list;
    for (const TermName<Value>& name : termNames<Value>()) {
        if (!list.empty()) list += separator;
        list += name.code;
    }
    return list;
}

}  // namespace kelvarn
