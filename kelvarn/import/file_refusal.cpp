#include "kelvarn/import/file_refusal.h"

#include <string>

#include "kelvarn/ascii_text.h"
#include "kelvarn/civil_days.h"
#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kept_message.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn::files {

namespace {

constexpr const char* kRefused = "Holiday file refused";
constexpr std::size_t kShownSourceLength = 160;

}  // namespace

void refuse(std::string_view source, std::size_t line, std::string_view reason) {
    std::string text = printableExcerpt(source, kShownSourceLength);
    if (line > 0) text += " line " + std::to_string(line);
    text += ": ";
    text += reason;
    throw KVException(keptMessage(text, kRefused));
}

std::int32_t fileDay(std::int32_t year, std::int32_t month, std::int32_t day,
                     std::string_view source, std::size_t line) {
    if (!isCalendarDate(year, month, day))
        refuse(source, line,
               "no such day " + std::to_string(year) + '-' + std::to_string(month) + '-' +
                   std::to_string(day));
    if (year < kFirstFileYear || year > kLastFileYear)
        refuse(source, line,
               "the year " + std::to_string(year) + " is outside the years " +
                   std::to_string(kFirstFileYear) + " to " + std::to_string(kLastFileYear));
    return serialOf(year, month, day);
}

}  // namespace kelvarn::files
