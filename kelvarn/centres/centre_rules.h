#pragma once

// The holiday rules of each business centre, one function per centre, each in its own file.
// A function appends the serial day numbers of the centre's non-business days of one year
// (from 1970, or the centre's first year) to `days`; days on a weekend and repeats may be among
// them, since the calendar ignores both.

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

void addTargetDays(std::int32_t year, Days& days);   // EUTA
void addLondonDays(std::int32_t year, Days& days);   // GBLO
void addNewYorkDays(std::int32_t year, Days& days);  // USNY
void addTokyoDays(std::int32_t year, Days& days);    // JPTO
void addZurichDays(std::int32_t year, Days& days);   // CHZU
void addBeijingDays(std::int32_t year, Days& days);  // CNBE
void addMumbaiDays(std::int32_t year, Days& days);   // INMU

// The last years whose holidays were published, year by year, when the tables were written:
// the State Council's notice for Beijing, the Reserve Bank of India's list for Mumbai.
constexpr std::int32_t kBeijingHorizon = 2027;
constexpr std::int32_t kMumbaiHorizon = 2026;

// The years of the published lists a centre's table holds: its first year, and its horizon,
// the last year whose list it holds. Later years have only the holidays of a fixed date.
constexpr std::int32_t kHongKongFirstListedYear = 2000;
constexpr std::int32_t kHongKongLastListedYear = 2027;
void addHongKongDays(std::int32_t year, Days& days);  // HKHK
constexpr std::int32_t kSingaporeFirstListedYear = 2009;
constexpr std::int32_t kSingaporeLastListedYear = 2026;
void addSingaporeDays(std::int32_t year, Days& days);  // SGSI

}  // namespace kelvarn::centres
