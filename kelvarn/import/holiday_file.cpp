#include "kelvarn/import/holiday_file.h"

#include <fstream>
#include <string>
#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/import/date_list.h"
#include "kelvarn/import/file_refusal.h"
#include "kelvarn/import/icalendar.h"
#include "kelvarn/import/text_lines.h"

namespace kelvarn {

namespace {

// Far more than any holiday list or feed, and little enough to read into memory at once.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// The first line with anything but spaces on it begins an iCalendar text.
bool isICalendar(std::string_view text) {
    bool decided = false;
    bool found = false;
    files::forEachLine(text, [&](std::string_view line, std::size_t) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (decided || start == std::string_view::npos) return;
        decided = true;
        found = startsWithIgnoringCase(line.substr(start), "BEGIN:VCALENDAR");
    });
    return found;
}

}  // namespace

void addHolidaysFromText(HolidayCalendar& calendar, std::string_view text,
                         std::string_view sourceName) {
    // The whole text is read before the calendar changes, so a refusal leaves it as it was.
    const std::vector<std::int32_t> days = isICalendar(text)
                                               ? files::readICalendar(text, sourceName)
                                               : files::readDateList(text, sourceName);
    for (const std::int32_t day : days) calendar.addHoliday(day);
}

void addHolidaysFromFile(HolidayCalendar& calendar, const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) files::refuse(name, 0, "cannot be read: " + error.message());
    if (size > kMaxFileBytes) files::refuse(name, 0, "is too large for a holiday file");
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size)))
        files::refuse(name, 0, "cannot be read");
    addHolidaysFromText(calendar, text, name);
}

}  // namespace kelvarn
