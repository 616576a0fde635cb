#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelvarn/holiday_calendar.h"

namespace kvdate {

// Every calendar kvdate uses comes from here, so that the centres and file formats the date
// library knows are taken up in this one place. Errors throw InputError with the library's
// message, which names the centre code or the file and line.

// The holidays of business centres joined by '+' ("GBLO+USNY", matched without regard to
// case), or none for "none" or nothing: weekends only.
kelvarn::HolidayCalendar centreCalendar(std::string_view centres);

// Adds the holidays of the files, each an iCalendar file or a list of dates.
void addHolidayFiles(kelvarn::HolidayCalendar& calendar, const std::vector<std::string>& files);

// Both: the centres' holidays and the files'.
kelvarn::HolidayCalendar loadCalendar(std::string_view centres,
                                      const std::vector<std::string>& files);

}  // namespace kvdate
