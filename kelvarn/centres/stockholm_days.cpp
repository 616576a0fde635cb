// SEST: the days the Swedish banks and the Riksbank's settlement system RIX are closed: the
// public holidays of the Act on public holidays (lag (1989:253) om allmänna helgdagar, before it
// the Act of 1952), and the bank-free days that the Act on the computation of statutory time
// (lag (1930:173) om beräkning av lagstadgad tid, 2 §) treats as Sundays: Midsummer Eve,
// Christmas Eve and New Year's Eve. A holiday on a weekend is not moved.

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// The amendment to the Act on public holidays that made the National Day a public holiday
// struck Whit Monday from the list, both from 2005.
constexpr std::int32_t kFirstNationalDayYear = 2005;

}  // namespace

void addStockholmDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    days.push_back(serialOf(year, 1, 1));  // New Year's Day
    days.push_back(serialOf(year, 1, 6));  // Epiphany
    days.push_back(easter - 2);            // Good Friday
    days.push_back(easter + 1);            // Easter Monday
    days.push_back(serialOf(year, 5, 1));  // 1 May
    days.push_back(easter + 39);           // Ascension Day
    if (inForce(year, kFirstNationalDayYear, kStillInForce))
        days.push_back(serialOf(year, 6, 6));  // National Day
    else
        days.push_back(easter + 50);  // Whit Monday
    // Midsummer Eve: the Friday before Midsummer Day, the Saturday from 20 to 26 June.
    days.push_back(weekdayOnOrAfter(serialOf(year, 6, 19), Weekday::Friday));
    days.push_back(serialOf(year, 12, 24));  // Christmas Eve
    days.push_back(serialOf(year, 12, 25));  // Christmas Day
    days.push_back(serialOf(year, 12, 26));  // Boxing Day
    days.push_back(serialOf(year, 12, 31));  // New Year's Eve
}

}  // namespace kelvarn::centres
