#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvarn/holiday_calendar.h"
#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kv_date.h"

namespace kelvarn {

// The holidays counted besides weekends, as a user chooses them: business centres and holiday
// files, from the calculator's menu, its command line or kvdate's options. It builds the
// calendar, names it and is remembered in the calculator's settings.
struct HolidayChoice {
    std::vector<std::string> centres;  // codes, in the order of businessCentres()
    std::vector<std::string> files;    // iCalendar files or lists of dates

    bool empty() const { return centres.empty() && files.empty(); }
    // "GBLO+USNY", "GBLO+holidays.ics", "holidays.ics": the centres, then each file's name
    // without its folder; empty with no holidays.
    std::string name() const;
    // The centres joined by '+', as businessCentreCalendar and the command lines take them.
    std::string centreList() const;
    // Builds the calendar whole; throws KVException naming the file and line that can't be
    // read.
    HolidayCalendar calendar() const;
    // The days of every file, all read before any is used; throws as calendar().
    HolidayFileDays fileDays() const;
    // The centres' calendar with days read from the files before: their holidays added, then
    // their open days taken out, so that an open day wins over every source.
    HolidayCalendar calendarWith(const HolidayFileDays& days) const;

    // The last year the holidays are sure for: the earliest horizon of the centres. A file's
    // holidays extend nothing, and limit nothing: with no centres, the calendars' last year.
    std::int32_t horizon() const;
    // The message when a result rests on a day past the horizon of a centre chosen (the dates
    // it used: its start and end, and any day between), as kelvarn::horizonWarning words it;
    // nothing otherwise. Takes nothing from the heap when there is nothing to say.
    std::optional<std::string> horizonWarning(std::span<const KVDate> used) const;

    bool operator==(const HolidayChoice&) const = default;
};

// The choice of a list such as "gblo+USNY" (none when empty or "none", in any case), in the
// library's order of centres and spelling of codes, and the files as given; throws KVException
// for an unknown or empty code. The files are read by calendar().
HolidayChoice holidayChoiceOf(std::string_view centreList, std::vector<std::string> files);

// How a choice is remembered in a settings file: section "Holidays", with the centres under
// "Centres" ("GBLO+USNY") and the files under "File", "File2", "File3" ..., an empty value
// ending them.
inline constexpr const char* kHolidaySettingsSection = "Holidays";

// The values to write, as (key, value); the key after the last file is written empty, so that
// a longer list remembered before ends there.
std::vector<std::pair<std::string, std::string>> holidaySettingsOf(const HolidayChoice& choice);

// The remembered choice, each value read through `read` (empty when missing). A choice that is
// no longer valid (a code unknown to this version) reads as no holidays.
HolidayChoice holidayChoiceFromSettings(
    const std::function<std::string(const std::string& key)>& read);

}  // namespace kelvarn
