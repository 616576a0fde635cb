// PLWA: the days off work of Poland, on which the banks and Narodowy Bank Polski's settlement
// system SORBNET close: the Act of 18 January 1951 on days off work (Dz.U. 1951 nr 4 poz. 28)
// as amended in each year of force, and days off work that an act of their own fixes. A holiday
// on a weekend is not moved (the Labour Code's day off in lieu of a Saturday holiday is each
// employer's, not a closing day).

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// One-off days off work, each by an act of its own.
constexpr std::array<Ymd, 1> kOneOff = {{
    {2018, 11, 12},  // centenary of independence, by the act signed on 7 November 2018
}};

}  // namespace

void addWarsawDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    days.push_back(serialOf(year, 1, 1));  // New Year's Day
    // Epiphany: struck in 1960 (Dz.U. 1960 nr 51 poz. 297), restored from 2011 by the Act of
    // 24 September 2010 (Dz.U. 2010 nr 224 poz. 1459).
    if (inForce(year, 2011, kStillInForce)) days.push_back(serialOf(year, 1, 6));
    days.push_back(easter + 1);            // Easter Monday
    days.push_back(serialOf(year, 5, 1));  // State Holiday
    // Constitution Day, 3 May, restored by the Act of 6 April 1990 (Dz.U. 1990 nr 28 poz. 160).
    if (inForce(year, 1990, kStillInForce)) days.push_back(serialOf(year, 5, 3));
    days.push_back(easter + 60);  // Corpus Christi
    // The National Day of Poland's Rebirth, 22 July, abolished by the other Act of 6 April 1990
    // (Dz.U. 1990 nr 28 poz. 159).
    if (inForce(year, kFirstCentreYear, 1989)) days.push_back(serialOf(year, 7, 22));
    // The Assumption, 15 August: struck in 1960, restored by the Act of 17 May 1989 on the
    // relation of the State to the Catholic Church (art. 74), in force from 23 May 1989.
    if (inForce(year, 1989, kStillInForce)) days.push_back(serialOf(year, 8, 15));
    days.push_back(serialOf(year, 11, 1));  // All Saints' Day
    // Independence Day, 11 November, restored by the Act of 15 February 1989.
    if (inForce(year, 1989, kStillInForce)) days.push_back(serialOf(year, 11, 11));
    // Christmas Eve, a day off work from 2025 by the amending Act of 6 December 2024.
    if (inForce(year, 2025, kStillInForce)) days.push_back(serialOf(year, 12, 24));
    days.push_back(serialOf(year, 12, 25));  // Christmas Day
    days.push_back(serialOf(year, 12, 26));  // Second Day of Christmas
    addOneOffDays(kOneOff, year, days);
}

}  // namespace kelvarn::centres
