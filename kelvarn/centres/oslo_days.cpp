// NOOS: the days Norges Bank's settlement system (NBO), where every krone payment between banks
// settles, is closed, as Norges Bank lists them each year ("Settlement days"): the public
// holidays of the Act on public holidays (lov om helligdager og helligdagsfred, 1995), 1 and
// 17 May (the Act of 26 April 1947 on 1 and 17 May as official holidays) and Christmas Eve.
// A holiday on a weekend is not moved. New Year's Eve is a settlement day: the banks' offices
// may close, but NBO stays open (its lists of 2017 and 2019 close 24 December only).

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

void addOsloDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    days.push_back(serialOf(year, 1, 1));    // New Year's Day
    days.push_back(easter - 3);              // Maundy Thursday
    days.push_back(easter - 2);              // Good Friday
    days.push_back(easter + 1);              // Easter Monday
    days.push_back(serialOf(year, 5, 1));    // Labour Day
    days.push_back(serialOf(year, 5, 17));   // Constitution Day
    days.push_back(easter + 39);             // Ascension Day
    days.push_back(easter + 50);             // Whit Monday
    days.push_back(serialOf(year, 12, 24));  // Christmas Eve, a banks' closing day
    days.push_back(serialOf(year, 12, 25));  // Christmas Day
    days.push_back(serialOf(year, 12, 26));  // St Stephen's Day
}

}  // namespace kelvarn::centres
