// The calculator window's reader of the tenor list's typed text, on any bytes, with the C
// locale's month names and with German ones. Properties: the text is exactly one of a period, a
// broken date or a refusal; a period's name reads back as the same period; a date lies from 1
// January 1900 to 31 December 9999 and its ISO form reads back as the same date; nothing escapes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/tenor_text.h"

namespace {

rtl::TFormatSettings germanNames() {
    rtl::TFormatSettings settings = rtl::DefaultFormatSettings();
    settings.LongMonthNames = {"Januar", "Februar", "M\u00e4rz", "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    settings.ShortMonthNames = {"Jan.", "Feb.", "M\u00e4rz", "Apr.", "Mai",  "Juni",
                                "Juli", "Aug.", "Sept.",     "Okt.", "Nov.", "Dez."};
    return settings;
}

void check(const std::string& text, const rtl::TFormatSettings& settings) {
    const TenorText read = readTenorText(text, settings);
    const int kinds = (read.period ? 1 : 0) + (read.end ? 1 : 0) + (read.refusal.empty() ? 0 : 1);
    if (kinds != 1) std::abort();
    if (read.period && readTenorText(read.period->name(), settings).period != read.period)
        std::abort();
    if (read.end) {
        const kelvarn::KVDate& end = *read.end;
        if (end.year < 1900 || end.year > 9999) std::abort();
        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", static_cast<int>(end.year),
                      static_cast<int>(end.month), static_cast<int>(end.day));
        const TenorText again = readTenorText(iso, settings);
        if (!again.end || again.end->serial != end.serial) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const rtl::TFormatSettings english = rtl::DefaultFormatSettings();
    static const rtl::TFormatSettings german = germanNames();
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text, english);
    check(text, german);
    return 0;
}
