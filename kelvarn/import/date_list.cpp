#include "kelvarn/import/date_list.h"

#include "kelvarn/import/file_refusal.h"
#include "kelvarn/import/text_lines.h"

namespace kelvarn::files {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::int32_t valueOf(std::string_view digits) {
    std::int32_t value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::string_view trimmed(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isIsoDate(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(s[i])) return false;
    return true;
}

}  // namespace

std::vector<std::int32_t> readDateList(std::string_view text, std::string_view source) {
    std::vector<std::int32_t> days;
    forEachLine(text, [&](std::string_view line, std::size_t lineNumber) {
        const std::string_view content = trimmed(line.substr(0, line.find('#')));
        if (content.empty()) return;
        if (!isIsoDate(content))
            refuse(source, lineNumber,
                   "expected a date as YYYY-MM-DD (or an iCalendar file beginning with "
                   "BEGIN:VCALENDAR)");
        days.push_back(fileDay(valueOf(content.substr(0, 4)), valueOf(content.substr(5, 2)),
                               valueOf(content.substr(8, 2)), source, lineNumber));
    });
    return days;
}

}  // namespace kelvarn::files
