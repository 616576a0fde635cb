#pragma once

#include <string>
#include <string_view>

#include "kelvarn/period.h"
#include "kelvarn/value_dates.h"

namespace kvdate {

// A tenor as users write it: a count and a unit ("10D", "2W", "18M", "5Y", "1Y6M", "10B") or one
// of the library's tenor codes ("F4", "FRA6"), in any case. Throws InputError saying what is
// wrong: a sign, a count of zero, a count past 10,000 years, or no tenor at all.
kelvarn::Period readPeriod(std::string_view text);

// The library's tenor codes that are no count and unit, joined by the separator: "F1, F2, ...".
std::string tenorCodesBeyondPeriods(std::string_view separator);

// What a value date's TENOR names, valued in the market from the trade date: a short date ("O/N",
// "T/N", "S/N", "S/W"), a forward-rate agreement's months from spot ("3x6"), a broken end date
// ("2023-09-29": from spot to that date, moved Modified Following) or a tenor from spot, with the
// end-of-month rule or without. Throws InputError for a text that is none of these, or a broken
// date not after spot; CalculationError when a date falls outside the dates kvdate computes.
kelvarn::ValueDates readValueDates(const kelvarn::Market& market, std::string_view tenor,
                                   const kelvarn::KVDate& trade, bool endOfMonth);

}  // namespace kvdate
