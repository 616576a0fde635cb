#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "kelvarn/holiday_calendar.h"

namespace kelvarn {

// The years a holiday file may name: from 1900, where the date library's constructor stops
// reading years as two-digit ones, to 9999.
constexpr std::int32_t kFirstFileYear = 1900;
constexpr std::int32_t kLastFileYear = 9999;

// Adds the holidays of a file to the calendar. Two formats are read, told apart by the first
// line that is not blank:
//  - iCalendar (RFC 5545), the format of published holiday feeds, beginning BEGIN:VCALENDAR.
//    Every all-day event (DTSTART;VALUE=DATE) gives its days, from DTSTART up to the day
//    before DTEND (DTEND is exclusive; without it, DURATION or one day). Yearly RRULEs are
//    expanded, to the year 2582 at most (libical stops there), less their EXDATEs; events with
//    STATUS:CANCELLED and components other than events are skipped.
//  - A plain list: one date YYYY-MM-DD a line; blank lines and '#' comments are allowed.
// A file that cannot be read, is in neither format, has an event that is not all-day, or names
// a day outside the years above is refused whole with a KVException whose message names the
// file and the line, and the calendar is left as it was.
void addHolidaysFromFile(HolidayCalendar& calendar, const std::filesystem::path& file);

// The same for text already in memory; sourceName stands for the file in messages.
void addHolidaysFromText(HolidayCalendar& calendar, std::string_view text,
                         std::string_view sourceName);

}  // namespace kelvarn
