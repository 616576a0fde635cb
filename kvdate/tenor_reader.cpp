#include "kvdate/tenor_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "kelvarn/ascii_text.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/term_names.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"

namespace kvdate {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits at the front of the text, taken off it.
std::string_view takeDigits(std::string_view& text) {
    const auto end = std::ranges::find_if_not(text, isDigit);
    const std::string_view digits(text.begin(), end);
    text.remove_prefix(digits.size());
    return digits;
}

bool allZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// For a text in the form of a period ("<count><unit>", or years then months): whether a count
// is zero. None for a text of another form.
std::optional<bool> hasZeroCount(std::string_view text) {
    const std::string_view first = takeDigits(text);
    if (first.empty() || text.empty()) return std::nullopt;
    const char unit = kelvarn::asciiUpper(text.front());
    text.remove_prefix(1);
    if (text.empty() && std::string_view("DWMYB").find(unit) != std::string_view::npos)
        return allZeros(first);
    const std::string_view second = takeDigits(text);
    if (unit != 'Y' || second.empty() || text.size() != 1 || kelvarn::asciiUpper(text[0]) != 'M')
        return std::nullopt;
    return allZeros(first) || allZeros(second);
}

// "3x6": the months from spot to the start and to the end; none for another form.
std::optional<std::pair<kelvarn::Period, kelvarn::Period>> fraMonths(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos || x == 0) return std::nullopt;
    const std::string_view first = text.substr(0, x);
    const std::string_view second = text.substr(x + 1);
    if (!std::ranges::all_of(first, isDigit) || second.empty() ||
        !std::ranges::all_of(second, isDigit))
        return std::nullopt;
    const auto months = [&](std::string_view count) {
        const auto period = kelvarn::Period::parse(std::string(count) + "M");
        if (!period) {
            throw InputError(quotedExcerpt(text) +
                             (allZeros(count) ? ": a FRA month of zero" : ": past 10,000 years"));
        }
        return *period;
    };
    const kelvarn::Period start = months(first);
    const kelvarn::Period end = months(second);
    if (start.months >= end.months)
        throw InputError(quotedExcerpt(text) + ": a FRA's start month comes before its end month");
    return std::pair{start, end};
}

bool looksLikeDate(std::string_view text) {
    return !text.empty() && isDigit(text.front()) && text.find('-') != std::string_view::npos;
}

}  // namespace

std::string tenorCodesBeyondPeriods(std::string_view separator) {
    std::string list;
    for (const auto& name : kelvarn::termNames<kelvarn::Tenor>()) {
        if (kelvarn::Period::parse(name.code)) continue;
        if (!list.empty()) list += separator;
        list += name.code;
    }
    return list;
}

kelvarn::Period readPeriod(std::string_view text) {
    if (const auto code = kelvarn::parseTerm<kelvarn::Tenor>(text))
        return kelvarn::Period::of(*code);
    if (const auto period = kelvarn::Period::parse(text)) return *period;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        throw InputError(quotedExcerpt(text) + ": a tenor has no sign");
    if (const auto zero = hasZeroCount(text))
        throw InputError(quotedExcerpt(text) +
                         (*zero ? ": a count of zero" : ": past 10,000 years"));
    throw InputError("unknown tenor " + quotedExcerpt(text) +
                     " (a count and a unit D, W, M, Y or B: 10D, 2W, 18M, 5Y, 1Y6M, 10B; or " +
                     tenorCodesBeyondPeriods(", ") + ")");
}

kelvarn::ValueDates readValueDates(const kelvarn::Market& market, std::string_view tenor,
                                   const kelvarn::KVDate& trade, bool endOfMonth) {
    // Read before anything is calculated, so that a bad text is a usage error whatever the date.
    const auto shortDate = kelvarn::parseShortDate(tenor);
    const auto fra = shortDate ? std::nullopt : fraMonths(tenor);
    const std::optional<kelvarn::KVDate> broken = shortDate || fra || !looksLikeDate(tenor)
                                                      ? std::nullopt
                                                      : std::optional(parseIsoDate(tenor));
    const std::optional<kelvarn::Period> period =
        shortDate || fra || broken ? std::nullopt : std::optional(readPeriod(tenor));
    try {
        if (shortDate) return market.shortDate(*shortDate, trade);
        if (fra) return market.fra(trade, fra->first.months, fra->second.months, endOfMonth);
        if (broken) {
            const kelvarn::ValueDates dates = market.broken(trade, *broken);
            if (dates.end.serial <= dates.start.serial) {
                throw InputError(quotedExcerpt(tenor) + ": the broken date is not after spot, " +
                                 formatIsoDate(dates.start));
            }
            return dates;
        }
        return market.fromSpot(trade, *period, endOfMonth);
    } catch (const kelvarn::KVException& e) {
        throw CalculationError(e.message());
    }
}

}  // namespace kvdate
