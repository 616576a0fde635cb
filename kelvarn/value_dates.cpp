#include "kelvarn/value_dates.h"

#include <algorithm>

#include "kelvarn/ascii_text.h"
#include "kelvarn/business_centres.h"
#include "kelvarn/date_convention.h"
#include "kelvarn/kept_message.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn {

namespace {

constexpr const char* kUnknownMarket = "Unknown currency or currency pair";
constexpr std::string_view kDollarCentre = "USNY";

// Interbank FX spot: two business days after the trade, but one for the US and the Canadian
// dollar against each other, whose markets share time zones (the interbank spot convention:
// USD/CAD is the one pair of these currencies that settles T+1).
std::int32_t fxSpotLag(const Currency& base, const Currency& quote) {
    const auto isPair = [&](std::string_view one, std::string_view other) {
        return (base.code == one && quote.code == other) ||
               (base.code == other && quote.code == one);
    };
    return isPair("USD", "CAD") ? 1 : 2;
}

KVDate businessDaysLater(KVDate date, std::int32_t days, const HolidayCalendar& holidays) {
    for (std::int32_t i = 0; i < days; ++i) date.addDays(1).nextBusinessDay(holidays);
    return date;
}

}  // namespace

const HolidayCalendar& CentreCalendars::of(std::string_view centre) {
    const std::string code = upperAscii(centre);
    auto found = built_.find(code);
    if (found == built_.end()) found = built_.emplace(code, businessCentreCalendar(code)).first;
    return found->second;
}

std::optional<ShortDate> parseShortDate(std::string_view text) {
    struct Named {
        std::string_view slashed;
        std::string_view plain;
        ShortDate value;
    };
    constexpr Named kNames[] = {{"O/N", "ON", ShortDate::Overnight},
                                {"T/N", "TN", ShortDate::TomNext},
                                {"S/N", "SN", ShortDate::SpotNext},
                                {"S/W", "SW", ShortDate::SpotWeek}};
    for (const Named& name : kNames)
        if (equalIgnoringCase(text, name.slashed) || equalIgnoringCase(text, name.plain))
            return name.value;
    return std::nullopt;
}

Market::Market(std::string_view currencyOrPair, CentreCalendars& calendars) {
    if (const Currency* currency = findCurrency(currencyOrPair)) {
        base_ = currency;
        quote_ = nullptr;
        baseDays_ = &calendars.of(currency->centre);
        quoteDays_ = nullptr;
        businessDays_ = *baseDays_;
        return;
    }
    if (currencyOrPair.size() == 3)
        throw KVException(keptMessage(
            std::string(kUnknownMarket) + " \"" + printableExcerpt(currencyOrPair, 24) + "\"",
            kUnknownMarket));
    const CurrencyPair pair = parseCurrencyPair(currencyOrPair);
    base_ = pair.base;
    quote_ = pair.quote;
    baseDays_ = &calendars.of(base_->centre);
    quoteDays_ = &calendars.of(quote_->centre);
    businessDays_ =
        businessCentreCalendar(std::string(base_->centre) + "+" + std::string(quote_->centre) +
                               "+" + std::string(kDollarCentre));
}

std::string Market::name() const {
    return quote_ == nullptr ? std::string(base_->code) : CurrencyPair{base_, quote_}.name();
}

std::string Market::centres() const {
    std::string list(base_->centre);
    if (quote_ == nullptr) return list;
    for (const std::string_view centre : {quote_->centre, std::string_view("USNY")})
        if (list.find(centre) == std::string::npos) list += "+" + std::string(centre);
    return list;
}

KVDate Market::ownSpot(const Currency& currency, const KVDate& trade,
                       const HolidayCalendar& centre) const {
    KVDate start = trade;
    if (currency.spotLag == 0) return start.nextBusinessDay(centre);
    return businessDaysLater(start, currency.spotLag, centre);
}

KVDate Market::spot(const KVDate& trade) const {
    if (quote_ == nullptr) return ownSpot(*base_, trade, *baseDays_);
    KVDate spot = trade;
    for (const auto& [currency, days] :
         {std::pair{base_, baseDays_}, std::pair{quote_, quoteDays_}}) {
        if (currency->centre == kDollarCentre) continue;
        const KVDate own = businessDaysLater(trade, fxSpotLag(*base_, *quote_), *days);
        if (own.serial > spot.serial) spot = own;
    }
    return spot.nextBusinessDay(businessDays_);
}

KVDate Market::stepped(const KVDate& start, const Period& period, bool endOfMonth) const {
    KVDate end = start;
    if (period.isMonthStep())
        return addPeriod(end, period, ModFollowing(), businessDays_, endOfMonth);
    return addPeriod(end, period, Following(), businessDays_, false);
}

ValueDates Market::shortDate(ShortDate which, const KVDate& trade) const {
    KVDate today = trade;
    today.nextBusinessDay(businessDays_);
    switch (which) {
        case ShortDate::Overnight:
            return {today, businessDaysLater(today, 1, businessDays_)};
        case ShortDate::TomNext: {
            const KVDate tomorrow = businessDaysLater(today, 1, businessDays_);
            return {tomorrow, businessDaysLater(tomorrow, 1, businessDays_)};
        }
        case ShortDate::SpotNext: {
            const KVDate start = spot(trade);
            return {start, businessDaysLater(start, 1, businessDays_)};
        }
        case ShortDate::SpotWeek: {
            const KVDate start = spot(trade);
            return {start, stepped(start, {.weeks = 1}, false)};
        }
    }
    throw KVException("Unknown short date");
}

ValueDates Market::fromSpot(const KVDate& trade, const Period& period, bool endOfMonth) const {
    const KVDate start = spot(trade);
    return {start, stepped(start, period, endOfMonth)};
}

ValueDates Market::fra(const KVDate& trade, std::int32_t startMonths, std::int32_t endMonths,
                       bool endOfMonth) const {
    const KVDate atSpot = spot(trade);
    return {stepped(atSpot, {.months = startMonths}, endOfMonth),
            stepped(atSpot, {.months = endMonths}, endOfMonth)};
}

ValueDates Market::broken(const KVDate& trade, const KVDate& end) const {
    KVDate adjusted = end;
    ModFollowing().adjust(adjusted, businessDays_);
    return {spot(trade), adjusted};
}

}  // namespace kelvarn
