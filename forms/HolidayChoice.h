#pragma once

#include <string>
#include <vector>

#include "kelvarn/holiday_calendar.h"

// The holidays the calculator counts besides weekends: business centres, and the holidays of one
// file, as chosen in the window's menu or on the command line.
struct HolidayChoice {
    std::vector<std::string> centres;  // codes, in the order of kelvarn::businessCentres()
    std::string file;                  // empty: none

    bool empty() const { return centres.empty() && file.empty(); }
    // "GBLO+USNY", "GBLO+holidays.ics", "holidays.ics"; empty with no holidays.
    std::string name() const;
    // The centres joined by '+', as the library and the command line take them.
    std::string centreList() const;
    // Builds the calendar whole; throws kelvarn::KVException naming a bad code or the file and
    // line that can't be read.
    kelvarn::HolidayCalendar calendar() const;

    bool operator==(const HolidayChoice&) const = default;
};

// The choice from a list such as "gblo+USNY" (none when empty), in the library's order of
// centres and spelling of codes; throws kelvarn::KVException for an unknown or empty code.
HolidayChoice holidayChoiceOf(const std::string& centreList, const std::string& file);
