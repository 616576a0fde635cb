// DKCO: the bank closing days of Denmark, as Danmarks Nationalbank lists them ("Banklukkedage"):
// the public holidays of the Danish church calendar (helligdage) and the days the banks close
// besides: Constitution Day, Christmas Eve, New Year's Eve and the Friday after Ascension Day.
// A holiday on a weekend is not moved.

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

void addCopenhagenDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    days.push_back(serialOf(year, 1, 1));  // New Year's Day
    days.push_back(easter - 3);            // Maundy Thursday
    days.push_back(easter - 2);            // Good Friday
    days.push_back(easter + 1);            // Easter Monday
    // Great Prayer Day, the fourth Friday after Easter, a public holiday until the Act of
    // 28 February 2023 abolished it from 2024.
    if (inForce(year, kFirstCentreYear, 2023)) days.push_back(easter + 26);
    days.push_back(easter + 39);  // Ascension Day
    // The Friday after Ascension Day, a bank closing day from 2009 (the Danish Bankers
    // Association's list of 2006 does not have it; Nationalbanken's lists from 2009 do).
    if (inForce(year, 2009, kStillInForce)) days.push_back(easter + 40);
    days.push_back(easter + 50);             // Whit Monday
    days.push_back(serialOf(year, 6, 5));    // Constitution Day, a bank closing day
    days.push_back(serialOf(year, 12, 24));  // Christmas Eve
    days.push_back(serialOf(year, 12, 25));  // Christmas Day
    days.push_back(serialOf(year, 12, 26));  // Second Day of Christmas
    // New Year's Eve, a bank closing day from 2003 (on the Danish Bankers Association's list
    // of 2006 and Nationalbanken's since).
    if (inForce(year, 2003, kStillInForce)) days.push_back(serialOf(year, 12, 31));
}

}  // namespace kelvarn::centres
