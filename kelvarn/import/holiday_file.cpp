#include "kelvarn/import/holiday_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/import/date_list.h"
#include "kelvarn/import/file_refusal.h"
#include "kelvarn/import/icalendar.h"
#include "kelvarn/import/text_lines.h"

namespace kelvarn {

namespace {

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

// libical would pass over a line of a plain list among the iCalendar lines (a content line has
// a colon; a folded one begins with a space), so such a file is refused before it is parsed.
void refuseListLines(std::string_view text, std::string_view source) {
    files::forEachLine(text, [&](std::string_view line, std::size_t number) {
        if (!line.empty() && line.front() != ' ' && line.front() != '\t' &&
            line.find(':') == std::string_view::npos && files::beginsWithListDate(line))
            files::refuse(source, number,
                          "a line of a list of dates in an iCalendar file: a file is either an "
                          "iCalendar file or a list of dates, not both");
    });
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void refuseUnreadable(const std::string& name, int error) {
    files::refuse(name, 0, "cannot be read: " + std::generic_category().message(error));
}

// The whole content of a file, read in blocks until the end. The size the file system reports
// is only a hint for the first allocation: files of /proc report 0, a pipe has none, and a file
// may grow while it is read, so the text is never trusted to be that long, and reading stops
// one byte past the cap. Without a size the cap is reserved at once: memory not written to is
// never touched, and the text is not copied as it grows.
std::string readWhole(const std::filesystem::path& file, std::size_t maxBytes) {
    const std::string name = file.string();
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) refuseUnreadable(name, errno);
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    std::string text;
    std::error_code noSize;
    const std::uintmax_t reported = std::filesystem::file_size(file, noSize);
    // Room for one block more than the size given, which the read that finds the end asks for.
    text.reserve(!noSize && reported > 0 && reported < maxBytes
                     ? std::min(static_cast<std::size_t>(reported) + kBlock, maxBytes + 1)
                     : maxBytes + 1);
    for (;;) {
        const std::size_t want = std::min(kBlock, maxBytes + 1 - text.size());
        if (text.capacity() < text.size() + want)
            text.reserve(std::min(std::max(text.capacity() * 2, text.size() + want), maxBytes + 1));
        const std::size_t before = text.size();
        text.resize(before + want);
        const std::size_t got = std::fread(text.data() + before, 1, want, in.get());
        const int error = errno;
        text.resize(before + got);
        if (text.size() > maxBytes)
            files::refuse(name, 0,
                          "is too large for a holiday file (more than " + std::to_string(maxBytes) +
                              " bytes)");
        if (got < want) {
            if (std::ferror(in.get())) refuseUnreadable(name, error);
            return text;
        }
    }
}

}  // namespace

void HolidayFileDays::append(const HolidayFileDays& more) {
    holidays.insert(holidays.end(), more.holidays.begin(), more.holidays.end());
    openDays.insert(openDays.end(), more.openDays.begin(), more.openDays.end());
}

void HolidayFileDays::applyTo(HolidayCalendar& calendar) const {
    for (const std::int32_t day : holidays) calendar.addHoliday(day);
    for (const std::int32_t day : openDays) calendar.removeHoliday(day);
}

HolidayFileDays readHolidayText(std::string_view text, std::string_view sourceName,
                                const HolidayFileLimits& limits) {
    if (!isICalendar(text)) return files::readDateList(text, sourceName);
    refuseListLines(text, sourceName);
    return {.holidays = files::readICalendar(text, sourceName, limits), .openDays = {}};
}

HolidayFileDays readHolidayFile(const std::filesystem::path& file,
                                const HolidayFileLimits& limits) {
    return readHolidayText(readWhole(file, limits.maxBytes), file.string(), limits);
}

// The whole text is read before the calendar changes, so a refusal leaves it as it was.
void addHolidaysFromText(HolidayCalendar& calendar, std::string_view text,
                         std::string_view sourceName, const HolidayFileLimits& limits) {
    readHolidayText(text, sourceName, limits).applyTo(calendar);
}

void addHolidaysFromFile(HolidayCalendar& calendar, const std::filesystem::path& file,
                         const HolidayFileLimits& limits) {
    readHolidayFile(file, limits).applyTo(calendar);
}

}  // namespace kelvarn
