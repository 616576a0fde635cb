// NZAU and NZWE: the public holidays of New Zealand under the Holidays Act 2003 (s 44), kept as
// a business day is defined by it, with the anniversary day of the Auckland or the Wellington
// province, as Employment New Zealand lists them. Both centres begin in 2004, the Act's first
// year in force (1 April 2004); its days of 2004 are those of the Holidays Act 1981 before it.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

constexpr std::int32_t kFirstNewZealandYear = 2004;

// Waitangi Day and ANZAC Day on a weekend move to the Monday after from 2014 (s 45A, by the
// Holidays (Full Recognition of Waitangi Day and ANZAC Day) Amendment Act 2013).
constexpr std::int32_t kFirstMondayisedYear = 2014;

// Matariki: the Friday the Schedule of Te Kāhui o Matariki Public Holiday Act 2022 sets for
// each year from 2022 to 2052 (the dates the Government published on 2 July 2021). Later dates
// are to be set by law, so the centres' horizon is the table's last year.
constexpr std::array<Ymd, 31> kMatariki = {{
    {2022, 6, 24}, {2023, 7, 14}, {2024, 6, 28}, {2025, 6, 20}, {2026, 7, 10}, {2027, 6, 25},
    {2028, 7, 14}, {2029, 7, 6},  {2030, 6, 21}, {2031, 7, 11}, {2032, 7, 2},  {2033, 6, 24},
    {2034, 7, 7},  {2035, 6, 29}, {2036, 7, 18}, {2037, 7, 10}, {2038, 6, 25}, {2039, 7, 15},
    {2040, 7, 6},  {2041, 7, 19}, {2042, 7, 11}, {2043, 7, 3},  {2044, 6, 24}, {2045, 7, 7},
    {2046, 6, 29}, {2047, 7, 19}, {2048, 7, 3},  {2049, 6, 25}, {2050, 7, 15}, {2051, 6, 30},
    {2052, 6, 21},
}};
static_assert(kMatariki.back().year == kNewZealandHorizon);

// One-off public holidays by their own acts.
constexpr std::array<Ymd, 1> kOneOff = {{
    {2022, 9, 26},  // Queen Elizabeth II Memorial Day (Queen Elizabeth II Memorial Day Act 2022)
}};

// The Monday nearest the day (at most three days before or after it), on which the provincial
// anniversary days are kept.
constexpr std::int32_t nearestMonday(std::int32_t serial) {
    return weekdayOnOrAfter(serial - 3, Weekday::Monday);
}

// The national public holidays, and the anniversary day whose date is `anniversary`.
void addNewZealandDays(std::int32_t year, Ymd anniversary, Days& days) {
    if (!inForce(year, kFirstNewZealandYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    const bool mondayised = inForce(year, kFirstMondayisedYear, kStillInForce);
    // New Year's Day and 2 January, on a weekend moved to the Monday or Tuesday after (s 45).
    addPairWithSubstitutes(serialOf(year, 1, 1), days);
    days.push_back(nearestMonday(serialOf(anniversary)));
    // Waitangi Day (6 February) and ANZAC Day (25 April).
    for (const std::int32_t day : {serialOf(year, 2, 6), serialOf(year, 4, 25)})
        days.push_back(mondayised ? observedDay(day, MovedOff::Weekend) : day);
    days.push_back(easter - 2);  // Good Friday
    days.push_back(easter + 1);  // Easter Monday
    // The Sovereign's Birthday: the first Monday in June.
    days.push_back(nthWeekday(year, 6, Weekday::Monday, 1));
    addOneOffDays(kMatariki, year, days);
    // Labour Day: the fourth Monday in October.
    days.push_back(nthWeekday(year, 10, Weekday::Monday, 4));
    // Christmas Day and Boxing Day, on a weekend moved to the Monday or Tuesday after (s 45).
    addPairWithSubstitutes(serialOf(year, 12, 25), days);
    addOneOffDays(kOneOff, year, days);
}

}  // namespace

// Auckland Anniversary Day: the Monday nearest 29 January.
void addAucklandDays(std::int32_t year, Days& days) {
    addNewZealandDays(year, {year, 1, 29}, days);
}

// Wellington Anniversary Day: the Monday nearest 22 January.
void addWellingtonDays(std::int32_t year, Days& days) {
    addNewZealandDays(year, {year, 1, 22}, days);
}

}  // namespace kelvarn::centres
