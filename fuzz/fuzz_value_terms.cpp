// The readers of value-date terms on any text: the library's Period::parse, parseShortDate and
// parseCurrencyPair, and kvdate's readPeriod and readValueDates in a market chosen by the first
// byte from a trade date chosen by the next three. Properties: only KVException leaves the
// library and only InputError or CalculationError leaves kvdate; a period read has exactly one
// kind of step, every count positive, and reads back from its name as the same period; a pair
// read names two different currencies and reads back from its name; spot is never before the
// trade date, and a value date's end never before its start.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "kelvarn/currencies.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/period.h"
#include "kelvarn/value_dates.h"
#include "kvdate/input_error.h"
#include "kvdate/tenor_reader.h"

namespace {

void checkPeriod(std::string_view text) {
    const std::optional<kelvarn::Period> period = kelvarn::Period::parse(text);
    if (!period) return;
    const kelvarn::Period& p = *period;
    const int kinds =
        (p.days != 0) + (p.weeks != 0) + (p.years != 0 || p.months != 0) + (p.businessDays != 0);
    if (kinds != 1) std::abort();
    if (p.days < 0 || p.weeks < 0 || p.years < 0 || p.months < 0 || p.businessDays < 0)
        std::abort();
    if (kelvarn::Period::parse(p.name()) != p) std::abort();
}

void checkPair(std::string_view text) {
    try {
        const kelvarn::CurrencyPair pair = kelvarn::parseCurrencyPair(text);
        if (pair.base == nullptr || pair.quote == nullptr || pair.base == pair.quote) std::abort();
        const kelvarn::CurrencyPair again = kelvarn::parseCurrencyPair(pair.name());
        if (again.base != pair.base || again.quote != pair.quote) std::abort();
    } catch (const kelvarn::KVException&) {
    }
}

// The markets tried: each currency alone, pairs with and without the dollar.
const std::vector<kelvarn::Market>& markets() {
    static kelvarn::CentreCalendars calendars;
    static const std::vector<kelvarn::Market> made = [] {
        std::vector<kelvarn::Market> list;
        for (const char* name :
             {"EUR", "GBP", "USD", "JPY", "CHF", "EUR/GBP", "GBPUSD", "USDJPY", "CHF/JPY"})
            list.emplace_back(name, calendars);
        return list;
    }();
    return made;
}

void checkValueDates(FuzzInput& input, std::string_view text) {
    const kelvarn::Market& market = markets()[input.byte() % markets().size()];
    // Trade dates from 1 January 1970 to 31 December 9999: the centres' holidays, the years
    // past their horizon and the end of kvdate's dates.
    const std::int32_t offset = input.byte() | (input.byte() << 8) | ((input.byte() & 0x3F) << 16);
    kelvarn::KVDate trade(1, 1, 1970);
    trade.addDays(offset % 3000000);
    if (trade.year > 9999) return;
    try {
        const kelvarn::KVDate spot = market.spot(trade);
        if (spot.serial < trade.serial) std::abort();
        const kelvarn::ValueDates dates =
            kvdate::readValueDates(market, text, trade, (offset & 1) != 0);
        if (dates.end.serial < dates.start.serial) std::abort();
    } catch (const kelvarn::KVException&) {
    } catch (const kvdate::InputError&) {
    } catch (const kvdate::CalculationError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::string_view text(
        reinterpret_cast<const char*>(data) + std::min<std::size_t>(size, 4),
        size - std::min<std::size_t>(size, 4));
    checkPeriod(text);
    kelvarn::parseShortDate(text);
    checkPair(text);
    try {
        const kelvarn::Period period = kvdate::readPeriod(text);
        if (kelvarn::Period::parse(period.name()) != period) std::abort();
    } catch (const kvdate::InputError&) {
    }
    checkValueDates(input, text);
    return 0;
}
