#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kelvarn/import/holiday_file.h"

namespace kelvarn::files {

// The days of the all-day events of an iCalendar text, parsed with libical (see
// addHolidaysFromFile for what is read). The text's structure is checked against the limits
// before libical sees any of it. Refuses the text at the first line that breaks a limit or that
// libical cannot parse, and at an event's BEGIN:VEVENT line when the event is not an all-day
// one, cannot be expanded, names a day outside the years a file may name or takes the file past
// its recurrence or day limits.
std::vector<std::int32_t> readICalendar(std::string_view text, std::string_view source,
                                        const HolidayFileLimits& limits);

}  // namespace kelvarn::files
