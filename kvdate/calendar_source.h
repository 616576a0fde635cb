#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelvarn/holiday_calendar.h"

namespace kvdate {

// The holiday calendar of a deal: business centres joined by '+' ("GBLO+USNY"), or "none" or
// nothing for weekends only, together with the holidays of the given files. Centre codes are
// matched without regard to case. Throws InputError naming the centre or the file that cannot
// be had.
//
// Every calendar kvdate uses comes from here, so that the centres and file formats the date
// library knows are taken up in this one place.
kelvarn::HolidayCalendar loadCalendar(std::string_view centres,
                                      const std::vector<std::string>& files);

}  // namespace kvdate
