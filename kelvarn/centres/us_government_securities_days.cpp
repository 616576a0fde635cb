// USGS: the days the US government securities market is closed, the full-day closes the Bond
// Market Association and, from 2006, SIFMA recommend for trading US dollar fixed-income
// securities in the United States (sifma.org holiday recommendations and their press
// releases). Early closes are not closes. The centre begins in 1998, the first year the market
// closed for Martin Luther King, Jr. Day; its horizon is the last year whose recommendations
// are published, since Good Friday is decided year by year.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

constexpr std::int32_t kFirstBondMarketYear = 1998;

// Years whose Good Friday is an early close, not a close: the Bureau of Labor Statistics
// publishes the employment report that morning, and "consistent with past practice" (SIFMA,
// 9 March 2015) the market opens until noon. The reports fell on Good Friday in 1999 and 2007
// (Dow Jones Market Data); SIFMA recommended early closes for 2010, 2012, 2015, 2021 and 2026,
// and the market closed at noon on Good Friday 2023.
constexpr std::array<std::int32_t, 8> kGoodFridayOpen = {1999, 2007, 2010, 2012,
                                                         2015, 2021, 2023, 2026};

// Full-day closes out of the calendar. Not here: 2 January 2007 (President Ford) and 9 January
// 2025 (President Carter), national days of mourning with early closes at 2 pm.
constexpr std::array<Ymd, 5> kOneOff = {{
    {2001, 9, 11},   // the attacks of 11 September; the market reopened on the 13th
    {2001, 9, 12},   // and the day after
    {2004, 6, 11},   // national day of mourning for President Reagan
    {2012, 10, 30},  // Hurricane Sandy (SIFMA, 29 October 2012)
    {2018, 12, 5},   // national day of mourning for President George H. W. Bush
}};

// The day the market keeps a holiday of fixed date on, as the federal government does
// (5 U.S.C. 6103(b), Executive Order 11582): a Saturday one on the Friday before, a Sunday one
// on the Monday after.
constexpr std::int32_t federalObserved(std::int32_t serial) {
    switch (weekdayOf(serial)) {
        case Weekday::Saturday:
            return serial - 1;
        case Weekday::Sunday:
            return serial + 1;
        default:
            return serial;
    }
}

bool goodFridayOpen(std::int32_t year) {
    for (const std::int32_t open : kGoodFridayOpen)
        if (open == year) return true;
    return false;
}

}  // namespace

void addUsGovernmentSecuritiesDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstBondMarketYear, kStillInForce)) return;
    // New Year's Day, on a Sunday kept on the Monday after. On a Saturday the Friday before was
    // closed until SIFMA's recommendations for 2010, which keep 31 December open as the last
    // trading day of the year.
    days.push_back(observedDay(serialOf(year, 1, 1), MovedOff::Sunday));
    const std::int32_t yearEnd = serialOf(year, 12, 31);
    if (weekdayOf(yearEnd) == Weekday::Friday && year < 2010) days.push_back(yearEnd);
    days.push_back(nthWeekday(year, 1, Weekday::Monday, 3));  // Martin Luther King, Jr. Day
    days.push_back(nthWeekday(year, 2, Weekday::Monday, 3));  // Washington's Birthday
    if (!goodFridayOpen(year)) days.push_back(easterSunday(year) - 2);
    days.push_back(lastWeekday(year, 5, Weekday::Monday));  // Memorial Day
    // Juneteenth National Independence Day, closed from 2022 (in 2021 the law came two days
    // before the day, a Saturday, and the market stayed open on the Friday).
    if (inForce(year, 2022, kStillInForce)) days.push_back(federalObserved(serialOf(year, 6, 19)));
    days.push_back(federalObserved(serialOf(year, 7, 4)));     // Independence Day
    days.push_back(nthWeekday(year, 9, Weekday::Monday, 1));   // Labor Day
    days.push_back(nthWeekday(year, 10, Weekday::Monday, 2));  // Columbus Day
    // Veterans Day, on a Sunday kept on the Monday after; on a Saturday the market opens on the
    // Friday, as the Reserve Banks do (SIFMA, 2023).
    days.push_back(observedDay(serialOf(year, 11, 11), MovedOff::Sunday));
    days.push_back(nthWeekday(year, 11, Weekday::Thursday, 4));  // Thanksgiving Day
    days.push_back(federalObserved(serialOf(year, 12, 25)));     // Christmas Day
    addOneOffDays(kOneOff, year, days);
}

}  // namespace kelvarn::centres
