#include "kelvarn/day_count.h"

#include <algorithm>
#include <array>
#include <limits>

#include "kelvarn/civil_days.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/recycled_block.h"
#include "kelvarn/term_names.h"

namespace kelvarn {

namespace {

constexpr const char* kUnknownDayCount = "Unknown day count";

// What BUS/252 counts when made from its code alone: weekends only.
constinit const HolidayCalendar kWeekendsOnly;

// 1/360 and 1/365 rounded to the nearest 64-bit significand. A count times one of these,
// formed in long double and then rounded to double, is the correctly rounded quotient for
// every 32-bit count; the same reciprocal first rounded to double is one unit in the last
// place off for about a quarter (360) or a twentieth (365) of all counts.
static_assert(std::numeric_limits<long double>::digits == 64,
              "year fractions rely on the 64-bit significand of x87 extended precision");
constexpr long double kPer360 = 0xB60B60B60B60B60Bp-72L;
constexpr long double kPer365 = 0xB38CF9B00B38CF9Bp-72L;
static_assert(kPer360 == 1.0L / 360);
static_assert(kPer365 == 1.0L / 365);

// Counts are formed in 64 bits: exact and free of overflow for any field values, not only
// for the dates KVDate can reach (whose counts all fit in 32 bits).
std::int64_t actualDays(const KVDate& start, const KVDate& end) {
    return static_cast<std::int64_t>(end.serial) - start.serial;
}

// 360 days a year and 30 a month, with the day numbers the basis has already settled.
std::int64_t thirtyDayMonths(const KVDate& start, std::int64_t startDay, const KVDate& end,
                             std::int64_t endMonth, std::int64_t endDay) {
    return 360 * (static_cast<std::int64_t>(end.year) - start.year) +
           30 * (endMonth - start.month) + (endDay - startDay);
}

std::int64_t thirty360Days(const KVDate& start, const KVDate& end) {
    const bool startAtMonthEnd = start.day >= 30;
    const std::int32_t startDay = startAtMonthEnd ? 30 : start.day;
    const std::int32_t endDay = startAtMonthEnd ? std::min(end.day, 30) : end.day;
    return thirtyDayMonths(start, startDay, end, end.month, endDay);
}

std::int64_t thirtyEDays(const KVDate& start, const KVDate& end) {
    return thirtyDayMonths(start, std::min(start.day, 30), end, end.month, std::min(end.day, 30));
}

// The month number may reach 13 here; only the count matters, so the year stays as it is.
std::int64_t thirtyPlusDays(const KVDate& start, const KVDate& end) {
    const std::int32_t startDay = std::min(start.day, 30);
    if (end.day == 31)
        return thirtyDayMonths(start, startDay, end, static_cast<std::int64_t>(end.month) + 1, 1);
    return thirtyDayMonths(start, startDay, end, end.month, end.day);
}

bool isLastOfFebruary(std::int32_t day, std::int32_t month, std::int32_t year) {
    return month == 2 && day == daysInMonth(year, 2);
}

std::int64_t thirtyU360Days(const KVDate& start, const KVDate& end) {
    const bool startFebruaryEnd = isLastOfFebruary(start.day, start.month, start.year);
    std::int32_t endDay = end.day;
    if (startFebruaryEnd && isLastOfFebruary(end.day, end.month, end.year)) endDay = 30;
    const bool startAtMonthEnd = startFebruaryEnd || start.day >= 30;
    if (endDay == 31 && startAtMonthEnd) endDay = 30;
    return thirtyDayMonths(start, startAtMonthEnd ? 30 : start.day, end, end.month, endDay);
}

// The end date is the deal's own, so its last of February stays as it is; an end on the start's
// own day counts as the start does.
std::int64_t thirtyEIsdaDays(const KVDate& start, const KVDate& end) {
    if (start.day == end.day && start.month == end.month && start.year == end.year) return 0;
    const bool startAtMonthEnd =
        start.day == 31 || isLastOfFebruary(start.day, start.month, start.year);
    return thirtyDayMonths(start, startAtMonthEnd ? 30 : start.day, end, end.month,
                           std::min(end.day, 30));
}

long double over360(std::int64_t count) {
    return static_cast<long double>(count) * kPer360;
}
long double over365(std::int64_t count) {
    return static_cast<long double>(count) * kPer365;
}

}  // namespace

DayCount::~DayCount() = default;

static_assert(sizeof(ActualActual) <= RecycledBlock<DayCount>::kBlockSize);
static_assert(sizeof(Business252) <= RecycledBlock<DayCount>::kBlockSize);

void* DayCount::operator new(std::size_t size) {
    return RecycledBlock<DayCount>::allocate(size);
}

void DayCount::operator delete(void* object, std::size_t size) noexcept {
    RecycledBlock<DayCount>::release(object, size);
}

long double ActualActual::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double ActualActual::yearFraction(const KVDate&, const KVDate&) const {
    switch (frequency_) {
        case 0:
            return 1.0L;
        case 1:
            return 0.5L;
        default:
            return 0.25L;
    }
}

long double Actual365::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double Actual365::yearFraction(const KVDate& start, const KVDate& end) const {
    return over365(actualDays(start, end));
}

long double Actual360::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double Actual360::yearFraction(const KVDate& start, const KVDate& end) const {
    return over360(actualDays(start, end));
}

long double Thirty360::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(thirty360Days(start, end));
}

