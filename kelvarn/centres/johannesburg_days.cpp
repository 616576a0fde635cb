// ZAJO: the public holidays of South Africa under the Public Holidays Act 36 of 1994, from its
// first year, 1995 (the older holidays, such as Republic Day and the Day of the Vow, ended with
// 1994 and are not followed here), with the days the President declares under s 2A.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

constexpr std::int32_t kFirstJohannesburgYear = 1995;

// The holidays of fixed date in the Act's Schedule, as {month, day}.
struct MonthDay {
    std::int32_t month, day;
};
constexpr std::array<MonthDay, 10> kFixed = {{
    {1, 1},    // New Year's Day
    {3, 21},   // Human Rights Day
    {4, 27},   // Freedom Day
    {5, 1},    // Workers' Day
    {6, 16},   // Youth Day
    {8, 9},    // National Women's Day
    {9, 24},   // Heritage Day
    {12, 16},  // Day of Reconciliation
    {12, 25},  // Christmas Day
    {12, 26},  // Day of Goodwill
}};

// Days declared public holidays throughout the Republic under s 2A, each by a notice in the
// Government Gazette: election days, and days given back when two holidays met.
constexpr std::array<Ymd, 17> kDeclared = {{
    {1999, 6, 2},    // national and provincial elections
    {1999, 12, 31},  // the change to the year 2000
    {2000, 1, 3},    // 2 January 2000, declared for the year 2000 and a Sunday, moved by s 2(1)
    {2004, 4, 14},   // national and provincial elections
    {2006, 3, 1},    // local government elections
    {2008, 5, 2},    // Human Rights Day fell on Good Friday
    {2009, 4, 22},   // national and provincial elections
    {2011, 5, 18},   // local government elections
    {2011, 12, 27},  // Christmas Day on a Sunday (declared by the Acting President, 14 Dec 2011)
    {2014, 5, 7},    // national and provincial elections
    {2016, 8, 3},    // local government elections
    {2016, 12, 27},  // Christmas Day on a Sunday
    {2019, 5, 8},    // national and provincial elections
    {2021, 11, 1},   // local government elections
    {2022, 12, 27},  // Christmas Day on a Sunday
    {2023, 12, 15},  // the Rugby World Cup victory
    {2024, 5, 29},   // national and provincial elections
}};

}  // namespace

void addJohannesburgDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstJohannesburgYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    // A holiday on a Sunday makes the Monday after a public holiday (s 2(1)); a Saturday one
    // is not moved, and a Monday that is already a holiday gives no further day unless declared.
    for (const MonthDay& d : kFixed)
        days.push_back(observedDay(serialOf(year, d.month, d.day), MovedOff::Sunday));
    days.push_back(easter - 2);  // Good Friday
    days.push_back(easter + 1);  // Family Day
    addOneOffDays(kDeclared, year, days);
}

}  // namespace kelvarn::centres
