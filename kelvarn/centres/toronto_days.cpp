// CATO: the days the banks and the Canadian dollar's payment systems (Payments Canada's Lynx
// and ACSS) are closed in Toronto: the holidays of the Bills of Exchange Act (R.S.C. 1985,
// c. B-4, s. 42: New Year's Day, Good Friday, Victoria Day, Canada Day, Labour Day, the
// National Day for Truth and Reconciliation, Remembrance Day, Christmas Day and the days fixed
// by proclamation, such as Thanksgiving) and the Ontario holidays the banks keep (Family Day,
// the Civic Holiday, Boxing Day). A holiday of a fixed date on a Saturday or Sunday is kept on
// the Monday after, as the Bank of Canada's holiday lists show (Canada Day and Remembrance Day
// 2017 on Monday 3 July and Monday 13 November) and CDS's holiday processing schedules (New
// Year's Day 2022 on Monday 3 January).
//
// Not a holiday here: the national day of mourning for Queen Elizabeth II, 19 September 2022,
// a holiday for the federal public service only; Payments Canada's systems and the banks
// stayed open (Canadian Bankers Association and Payments Canada, 14 September 2022). Easter
// Monday, in the Act's list of the 1890s, is no longer in it and the banks open.

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// A holiday of a fixed date as the banks keep it: on a weekend, the Monday after.
std::int32_t observed(std::int32_t year, std::int32_t month, std::int32_t day) {
    return observedDay(serialOf(year, month, day), MovedOff::Weekend);
}

}  // namespace

void addTorontoDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    days.push_back(observed(year, 1, 1));  // New Year's Day
    // Family Day: the third Monday in February, an Ontario public holiday from 2008 (Employment
    // Standards Act, 2000, as amended in 2007).
    if (inForce(year, 2008, kStillInForce)) days.push_back(nthWeekday(year, 2, Weekday::Monday, 3));
    days.push_back(easterSunday(year) - 2);  // Good Friday
    // Victoria Day: the Monday before 25 May.
    days.push_back(weekdayOnOrAfter(serialOf(year, 5, 18), Weekday::Monday));
    days.push_back(observed(year, 7, 1));  // Canada Day
    // The Civic Holiday: the first Monday in August, on which the Ontario banks close.
    days.push_back(nthWeekday(year, 8, Weekday::Monday, 1));
    days.push_back(nthWeekday(year, 9, Weekday::Monday, 1));  // Labour Day
    // National Day for Truth and Reconciliation: 30 September from 2021 (S.C. 2021, c. 11,
    // amending the Bills of Exchange Act); the payment systems close (Bank of Canada, CFEC
    // recommendation of June 2021).
    if (inForce(year, 2021, kStillInForce)) days.push_back(observed(year, 9, 30));
    // Thanksgiving: the second Monday in October, proclaimed each year since 1957.
    days.push_back(nthWeekday(year, 10, Weekday::Monday, 2));
    days.push_back(observed(year, 11, 11));  // Remembrance Day
    addPairWithSubstitutes(serialOf(year, 12, 25), days);
}

}  // namespace kelvarn::centres