long double Thirty360::yearFraction(const KVDate& start, const KVDate& end) const {
    return over360(thirty360Days(start, end));
}

long double ThirtyE::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(thirtyEDays(start, end));
}

long double ThirtyE::yearFraction(const KVDate& start, const KVDate& end) const {
    return over360(thirtyEDays(start, end));
}

long double ThirtyPlus::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(thirtyPlusDays(start, end));
}

long double ThirtyPlus::yearFraction(const KVDate& start, const KVDate& end) const {
    return over360(thirtyPlusDays(start, end));
}

long double ThirtyU360::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(thirtyU360Days(start, end));
}

long double ThirtyU360::yearFraction(const KVDate& start, const KVDate& end) const {
    return over360(thirtyU360Days(start, end));
}

long double ThirtyEIsda::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(thirtyEIsdaDays(start, end));
}

long double ThirtyEIsda::yearFraction(const KVDate& start, const KVDate& end) const {
    return over360(thirtyEIsdaDays(start, end));
}

std::unique_ptr<DayCount> makeDayCount(std::uint8_t code, std::uint8_t frequency) {
    return makeDayCount(static_cast<Basis>(code), static_cast<Frequency>(frequency), kWeekendsOnly);
}

std::unique_ptr<DayCount> makeDayCount(Basis basis, Frequency frequency,
                                       const HolidayCalendar& holidays) {
    switch (basis) {
        case Basis::ActualActual:
            return std::make_unique<ActualActual>(static_cast<std::uint8_t>(frequency));
        case Basis::Actual365:
            return std::make_unique<Actual365>();
        case Basis::Actual360:
            return std::make_unique<Actual360>();
        case Basis::Thirty360:
            return std::make_unique<Thirty360>();
        case Basis::ThirtyE:
            return std::make_unique<ThirtyE>();
        case Basis::ThirtyPlus:
            return std::make_unique<ThirtyPlus>();
        case Basis::ActualActualIsda:
            return std::make_unique<ActualActualIsda>();
        case Basis::ActualActualAfb:
            return std::make_unique<ActualActualAfb>();
        case Basis::ActualActualIcma:
            return std::make_unique<ActualActualIcma>(frequency);
        case Basis::Actual365L:
            return std::make_unique<Actual365L>(frequency);
        case Basis::NoLeap365:
            return std::make_unique<NoLeap365>();
        case Basis::Actual364:
            return std::make_unique<Actual364>();
        case Basis::Actual36525:
            return std::make_unique<Actual36525>();
        case Basis::Actual366:
            return std::make_unique<Actual366>();
        case Basis::Business252:
            return std::make_unique<Business252>(holidays);
        case Basis::ThirtyU360:
            return std::make_unique<ThirtyU360>();
        case Basis::ThirtyEIsda:
            return std::make_unique<ThirtyEIsda>();
    }
    throw KVException(kUnknownDayCount);
}

// In the order the tools present them, the six first bases' names as they always were. "ACT/ACT"
// is read as the ISDA basis, as desks and spreadsheets mean it; the code-0 basis, one coupon
// period's fraction whatever the dates, goes by a name that says so, and the window, which
// asks for no coupon frequency, leaves it out.
template <>
std::span<const TermName<Basis>> termNames<Basis>() {
    // clang-format off
    static constexpr std::array<TermName<Basis>, 17> kNames = {{
        {Basis::Actual365,    "ACT/365",  "Actual/365",    true},
        {Basis::Actual360,    "ACT/360",  "Actual/360",    true},
        {Basis::Thirty360,    "30/360",   "30/360",        true},
        {Basis::ThirtyE,      "30E/360",  "30E/360",       true},
        {Basis::ThirtyPlus,   "30E+/360", "30E+/360",      true},
        {Basis::ActualActualIsda, "ACT/ACT ISDA", "Actual/Actual ISDA", true, "ACT/ACT"},
        {Basis::ActualActualAfb,  "ACT/ACT AFB",  "Actual/Actual AFB",  true},
        {Basis::ActualActualIcma, "ACT/ACT ICMA", "Actual/Actual ICMA", true},
        {Basis::Actual365L,   "ACT/365L",   "Actual/365L",   true},
        {Basis::NoLeap365,    "NL/365",     "NL/365",        true},
        {Basis::Actual364,    "ACT/364",    "Actual/364",    true},
        {Basis::Actual36525,  "ACT/365.25", "Actual/365.25", true},
        {Basis::Actual366,    "ACT/366",    "Actual/366",    true},
        {Basis::Business252,  "BUS/252",    "Business/252",  true},
        {Basis::ThirtyU360,   "30U/360",    "30U/360",       true},
        {Basis::ThirtyEIsda,  "30E/360 ISDA", "30E/360 ISDA", true},
        {Basis::ActualActual, "ACT/ACT PERIOD", "Actual/Actual, one coupon period", false},
    }};
    // clang-format on
    return kNames;
}

// Coupons a year, by their number.
template <>
std::span<const TermName<Frequency>> termNames<Frequency>() {
    // clang-format off
    static constexpr std::array<TermName<Frequency>, 3> kNames = {{
        {Frequency::Annual,     "1", "Annual",      true},
        {Frequency::SemiAnnual, "2", "Semi-annual", true},
        {Frequency::Quarterly,  "4", "Quarterly",   true},
    }};
    // clang-format on
    return kNames;
}

}  // namespace kelvarn
