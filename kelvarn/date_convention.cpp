#include "kelvarn/date_convention.h"

#include <array>

#include "kelvarn/civil_days.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/recycled_block.h"
#include "kelvarn/term_names.h"

namespace kelvarn {

namespace {

constexpr const char* kUnknownConvention = "Unknown date convention";
constexpr const char* kHolidayOnImmDay = "Holiday defined on ImmDay";

constexpr std::int32_t kMonthsPerQuarter = 3;

}  // namespace

DateConvention::~DateConvention() = default;

void* DateConvention::operator new(std::size_t size) {
    return RecycledBlock<DateConvention>::allocate(size);
}

void DateConvention::operator delete(void* object, std::size_t size) noexcept {
    RecycledBlock<DateConvention>::release(object, size);
}

// Every day from the date up to the day before the business day found is a weekend day or a
// holiday, so stepping back from there lands on the last business day before the date. Only
// the month number is compared: December into January is a change of month too.
void ModFollowing::adjust(KVDate& date, const HolidayCalendar& holidays) const {
    const std::int32_t month = date.month;
    date.nextBusinessDay(holidays);
    if (date.month == month) return;
    date.addDays(-1);
    date.previousBusinessDay(holidays);
}

void Following::adjust(KVDate& date, const HolidayCalendar& holidays) const {
    date.nextBusinessDay(holidays);
}

void Preceding::adjust(KVDate& date, const HolidayCalendar& holidays) const {
    date.previousBusinessDay(holidays);
}

void Imm::adjust(KVDate& date, const HolidayCalendar& holidays) const {
    std::int32_t year = date.year;
    // The quarter month at or before the date's month; in a quarter month itself, a day before
    // its IMM date still belongs to the quarter before. The IMM day found on the way is kept.
    std::int32_t month = date.month - date.month % kMonthsPerQuarter;
    std::int32_t day = 0;
    if (month == date.month) {
        day = immDay(month, year);
        if (date.day < day) {
            month -= kMonthsPerQuarter;
            day = 0;
        }
    }
    if (month == 0) {
        month = 12;
        --year;
    }
    date.changeTo(day != 0 ? day : immDay(month, year), month, year);
    if (holidays.isHoliday(date)) throw KVException(kHolidayOnImmDay);
}

void NextImm::adjust(KVDate& date, const HolidayCalendar& holidays) const {
    std::int32_t year = date.year;
    // The quarter month at or after the date's month; in a quarter month itself, a day after
    // its IMM date already belongs to the next quarter.
    std::int32_t month =
        date.month + (kMonthsPerQuarter - date.month % kMonthsPerQuarter) % kMonthsPerQuarter;
    std::int32_t day = Imm::immDay(month, year);
    if (month == date.month && date.day > day) {
        month += kMonthsPerQuarter;
        if (month > 12) {
            month -= 12;
            ++year;
        }
        day = Imm::immDay(month, year);
    }
    date.changeTo(day, month, year);
    if (holidays.isHoliday(date)) throw KVException(kHolidayOnImmDay);
}

// The first of the month falls on the weekday of its 15th, which every month has (the
// conversions skip 1 March 300). In the years 301 to 9999, where KVDate's serial numbers are the
// calendar's own (civil_days.h), the weekday comes straight from the calendar in integers: every
// IMM tenor passes here, and no date need be built. Any other month or year goes through
// fromYearMonthDay, which takes the year as given (no two-digit window), follows KVDate's own
// conversion below 301 and refuses a month or year no date can have with "Invalid date to
// change to".
std::int32_t Imm::immDay(std::int32_t month, std::int32_t year) {
    const bool calendarYears = month >= 1 && month <= 12 && year >= 301 && year <= 9999;
    const Weekday fifteenth = calendarYears ? weekdayOf(serialOf(year, month, 15))
                                            : KVDate::fromYearMonthDay(year, month, 15).dayOfWeek();
    // A month that begins on a Wednesday has its third Wednesday on the 15th; one that begins
    // on the Thursday after waits longest, until the 21st.
    return 21 - static_cast<std::int32_t>(fifteenth);
}

std::unique_ptr<DateConvention> makeDateConvention(std::uint8_t code) {
    switch (code) {
        case 0:
            return std::make_unique<ModFollowing>();
        case 1:
            return std::make_unique<Following>();
        case 2:
            return std::make_unique<Preceding>();
        case 3:
            return std::make_unique<Imm>();
        case 4:
            return std::make_unique<NextImm>();
        default:
            throw KVException(kUnknownConvention);
    }
}

// In the order the tools present them: the window lists the three conventions deposits roll by.
// A desk rolling a date "to IMM" means the next IMM date, so that name goes forward; the roll
// back to the IMM date before is named for its direction.
template <>
std::span<const TermName<Convention>> termNames<Convention>() {
    // clang-format off
    static constexpr std::array<TermName<Convention>, 5> kNames = {{
        {Convention::ModFollowing, "MF",            "Modified Following", true},
        {Convention::Preceding,    "P",             "Preceding",          true},
        {Convention::Following,    "F",             "Following",          true},
        {Convention::NextImm,      "IMM",           "Next IMM date",      false},
        {Convention::Imm,          "IMM-PRECEDING", "Preceding IMM date", false},
    }};
    // clang-format on
    return kNames;
}

}  // namespace kelvarn
