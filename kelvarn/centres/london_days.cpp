// GBLO: the bank holidays of England and Wales, under the Banking and Financial Dealings Act
// 1971 and royal proclamations, as listed by the UK government (gov.uk/bank-holidays).

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// Monday holidays moved by royal proclamation: the spring bank holiday for the Silver, Golden,
// Diamond and Platinum Jubilees, the early May bank holiday to VE Day for its 50th and 75th
// anniversaries.
constexpr std::array<MovedHoliday, 6> kMoved = {{
    {{1977, 5, 30}, {1977, 6, 6}},
    {{1995, 5, 1}, {1995, 5, 8}},
    {{2002, 5, 27}, {2002, 6, 4}},
    {{2012, 5, 28}, {2012, 6, 4}},
    {{2020, 5, 4}, {2020, 5, 8}},
    {{2022, 5, 30}, {2022, 6, 2}},
}};

// One-off bank holidays by royal proclamation.
constexpr std::array<Ymd, 10> kOneOff = {{
    {1973, 11, 14},  // wedding of Princess Anne
    {1977, 6, 7},    // Silver Jubilee
    {1981, 7, 29},   // wedding of the Prince of Wales
    {1999, 12, 31},  // the millennium
    {2002, 6, 3},    // Golden Jubilee
    {2011, 4, 29},   // wedding of Prince William
    {2012, 6, 5},    // Diamond Jubilee
    {2022, 6, 3},    // Platinum Jubilee
    {2022, 9, 19},   // state funeral of Queen Elizabeth II
    {2023, 5, 8},    // coronation of King Charles III
}};

}  // namespace

void addLondonDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    days.push_back(easter - 2);  // Good Friday, a common-law holiday
    days.push_back(easter + 1);  // Easter Monday, Bank Holidays Act 1871
    // New Year's Day by proclamation from 1974; on a weekend the Monday after.
    if (inForce(year, 1974, kStillInForce))
        days.push_back(observedDay(serialOf(year, 1, 1), MovedOff::Weekend));
    // Early May bank holiday: the first Monday in May, by proclamation from 1978.
    if (inForce(year, 1978, kStillInForce))
        days.push_back(keptDay(kMoved, year, nthWeekday(year, 5, Weekday::Monday, 1)));
    // Spring bank holiday, the last Monday in May in place of Whit Monday, and the summer
    // bank holiday, the last Monday in August in place of the first: both on trial from 1965,
    // fixed by the 1971 Act, Schedule 1.
    days.push_back(keptDay(kMoved, year, lastWeekday(year, 5, Weekday::Monday)));
    days.push_back(lastWeekday(year, 8, Weekday::Monday));
    // Christmas Day (common law) and Boxing Day (the 1971 Act, Schedule 1), each on a Saturday
    // or Sunday with a substitute day, by the Act and by proclamation.
    addPairWithSubstitutes(serialOf(year, 12, 25), days);
    addOneOffDays(kOneOff, year, days);
}

}  // namespace kelvarn::centres
