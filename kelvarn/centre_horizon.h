#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kelvarn/business_centres.h"
#include "kelvarn/kv_date.h"

namespace kelvarn {

// How far the holidays of a joint calendar are sure: to the earliest horizon of its centres,
// since a day past it may be a holiday of that centre not yet published. A list such as
// "GBLO+USNY", matched as businessCentresOf matches it (and throwing as it does).
std::int32_t centresHorizon(std::string_view codes);

// What to tell the user when a result depends on a day past the horizon of a centre in use:
// `used` holds the dates the result rests on (its start and end, and any day between that was
// read); the latest of them is named, with the centres whose horizon it passes, the earliest
// horizon first: "HKHK holidays are published to 2026; 2027-03-01 lies beyond", or
// "HKHK+SGSI holidays are published to 2026, CNBE to 2027; 2028-01-03 lies beyond". Nothing
// when every date is within the horizons; a centre sure to the calendars' last year is never
// passed (past it no calendar has holidays). It only reports: the result stands as computed.
std::optional<std::string> horizonWarning(std::span<const BusinessCentre> centres,
                                          std::span<const KVDate> used);

}  // namespace kelvarn
