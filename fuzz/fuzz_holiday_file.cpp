// The holiday file readers (iCalendar through libical, plain date lists) with any text. A text
// is either read or refused with a message naming the source; a refused text leaves the
// calendar as it was, and a read text gives the same days when it is read again.
//
// The reader's limits are scaled down here, so that inputs of a few kilobytes reach every one
// of them (the seeds hold one of each shape: nesting, lines, parameters, list values, a long
// line, rare rules, many excluded dates) and no input takes long: the test runs each input
// under a time limit of its own (fuzz/CMakeLists.txt).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/date_properties.h"
#include "kelvarn/import/holiday_file.h"

namespace {

constexpr std::string_view kSource = "fuzz.ics";
constexpr std::string_view kRefusedPastTheKeptTexts = "Holiday file refused";

kelvarn::HolidayFileLimits scaledLimits() {
    kelvarn::HolidayFileLimits limits;
    limits.maxNesting = 8;
    limits.maxContentLines = 128;
    limits.maxLineBytes = 512;
    limits.maxParametersPerLine = 8;
    limits.maxParametersAndValues = 128;
    limits.maxRecurrenceYears = 3000;
    limits.maxDays = 10000;
    return limits;
}

// Each day from 1899 to 1905 and from 1995 to 2030: the first years a file may name, and the
// years the seeds name. Made once, since every input asks about all of them several times.
const std::vector<kelvarn::KVDate>& probedDays() {
    static const std::vector<kelvarn::KVDate> days = [] {
        std::vector<kelvarn::KVDate> all;
        for (const auto& [first, last] :
             {std::pair<civil::Ymd, civil::Ymd>{{1899, 1, 1}, {1905, 12, 31}},
              {{1995, 1, 1}, {2030, 12, 31}}}) {
            for (kelvarn::KVDate day =
                     kelvarn::KVDate::fromYearMonthDay(first.year, first.month, first.day);
                 day.serial <= civil::serialOf(last); day.addDays(1))
                all.push_back(day);
        }
        return all;
    }();
    return days;
}

// Whether each of those days is a holiday, one character a day.
std::string membership(const kelvarn::HolidayCalendar& calendar) {
    std::string bits;
    bits.reserve(probedDays().size());
    for (const kelvarn::KVDate& day : probedDays()) bits += calendar.isHoliday(day) ? '1' : '0';
    return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const kelvarn::HolidayFileLimits limits = scaledLimits();
    kelvarn::HolidayCalendar calendar;
    calendar.addHoliday(static_cast<std::int32_t>(civil::serialOf({2000, 1, 3})));
    const std::string before = membership(calendar);
    try {
        kelvarn::addHolidaysFromText(calendar, text, kSource, limits);
    } catch (const kelvarn::KVException& e) {
        // The library keeps a bounded number of distinct refusal texts (each quotes the line it
        // refuses); past that a refusal is the fixed text alone, and memory stays flat.
        const std::string_view message = e.message();
        props::require(message.starts_with(kSource) || message == kRefusedPastTheKeptTexts,
                       "a refusal names the source");
        props::require(membership(calendar) == before, "a refused text changes nothing");
        return 0;
    }
    kelvarn::HolidayCalendar again;
    again.addHoliday(static_cast<std::int32_t>(civil::serialOf({2000, 1, 3})));
    kelvarn::addHolidaysFromText(again, text, kSource, limits);
    props::require(membership(again) == membership(calendar), "a text reads the same twice");
    return 0;
}
