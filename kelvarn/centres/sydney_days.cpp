// AUSY: the days the banks of New South Wales close, as the Australian money market keeps them:
// the public holidays of the Public Holidays Act 2010 (NSW), in force from 31 December 2010,
// and before it those proclaimed under the Banks and Bank Holidays Act 1912 (NSW) with the same
// days and substitutes, and the Bank Holiday of the banks alone, as the NSW Government's
// public holiday lists give them (industrialrelations.nsw.gov.au).

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/easter.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// From 1994 Australia Day is kept on 26 January itself in every state, the Monday after when
// it falls on a weekend; before, New South Wales kept it on a Monday by a rule not followed
// here, so the centre begins in 1994.
constexpr std::int32_t kFirstSydneyYear = 1994;

// One-off public holidays declared under s 5 of the 2010 Act.
constexpr std::array<Ymd, 1> kOneOff = {{
    {2022, 9, 22},  // National Day of Mourning for Queen Elizabeth II
}};

}  // namespace

void addSydneyDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstSydneyYear, kStillInForce)) return;
    const std::int32_t easter = easterSunday(year);
    // New Year's Day, with an additional holiday on the Monday after when on a weekend (s 4(a)).
    const std::int32_t newYear = serialOf(year, 1, 1);
    days.push_back(newYear);
    days.push_back(observedDay(newYear, MovedOff::Weekend));
    // Australia Day, moved to the Monday after when on a weekend (s 4(b)).
    days.push_back(observedDay(serialOf(year, 1, 26), MovedOff::Weekend));
    days.push_back(easter - 2);  // Good Friday
    days.push_back(easter + 1);  // Easter Monday
    // Anzac Day: kept on 25 April, with no substitute when on a weekend (s 4(g)).
    days.push_back(serialOf(year, 4, 25));
    // The Sovereign's Birthday: the second Monday in June (s 4(h)).
    days.push_back(nthWeekday(year, 6, Weekday::Monday, 2));
    // Bank Holiday: the first Monday in August, for banks and financial institutions only
    // (Retail Trading Act 2008, s 4, and the 1912 Act before it).
    days.push_back(nthWeekday(year, 8, Weekday::Monday, 1));
    // Labour Day: the first Monday in October (s 4(i)).
    days.push_back(nthWeekday(year, 10, Weekday::Monday, 1));
    // Christmas Day and Boxing Day, each with an additional day when on a weekend (s 4(j), (k)).
    addPairWithSubstitutes(serialOf(year, 12, 25), days);
    addOneOffDays(kOneOff, year, days);
}

}  // namespace kelvarn::centres
