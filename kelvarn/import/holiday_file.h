#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "kelvarn/holiday_calendar.h"

namespace kelvarn {

// The years a holiday file may name: from 1900, where the date library's constructor stops
// reading years as two-digit ones, to 9999.
constexpr std::int32_t kFirstFileYear = 1900;
constexpr std::int32_t kLastFileYear = 9999;

// What one holiday file may ask of the readers. Bytes alone do not bound the work: a few
// megabytes of nested components, of tiny lines or of rare yearly rules cost minutes and
// gigabytes in libical. So the iCalendar text is checked for its structure before libical sees
// any of it, and the expansion of its rules is counted as it goes; a file past any of these is
// refused whole, naming the line. The defaults read or refuse any file up to the size cap
// within a few seconds and a few hundred megabytes (bench/holiday_file_bench.cpp), and lie far
// beyond any published holiday feed.
struct HolidayFileLimits {
    // Read whole into memory; a file that is larger, or grows past this while it is read, is
    // refused.
    std::size_t maxBytes = std::size_t{64} << 20;
    // Components inside components, the VCALENDAR counted: 3 for an alarm inside an event.
    // libical, and the reader's walk of its components, recurse once a level.
    std::size_t maxNesting = 8;
    // Content lines, counted after unfolding.
    std::size_t maxContentLines = 200000;
    // The bytes of one content line after unfolding: libical copies a line's value in growing
    // steps, so one line of 60 MB costs it three times the time and the memory of the same
    // bytes on many lines.
    std::size_t maxLineBytes = std::size_t{1} << 20;
    // libical's work on one line grows with the square of its parameters.
    std::size_t maxParametersPerLine = 100;
    // Parameters, and the values of comma-separated lists (EXDATE:20240101,20240102 has two),
    // of all the lines together.
    std::size_t maxParametersAndValues = 200000;
    // The years that the expansion of all the RRULEs together searches, from each DTSTART to
    // the last occurrence and on to the rule's end, a year at least for each occurrence: a rule
    // from 1900 to the year 2582 is 683, whether it occurs every year or once in 28.
    std::size_t maxRecurrenceYears = 100000;
    // The days of all the events, each day of each occurrence counted.
    std::size_t maxDays = 250000;
};

// The days holiday files give, as serial day numbers: their holidays, and the days they mark
// open. An open day is a desk's own correction, which only a plain list can make: a day that the
// rules of a centre call a holiday, on which the desk's market works all the same (a bank open on
// Christmas Eve, a market kept open through a one-off closing).
struct HolidayFileDays {
    std::vector<std::int32_t> holidays;
    std::vector<std::int32_t> openDays;

    // Adds another file's days to these.
    void append(const HolidayFileDays& more);
    // Adds the holidays to the calendar, then takes the open days out of it: an open day wins
    // over every holiday, the centres' and every file's alike. An open day that is no holiday
    // changes nothing.
    void applyTo(HolidayCalendar& calendar) const;
};

// The days of a file, in one of the two formats below; refused as addHolidaysFromFile says.
HolidayFileDays readHolidayFile(const std::filesystem::path& file,
                                const HolidayFileLimits& limits = {});

// The same for text already in memory; sourceName stands for the file in messages.
HolidayFileDays readHolidayText(std::string_view text, std::string_view sourceName,
                                const HolidayFileLimits& limits = {});

// Adds the holidays of a file to the calendar and takes out the days it marks open. Two formats are
// read, told apart by the first line that is not blank:
//  - iCalendar (RFC 5545), the format of published holiday feeds, beginning BEGIN:VCALENDAR.
//    Every all-day event (DTSTART;VALUE=DATE) gives its days, from DTSTART up to the day
//    before DTEND (DTEND is exclusive; without it, DURATION or one day). Yearly RRULEs are
//    expanded, to the year 2582 at most (libical stops there), less their EXDATEs; events with
//    STATUS:CANCELLED and components other than events are skipped.
//  - A plain list: one date YYYY-MM-DD a line, or a date marked open (2024-12-24 open); blank
//    lines and '#' comments are allowed. A file of both formats is refused.
// The file is read in blocks to its end, whatever size the file system gives for it, so that a
// pipe or a file of /proc is read as any other. A file that cannot be read, is in neither
// format, has an event that is not all-day, names a day outside the years above or goes past
// the limits is refused whole with a KVException whose message names the file and the line,
// and the calendar is left as it was.
void addHolidaysFromFile(HolidayCalendar& calendar, const std::filesystem::path& file,
                         const HolidayFileLimits& limits = {});

// The same for text already in memory; sourceName stands for the file in messages.
void addHolidaysFromText(HolidayCalendar& calendar, std::string_view text,
                         std::string_view sourceName, const HolidayFileLimits& limits = {});

}  // namespace kelvarn
