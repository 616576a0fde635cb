// USNY: the days the Federal Reserve Banks are closed, the legal public holidays of 5 U.S.C.
// 6103 as the Federal Reserve's holiday schedule keeps them. A holiday on a Sunday is observed
// on the Monday after; one on a Saturday is not moved (the Reserve Banks stay open on the
// Friday before).

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// A holiday of a fixed date as the Reserve Banks keep it.
std::int32_t observed(std::int32_t year, std::int32_t month, std::int32_t day) {
    return observedDay(serialOf(year, month, day), MovedOff::Sunday);
}

// Before the Uniform Monday Holiday Act (Public Law 90-363) took effect in 1971, some holidays
// were kept on their fixed dates.
constexpr std::int32_t kFirstMondayHolidayYear = 1971;

}  // namespace

void addNewYorkDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    const bool mondayHolidays = inForce(year, kFirstMondayHolidayYear, kStillInForce);
    days.push_back(observed(year, 1, 1));  // New Year's Day, 5 U.S.C. 6103(a)
    // Birthday of Martin Luther King, Jr.: the third Monday in January (Public Law 98-144).
    if (inForce(year, 1986, kStillInForce)) days.push_back(nthWeekday(year, 1, Weekday::Monday, 3));
    // Washington's Birthday: 22 February, from 1971 the third Monday in February.
    days.push_back(mondayHolidays ? nthWeekday(year, 2, Weekday::Monday, 3)
                                  : observed(year, 2, 22));
    // Memorial Day: 30 May, from 1971 the last Monday in May.
    days.push_back(mondayHolidays ? lastWeekday(year, 5, Weekday::Monday) : observed(year, 5, 30));
    // Juneteenth National Independence Day (Public Law 117-17 of 17 June 2021); the Reserve
    // Banks first closed for it in 2022, the 2021 day falling on a Saturday.
    if (inForce(year, 2022, kStillInForce)) days.push_back(observed(year, 6, 19));
    days.push_back(observed(year, 7, 4));  // Independence Day, 5 U.S.C. 6103(a)
    // Labor Day: the first Monday in September, 5 U.S.C. 6103(a).
    days.push_back(nthWeekday(year, 9, Weekday::Monday, 1));
    // Columbus Day: 12 October, from 1971 the second Monday in October.
    days.push_back(mondayHolidays ? nthWeekday(year, 10, Weekday::Monday, 2)
                                  : observed(year, 10, 12));
    // Veterans Day: 11 November, but the fourth Monday in October from 1971 to 1977, until
    // Public Law 94-97 restored the date.
    days.push_back(inForce(year, kFirstMondayHolidayYear, 1977)
                       ? nthWeekday(year, 10, Weekday::Monday, 4)
                       : observed(year, 11, 11));
    // Thanksgiving Day: the fourth Thursday in November, 5 U.S.C. 6103(a).
    days.push_back(nthWeekday(year, 11, Weekday::Thursday, 4));
    days.push_back(observed(year, 12, 25));  // Christmas Day, 5 U.S.C. 6103(a)
}

}  // namespace kelvarn::centres
