#include "kelvarn/period.h"

#include <array>
#include <charconv>

#include "kelvarn/ascii_text.h"
#include "kelvarn/civil_days.h"
#include "kelvarn/date_convention.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn {

namespace {

// Counts beyond what 10,000 years hold reach no date a tool can show; refusing them keeps every
// step within 32 bits.
constexpr std::int32_t kMaxDays = 3652425;
constexpr std::int32_t kMaxWeeks = kMaxDays / 7;
constexpr std::int32_t kMaxMonths = 120000;
constexpr std::int32_t kMaxYears = 10000;
constexpr std::int32_t kMaxBusinessDays = kMaxDays / 7 * 5;

// One "<count><unit>" from the front of the text, or none.
struct Part {
    std::int32_t count;
    char unit;
};

std::optional<Part> takePart(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0 || digits > 7 || digits == text.size()) return std::nullopt;
    std::int32_t count = 0;
    std::from_chars(text.data(), text.data() + digits, count);
    const char unit = asciiUpper(text[digits]);
    text.remove_prefix(digits + 1);
    return Part{count, unit};
}

}  // namespace

std::optional<Period> Period::parse(std::string_view text) {
    Period period;
    const std::optional<Part> first = takePart(text);
    if (!first || first->count == 0) return std::nullopt;
    switch (first->unit) {
        case 'D':
            period.days = first->count;
            break;
        case 'W':
            period.weeks = first->count;
            break;
        case 'M':
            period.months = first->count;
            break;
        case 'Y':
            period.years = first->count;
            break;
        case 'B':
            period.businessDays = first->count;
            break;
        default:
            return std::nullopt;
    }
    if (!text.empty()) {
        // Only years may be followed, by months: "1Y6M".
        const std::optional<Part> second = takePart(text);
        if (first->unit != 'Y' || !second || second->unit != 'M' || second->count == 0 ||
            !text.empty())
            return std::nullopt;
        period.months = second->count;
    }
    const bool inRange = period.days <= kMaxDays && period.weeks <= kMaxWeeks &&
                         std::int64_t{period.years} * 12 + period.months <= kMaxMonths &&
                         period.years <= kMaxYears && period.businessDays <= kMaxBusinessDays;
    if (!inRange) return std::nullopt;
    return period;
}

// The tenors' own steps: days, months or years, as addTenor takes them.
Period Period::of(Tenor tenor) {
    constexpr std::array<Period, 16> kFixed = {{
        {.days = 1},
        {.weeks = 1},
        {.months = 1},
        {.months = 3},
        {.months = 6},
        {.months = 9},
        {.years = 1},
        {.years = 2},
        {.years = 3},
        {.years = 4},
        {.years = 5},
        {.years = 7},
        {.years = 10},
        {.years = 15},
        {.years = 20},
        {.years = 30},
    }};
    const auto code = static_cast<std::uint8_t>(tenor);
    if (code < kFixed.size()) return kFixed[code];
    if (tenor >= Tenor::F1 && tenor <= Tenor::F12) return {.months = 3 * (code - 15)};
    if (tenor >= Tenor::Fra1 && tenor <= Tenor::Fra12) return {.months = code - 27};
    throw KVException("Unknown tenor");
}

std::string Period::name() const {
    if (days != 0) return std::to_string(days) + "D";
    if (weeks != 0) return std::to_string(weeks) + "W";
    if (businessDays != 0) return std::to_string(businessDays) + "B";
    std::string text;
    if (years != 0) text += std::to_string(years) + "Y";
    if (months != 0) text += std::to_string(months) + "M";
    return text;
}

KVDate lastBusinessDayOfMonth(const KVDate& date, const HolidayCalendar& holidays) {
    KVDate last = date;
    last.addDays(daysInMonth(date.year, date.month) - date.day);
    return last.previousBusinessDay(holidays);
}

KVDate& addPeriod(KVDate& date, const Period& period, const DateConvention& convention,
                  const HolidayCalendar& holidays, bool endOfMonth) {
    if (period.isMonthStep()) {
        const bool fromMonthEnd =
            endOfMonth && date.serial == lastBusinessDayOfMonth(date, holidays).serial;
        KVDate moved = date;
        moved.addMonths(period.years * 12 + period.months);
        if (fromMonthEnd) moved = lastBusinessDayOfMonth(moved, holidays);
        date = moved;
    } else if (period.businessDays != 0) {
        KVDate moved = date;
        for (std::int32_t i = 0; i < period.businessDays; ++i)
            moved.addDays(1).nextBusinessDay(holidays);
        date = moved;
    } else {
        date.addDays(period.days + 7 * period.weeks);
    }
    convention.adjust(date, holidays);
    return date;
}

}  // namespace kelvarn
