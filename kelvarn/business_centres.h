#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "kelvarn/holiday_calendar.h"

namespace kelvarn {

// A financial centre whose business days the library knows, by its ISDA/FpML business-centre
// code ("GBLO") with its name for menus and help texts ("London"), and its horizon: the last year
// its holidays are sure for. A centre whose holidays follow rules of law is sure as far as the
// calendars run; one whose holidays are published year by year only to the last year published.
struct BusinessCentre {
    std::string_view code;
    std::string_view name;
    std::int32_t horizon;
};

// The known centres, the five first, then by region: EUTA, GBLO, USNY, JPTO, CHZU; USGS, CATO;
// NOOS, SEST, DKCO, PLWA; ZAJO; AUSY, NZAU, NZWE, HKHK, SGSI, CNBE, INMU.
std::span<const BusinessCentre> businessCentres();

// The years the centres' calendars hold: from 1970 (EUTA from 1999, AUSY from 1994, ZAJO from
// 1995, USGS from 1998, HKHK from 2000, NZAU and NZWE from 2004, CNBE from 2006, SGSI from
// 2009, INMU from 2019) to 9999. Outside them a centre has no holidays, only weekends.
constexpr std::int32_t kFirstCentreYear = 1970;
constexpr std::int32_t kLastCentreYear = 9999;

// The centres a list such as "gblo+USNY" names, each once, in the order of the list. Codes are
// matched without regard to case; an unknown code, an empty list or an empty element throws
// KVException with a message naming it.
std::vector<BusinessCentre> businessCentresOf(std::string_view codes);

// The holidays of a list of centres joined by '+', such as "GBLO+USNY": a day is a holiday when
// it is one in any of them, as an FpML list of business centres means. Codes are matched
// without regard to case. An unknown code, an empty list or an empty element ("GBLO++USNY", a
// trailing '+') throws KVException with a message naming it.
HolidayCalendar businessCentreCalendar(std::string_view codes);

// The same holidays for the years firstYear to lastYear only (clamped to the years above), which
// is cheaper to build when only a window of years is needed.
HolidayCalendar businessCentreCalendar(std::string_view codes, std::int32_t firstYear,
                                       std::int32_t lastYear);

}  // namespace kelvarn
