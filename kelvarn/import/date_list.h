#pragma once

#include <string_view>

#include "kelvarn/import/holiday_file.h"

namespace kelvarn::files {

// The days of a plain list: one date YYYY-MM-DD a line, a holiday, or the date then spaces and
// the word "open" in any case (2024-12-24 open), an open day; spaces around it allowed, blank
// lines, and comments from '#' to the end of the line. Refuses the first line that is anything
// else, naming it. An open day that no source calls a holiday is harmless.
HolidayFileDays readDateList(std::string_view text, std::string_view source);

// Whether a line of text is one of a plain list: it begins with a date YYYY-MM-DD.
bool beginsWithListDate(std::string_view line);

}  // namespace kelvarn::files
