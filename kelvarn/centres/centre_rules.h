#pragma once

// The holiday rules of each business centre, one function per centre, each in its own file.
// A function appends the serial day numbers of the centre's non-business days of one year
// (from 1970, or the centre's first year) to `days`; days on a weekend and repeats may be among
// them, since the calendar ignores both.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "kelvarn/business_centres.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

using Days = std::vector<std::int32_t>;

// The last year of a rule still in force: the last year the calendars cover.
constexpr std::int32_t kStillInForce = kLastCentreYear;

constexpr bool inForce(std::int32_t year, std::int32_t first, std::int32_t last) {
    return year >= first && year <= last;
}

// A holiday kept on another day in one year only, by proclamation or by a special law.
struct MovedHoliday {
    Ymd usual;
    Ymd kept;
};

// The day a holiday of the year whose usual day is `usual` is kept on: the day the table moves
// it to, or its usual day.
constexpr std::int32_t keptDay(std::span<const MovedHoliday> moved, std::int32_t year,
                               std::int32_t usual) {
    for (const MovedHoliday& m : moved)
        if (m.usual.year == year && serialOf(m.usual) == usual) return serialOf(m.kept);
    return usual;
}

// Appends the days of a table of one-off holidays that fall in the year.
inline void addOneOffDays(std::span<const Ymd> oneOff, std::int32_t year, Days& days) {
    for (const Ymd& d : oneOff)
        if (d.year == year) days.push_back(serialOf(d));
}

// Two holidays on consecutive days (Christmas and Boxing Day, 1 and 2 January), each on a
// Saturday or Sunday with a substitute day: the Monday after, or the Tuesday when the Monday is
// already the other's (the first on a Saturday gives Monday and Tuesday, on a Sunday the
// Tuesday; the second on a Saturday the Monday after), as England's 1971 Act, New South Wales's
// Public Holidays Act 2010, New Zealand's Holidays Act 2003 (s 45) and the Canadian banks move
// them.
inline void addPairWithSubstitutes(std::int32_t first, Days& days) {
    std::int32_t firstFree = first + 2;
    for (const std::int32_t day : {first, first + 1}) {
        days.push_back(day);
        if (!isWeekend(day)) continue;
        const std::int32_t substitute = std::max(observedDay(day, MovedOff::Weekend), firstFree);
        days.push_back(substitute);
        firstFree = substitute + 1;
    }
}

void addTargetDays(std::int32_t year, Days& days);      // EUTA
void addLondonDays(std::int32_t year, Days& days);      // GBLO
void addNewYorkDays(std::int32_t year, Days& days);     // USNY
void addTokyoDays(std::int32_t year, Days& days);       // JPTO
void addZurichDays(std::int32_t year, Days& days);      // CHZU
void addTorontoDays(std::int32_t year, Days& days);     // CATO
void addOsloDays(std::int32_t year, Days& days);        // NOOS
void addStockholmDays(std::int32_t year, Days& days);   // SEST
void addCopenhagenDays(std::int32_t year, Days& days);  // DKCO
void addWarsawDays(std::int32_t year, Days& days);      // PLWA

void addSydneyDays(std::int32_t year, Days& days);                  // AUSY
void addAucklandDays(std::int32_t year, Days& days);                // NZAU
void addWellingtonDays(std::int32_t year, Days& days);              // NZWE
void addJohannesburgDays(std::int32_t year, Days& days);            // ZAJO
void addUsGovernmentSecuritiesDays(std::int32_t year, Days& days);  // USGS

// The horizons of the centres whose days are published only so far: the last year of the
// Matariki dates in law (NZAU, NZWE); the last year of SIFMA's published recommendations, which
// decide Good Friday year by year (USGS); the last year before South Africa's local elections
// due between 2 November 2026 and 1 February 2027, whose day is declared a holiday when set
// (ZAJO).
constexpr std::int32_t kNewZealandHorizon = 2052;
constexpr std::int32_t kUsGovernmentSecuritiesHorizon = 2026;
constexpr std::int32_t kJohannesburgHorizon = 2025;

// The centres whose holidays are published year by year, from tables of the published lists:
// a table's first year, and its horizon, the last year whose list it holds. Later years have
// only the holidays of a fixed date.
void addHongKongDays(std::int32_t year, Days& days);   // HKHK
void addSingaporeDays(std::int32_t year, Days& days);  // SGSI
void addBeijingDays(std::int32_t year, Days& days);    // CNBE
void addMumbaiDays(std::int32_t year, Days& days);     // INMU
constexpr std::int32_t kHongKongFirstListedYear = 2000;
constexpr std::int32_t kHongKongLastListedYear = 2027;
constexpr std::int32_t kSingaporeFirstListedYear = 2009;
constexpr std::int32_t kSingaporeLastListedYear = 2026;
// The State Council's notice for Beijing, the Reserve Bank of India's list for Mumbai.
constexpr std::int32_t kBeijingHorizon = 2027;
constexpr std::int32_t kMumbaiHorizon = 2026;

}  // namespace kelvarn::centres
