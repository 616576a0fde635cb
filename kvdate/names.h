#pragma once

#include <string>
#include <string_view>

#include "kelvarn/ascii_text.h"
#include "kelvarn/import/holiday_choice.h"
#include "kelvarn/term_names.h"
#include "kvdate/input_error.h"

namespace kvdate {

// The value a name on the command line or in a CSV column stands for: a tenor, convention,
// basis or frequency by the library's code or text, in any case ("3M", "mf", "act/360", "2").
// Throws InputError naming the text and the codes accepted; `what` says what was asked for.
template <class Value>
Value termFromName(std::string_view name, const char* what) {
    if (const auto value = kelvarn::parseTerm<Value>(name)) return *value;
    throw InputError("unknown " + std::string(what) + " " + quotedExcerpt(name) + " (one of " +
                     kelvarn::termCodes<Value>(", ") + ")");
}

// The holidays of business centres joined by '+' (in any case; "none" or nothing for weekends
// only) and of the files. A bad centre code throws InputError naming it, before any file is
// read.
kelvarn::HolidayChoice holidayChoiceFromNames(std::string_view centres,
                                              const std::vector<std::string>& files);

// The choice's calendar; a file that can't be read throws InputError naming it and the line.
kelvarn::HolidayCalendar calendarOf(const kelvarn::HolidayChoice& choice);

// The days of the choice's files, read once; throws as calendarOf.
kelvarn::HolidayFileDays fileDaysOf(const kelvarn::HolidayChoice& choice);

}  // namespace kvdate
