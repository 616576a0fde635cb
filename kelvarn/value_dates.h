#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kelvarn/currencies.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/period.h"

namespace kelvarn {

// The calendars of the business centres, each built once, when first asked for. Not for use
// from several threads at once.
class CentreCalendars {
public:
    // Throws KVException for an unknown centre code.
    const HolidayCalendar& of(std::string_view centre);

private:
    std::map<std::string, HolidayCalendar, std::less<>> built_;
};

// The short dates of the money and FX markets, each a start and an end: overnight (the trade
// date to the next business day), tom-next (the next business day to the one after), spot-next
// (spot to the next business day) and spot-week (spot to a week later, Following).
enum class ShortDate { Overnight, TomNext, SpotNext, SpotWeek };

// "O/N", "T/N", "S/N", "S/W", with or without the slash, any case.
std::optional<ShortDate> parseShortDate(std::string_view text);

struct ValueDates {
    KVDate start;
    KVDate end;
};

// Where a deal in a currency, or an FX deal in a pair, settles. A currency's business days are
// those of its centre; a pair's are those of both currencies' centres and of New York, since
// FX settles through dollar accounts even for a cross. Day and week tenors end Following, month
// and year tenors Modified Following, with the end-of-month rule unless it is turned off.
class Market {
public:
    // A currency ("EUR") or a pair ("EURUSD", "EUR/USD"), any case. Throws KVException naming
    // what is wrong.
    Market(std::string_view currencyOrPair, CentreCalendars& calendars);

    // "EUR" or "EUR/USD".
    std::string name() const;
    // The centres whose business days count, joined by '+': "EUTA", or "EUTA+GBLO+USNY" for a
    // pair.
    std::string centres() const;
    // The deposit basis of the currency, or of a pair's base currency.
    Basis basis() const { return base_->basis; }
    const HolidayCalendar& businessDays() const { return businessDays_; }

    // A currency: the trade date moved on by the spot lag in the centre's business days (lag 0:
    // the trade date, or the next business day when it is a holiday). A pair: each currency but
    // the dollar moved on two business days of its own centre (one for USD/CAD; a New York
    // holiday on the way does not count), the later of the two, then moved on to a business day
    // of the pair.
    KVDate spot(const KVDate& trade) const;

    ValueDates shortDate(ShortDate which, const KVDate& trade) const;
    // From spot by the period.
    ValueDates fromSpot(const KVDate& trade, const Period& period, bool endOfMonth = true) const;
    // A forward-rate agreement "3x6": from spot + 3 months to spot + 6 months.
    ValueDates fra(const KVDate& trade, std::int32_t startMonths, std::int32_t endMonths,
                   bool endOfMonth = true) const;
    // From spot to a given end date, moved Modified Following when it is no business day.
    ValueDates broken(const KVDate& trade, const KVDate& end) const;

private:
    KVDate ownSpot(const Currency& currency, const KVDate& trade,
                   const HolidayCalendar& centre) const;
    KVDate stepped(const KVDate& start, const Period& period, bool endOfMonth) const;

    const Currency* base_;
    const Currency* quote_;  // null for a currency alone
    const HolidayCalendar* baseDays_;
    const HolidayCalendar* quoteDays_;
    HolidayCalendar businessDays_;
};

}  // namespace kelvarn
