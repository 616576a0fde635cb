#pragma once

// The holiday rules of each business centre, one function per centre, each in its own file.
// A function appends the serial day numbers of the centre's non-business days of one year
// (from 1970, or the centre's first year) to `days`; days on a weekend and repeats may be among
// them, since the calendar ignores both.

#include <cstdint>
#include <vector>

#include "kelvarn/business_centres.h"

namespace kelvarn::centres {

using Days = std::vector<std::int32_t>;

// The last year of a rule still in force: the last year the calendars cover.
constexpr std::int32_t kStillInForce = kLastCentreYear;

constexpr bool inForce(std::int32_t year, std::int32_t first, std::int32_t last) {
    return year >= first && year <= last;
}

void addTargetDays(std::int32_t year, Days& days);   // EUTA
void addLondonDays(std::int32_t year, Days& days);   // GBLO
void addNewYorkDays(std::int32_t year, Days& days);  // USNY
void addTokyoDays(std::int32_t year, Days& days);    // JPTO
void addZurichDays(std::int32_t year, Days& days);   // CHZU

}  // namespace kelvarn::centres
