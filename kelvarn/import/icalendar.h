#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvarn::files {

// The days of the all-day events of an iCalendar text, parsed with libical (see
// addHolidaysFromFile for what is read). Refuses the text at the first line libical cannot
// parse, and at an event's BEGIN:VEVENT line when the event is not an all-day one, cannot be
// expanded, or names a day outside the years a file may name.
std::vector<std::int32_t> readICalendar(std::string_view text, std::string_view source);

}  // namespace kelvarn::files
