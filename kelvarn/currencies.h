#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "kelvarn/day_count.h"

namespace kelvarn {

// A currency's money-market conventions: where its deposits settle and how they are counted.
// Deposits start at spot, `spotLag` business days of the currency's centre after the trade date;
// day and week tenors end Following, month and year tenors Modified Following with the
// end-of-month rule.
struct Currency {
    std::string_view code;    // ISO 4217: "EUR"
    std::string_view name;    // "Euro"
    std::int32_t spotLag;     // business days from the trade date to spot
    std::string_view centre;  // the business centre whose days count: "EUTA"
    Basis basis;              // of its deposits
};

// The currencies the library knows, each with the business centre its deposits settle in.
std::span<const Currency> currencies();

// The currency of an ISO code in any case; none for an unknown code.
const Currency* findCurrency(std::string_view code);

// A pair of currencies as FX dealers write it, "EURUSD" or "EUR/USD": the base currency first.
struct CurrencyPair {
    const Currency* base;
    const Currency* quote;

    // "EUR/USD".
    std::string name() const;
};

// The pair a text names: six letters or two codes around '/', any case, two different known
// currencies. Throws KVException with a message naming what is wrong.
CurrencyPair parseCurrencyPair(std::string_view text);

}  // namespace kelvarn
