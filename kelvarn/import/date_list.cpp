#include "kelvarn/import/date_list.h"

#include <string>

#include "kelvarn/ascii_text.h"
#include "kelvarn/import/file_refusal.h"
#include "kelvarn/import/text_lines.h"

namespace kelvarn::files {

namespace {

constexpr std::size_t kDateLength = 10;
// A word after a date, or a line, is shown at most this long in a refusal.
constexpr std::size_t kShownWordLength = 24;
constexpr std::size_t kShownLineLength = 40;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::int32_t valueOf(std::string_view digits) {
    std::int32_t value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isIsoDate(std::string_view s) {
    if (s.size() != kDateLength || s[4] != '-' || s[7] != '-') return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(s[i])) return false;
    return true;
}

// A line shaped as iCalendar's NAME:value or NAME;PARAMETER=...: a name of letters, digits and
// '-' that begins with a letter.
bool looksLikeICalendar(std::string_view content) {
    const std::size_t end = content.find_first_of(":;");
    if (end == std::string_view::npos || end == 0 || !isLetter(content[0])) return false;
    for (const char c : content.substr(0, end))
        if (!isLetter(c) && !isDigit(c) && c != '-') return false;
    return true;
}

}  // namespace

bool beginsWithListDate(std::string_view line) {
    const std::string_view content = trimmed(line);
    return content.size() >= kDateLength && isIsoDate(content.substr(0, kDateLength)) &&
           (content.size() == kDateLength || isSpace(content[kDateLength]));
}

HolidayFileDays readDateList(std::string_view text, std::string_view source) {
    HolidayFileDays days;
    forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        const std::string_view content = trimmed(line.substr(0, line.find('#')));
        if (content.empty()) return;
        if (looksLikeICalendar(content))
            refuse(source, lineNumber,
                   "an iCalendar line in a list of dates: a file is either an iCalendar file "
                   "beginning with BEGIN:VCALENDAR or a list of dates, not both");
        // The line is quoted as written, so that a user finds it in the file.
        if (!beginsWithListDate(content))
            refuse(source, lineNumber,
                   "expected a date as YYYY-MM-DD, or YYYY-MM-DD open for a day the market works "
                   "(or an iCalendar file beginning with BEGIN:VCALENDAR), not \"" +
                       printableExcerpt(trimmed(line), kShownLineLength) + "\"");
        const std::string_view word = trimmed(content.substr(kDateLength));
        if (!word.empty() && !equalIgnoringCase(word, "open"))
            refuse(source, lineNumber,
                   "after the date only the word 'open' may follow (YYYY-MM-DD open), not '" +
                       printableExcerpt(word, kShownWordLength) + "'");
        const std::int32_t day =
            fileDay(valueOf(content.substr(0, 4)), valueOf(content.substr(5, 2)),
                    valueOf(content.substr(8, 2)), source, lineNumber);
        (word.empty() ? days.holidays : days.openDays).push_back(day);
    });
    return days;
}

}  // namespace kelvarn::files
