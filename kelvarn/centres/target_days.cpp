// EUTA: the closing days of TARGET, the euro's real-time gross settlement system (TARGET2
// from 2007/2008, T2 from 2023), from the euro's first year.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

constexpr std::int32_t kFirstEuroYear = 1999;

// One-off closing days. ECB press release of 31 March 1999: closed for the change to the year
// 2000; the annual calendar of 2001 closed the last day before the euro cash changeover too.
// (31 December 2000 fell on a Sunday.)
constexpr std::array<Ymd, 2> kOneOff = {{
    {1999, 12, 31},
    {2001, 12, 31},
}};

}  // namespace

void addTargetDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstEuroYear, kStillInForce)) return;
    // ECB press release of 3 September 1998: only the two holidays common to all EU countries.
    days.push_back(serialOf(year, 1, 1));
    days.push_back(serialOf(year, 12, 25));
    // ECB press release of 15 July 1999 for 2000, made permanent from 2002 on 14 December 2000.
    if (inForce(year, 2000, kStillInForce)) {
        const std::int32_t easter = easterSunday(year);
        days.push_back(easter - 2);  // Good Friday
        days.push_back(easter + 1);  // Easter Monday
        days.push_back(serialOf(year, 5, 1));
        days.push_back(serialOf(year, 12, 26));
    }
    addOneOffDays(kOneOff, year, days);
}

}  // namespace kelvarn::centres
