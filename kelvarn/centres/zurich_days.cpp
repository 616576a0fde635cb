// CHZU: the bank holidays of Zurich as the Swiss Bankers Association and the Swiss
// interbank payment system (SIC) publish them: the federal and Zurich cantonal public holidays
// on which the banks close.

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

void addZurichDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    days.push_back(serialOf(year, 1, 1));  // New Year's Day
    days.push_back(serialOf(year, 1, 2));  // Berchtold's Day
    days.push_back(easter - 2);            // Good Friday
    days.push_back(easter + 1);            // Easter Monday
    days.push_back(serialOf(year, 5, 1));  // Labour Day, a Zurich cantonal holiday
    days.push_back(easter + 39);           // Ascension Day
    days.push_back(easter + 50);           // Whit Monday
    // Swiss National Day: a federal public holiday from 1994 (popular vote of 26 September
    // 1993, Art. 110 of the Federal Constitution).
    if (inForce(year, 1994, kStillInForce)) days.push_back(serialOf(year, 8, 1));
    days.push_back(serialOf(year, 12, 25));  // Christmas Day
    days.push_back(serialOf(year, 12, 26));  // St Stephen's Day
}

}  // namespace kelvarn::centres
