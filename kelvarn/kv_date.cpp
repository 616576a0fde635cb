#include "kelvarn/kv_date.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kelvarn/civil_days.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn {

namespace {

constexpr const char* kInvalidConstruction = "Invalid date construction";
constexpr const char* kInvalidChange = "Invalid date to change to";
constexpr const char* kOutOfRange = "Date out of supported range";
constexpr const char* kInvalidDayCount = "Invalid day count";

// The supported span: 1 January of the year 1 to 31 December 999999. Inside it the two
// conversions pair every serial number with exactly one (day, month, year), and no step of
// either conversion comes near the 32-bit limits. The upper end lies far beyond what any
// tenor reaches from the year 9999, so dates just past 9999 keep working.
constexpr std::int32_t kMinYear = 1;
constexpr std::int32_t kMaxYear = 999999;
constexpr std::int32_t kMinSerial = -718574;    // 1 January 1
constexpr std::int32_t kMaxSerial = 364523559;  // 31 December 999999

// Days and months that run over (31 April, month 13) are still converted, so that a refused
// date keeps the serial number computed for it; values beyond this are refused untouched.
constexpr std::int32_t kMaxRunOver = 1000;

constexpr std::int32_t kJulianDayOfSerialZero = 2440000;

bool withinSpan(std::int32_t day, std::int32_t month, std::int32_t year) {
    return year >= kMinYear && year <= kMaxYear && day >= -kMaxRunOver && day <= kMaxRunOver &&
           month >= -kMaxRunOver && month <= kMaxRunOver;
}

// From 1 January 301 on, the floating-point formulas below convert serial numbers to exactly
// the Gregorian calendar's dates, up to the end of the span, so an integer algorithm with the
// same results stands in for them there. Below that the formulas are kept: their conversion
// back from a serial number leaves the Gregorian calendar on one day (1 March 300 comes back as
// 29 February 300), and every date of those years must be accepted or refused as they say.
constexpr std::int32_t kFirstGregorianYear = 301;
constexpr std::int32_t kFirstGregorianSerial = -609002;  // 1 January 301

// Days from 1 March of the year 0 (proleptic Gregorian) to serial 0, 23 May 1968.
constexpr std::int32_t kMarchZeroToSerialZero = 718880;

struct Fields {
    std::int32_t day;
    std::int32_t month;
    std::int32_t year;
};

std::int32_t truncToInt(double x) {
    return static_cast<std::int32_t>(std::trunc(x));
}

// The classic Julian-day formulas, which define both conversions: J is the Julian Day Number,
// shifted into years that begin in March so that the leap day is the last day of a year.
std::int32_t serialByFormulas(std::int32_t day, std::int32_t month, std::int32_t year) {
    const std::int32_t y = month > 2 ? year : year - 1;
    const std::int32_t m = month > 2 ? month + 1 : month + 13;
    std::int32_t j = day + static_cast<std::int32_t>(std::floor(365.25 * y)) +
                     static_cast<std::int32_t>(std::floor(30.6001 * m)) + 1720995;
    const std::int32_t c = y / 100;
    j = j + 2 - c + truncToInt(0.25 * c);
    return j - kJulianDayOfSerialZero;
}

Fields fieldsByFormulas(std::int32_t serial) {
    const std::int32_t j = serial + kJulianDayOfSerialZero;
    const std::int32_t alpha = truncToInt(((j - 1867216) - 0.25) / 36524.25);
    const std::int32_t a = j + 1 + alpha - truncToInt(0.25 * alpha);
    const std::int32_t b = a + 1524;
    const std::int32_t c = truncToInt(6680 + ((b - 2439870) - 122.1) / 365.25);
    const std::int32_t d = truncToInt(365 * c + 0.25 * c);
    const std::int32_t e = truncToInt((b - d) / 30.6001);
    const std::int32_t day = b - d - truncToInt(30.6001 * e);
    const std::int32_t month = e - 1 > 12 ? e - 13 : e - 1;
    return {day, month, month > 2 ? c - 4716 : c - 4715};
}

// The Gregorian calendar in integers, after Neri and Schneider, "Euclidean affine functions and
// their application to calendar algorithms" (Software: Practice and Experience, 2023). Days
// count from 1 March of the year 0, in years that begin in March: 1461 days per four years, less
// the century years that are not leap years; the months from March on follow the pattern of 153
// days per five months, which 979/32 and 2141/65536 (close to 30.6 and 1/30.6) reproduce
// exactly for the days of one year. All steps are unsigned 32-bit and stay below 2^32 for every
// year of the span.

// Day, month 1 to 12 and a year of 1 or later; the day may run over the month in either
// direction, just as it does in the formulas.
std::int32_t gregorianSerial(std::int32_t day, std::int32_t month, std::int32_t year) {
    const bool janOrFeb = month <= 2;
    const auto y = static_cast<std::uint32_t>(janOrFeb ? year - 1 : year);
    const auto m = static_cast<std::uint32_t>(janOrFeb ? month + 12 : month);
    const std::uint32_t century = y / 100;
    const std::uint32_t yearDays = 1461 * y / 4 - century + century / 4;
    const std::uint32_t monthDays = (979 * m - 2919) / 32;
    return static_cast<std::int32_t>(yearDays + monthDays) + day - 1 - kMarchZeroToSerialZero;
}

// A serial number of the span from the year 1 on.
Fields gregorianFields(std::int32_t serial) {
    const auto n = static_cast<std::uint32_t>(serial + kMarchZeroToSerialZero);
    const std::uint32_t cycleDays = 4 * n + 3;  // in quarter days
    const std::uint32_t century = cycleDays / 146097;
    const std::uint32_t centuryDays = cycleDays % 146097 / 4 * 4 + 3;
    // 2939745 / 2^32 is 1/1461 closely enough that the high half is the year of the century and
    // the low half, scaled back, the day of the year.
    const std::uint64_t scaled = std::uint64_t{2939745} * centuryDays;
    const auto yearOfCentury = static_cast<std::uint32_t>(scaled >> 32);
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(scaled) / 2939745 / 4;
    const std::uint32_t monthAndDay = 2141 * dayOfYear + 197913;
    const bool janOrFeb = dayOfYear >= 306;
    const auto month = static_cast<std::int32_t>(monthAndDay >> 16);
    return {static_cast<std::int32_t>(monthAndDay % 65536 / 2141) + 1,
            janOrFeb ? month - 12 : month,
            static_cast<std::int32_t>(100 * century + yearOfCentury) + janOrFeb};
}

// Dates before 1900 given to the constructor are two-digit years: 68-99 are 1968-1999 and
// everything smaller 2000 onwards. This keeps the classic "98" and "05" inputs meaningful.
std::int32_t applyYearWindow(std::int32_t year) {
    if (year >= 1900) return year;
    return year >= 68 ? year + 1900 : year + 2000;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

KVDate::KVDate(std::int32_t d, std::int32_t m, std::int32_t y)
    : day(d), month(m), year(applyYearWindow(y)), serial(0) {
    if (!store(day, month, year)) throw KVException(kInvalidConstruction);
}

KVDate KVDate::fromYearMonthDay(std::int32_t y, std::int32_t m, std::int32_t d) {
    KVDate date(FullYear{});
    date.changeTo(d, m, y);
    return date;
}

KVDate& KVDate::addDays(std::int32_t n) {
    const std::int64_t target = static_cast<std::int64_t>(serial) + n;
    if (target < kMinSerial || target > kMaxSerial) throw KVException(kOutOfRange);
    serial = static_cast<std::int32_t>(target);
    setFromSerial(serial);
    return *this;
}

KVDate& KVDate::addDays(double n) {
    // The comparisons are false for NaN, so NaN is refused with the infinities.
    if (!(n > -2147483649.0 && n < 2147483648.0)) throw KVException(kInvalidDayCount);
    return addDays(static_cast<std::int32_t>(n));
}

KVDate& KVDate::changeTo(std::int32_t d, std::int32_t m, std::int32_t y) {
    if (!store(d, m, y)) throw KVException(kInvalidChange);
    return *this;
}

KVDate& KVDate::addMonths(std::int32_t n) {
    shiftMonths(static_cast<std::int64_t>(year) * 12 + (month - 1) + n);
    return *this;
}

KVDate& KVDate::addYears(std::int32_t n) {
    shiftMonths((static_cast<std::int64_t>(year) + n) * 12 + (month - 1));
    return *this;
}

KVDate& KVDate::skipWeekendForward() {
    switch (dayOfWeek()) {
        case Weekday::Saturday:
            return addDays(2);
        case Weekday::Sunday:
            return addDays(1);
        default:
            return *this;
    }
}

KVDate& KVDate::skipWeekendBack() {
    switch (dayOfWeek()) {
        case Weekday::Sunday:
            return addDays(-2);
        case Weekday::Saturday:
            return addDays(-1);
        default:
            return *this;
    }
}

// The weekend is skipped before every holiday test, so a holiday on a Saturday or Sunday
// never matters; each holiday met costs one more step forward.
KVDate& KVDate::nextBusinessDay(const HolidayCalendar& holidays) {
    skipWeekendForward();
    while (holidays.isHoliday(*this)) {
        addDays(1);
        skipWeekendForward();
    }
    return *this;
}

KVDate& KVDate::previousBusinessDay(const HolidayCalendar& holidays) {
    skipWeekendBack();
    while (holidays.isHoliday(*this)) {
        addDays(-1);
        skipWeekendBack();
    }
    return *this;
}

// A date of the calendar from the year 301 on needs no further proof. Anything else is stored
// with the serial number the conversion gives and then proved, unless it lies beyond the span:
// that is refused with nothing stored.
bool KVDate::store(std::int32_t d, std::int32_t m, std::int32_t y) {
    const bool gregorianDate = m >= 1 && m <= 12 && y >= kFirstGregorianYear && y <= kMaxYear &&
                               d >= 1 && d <= daysInMonth(y, m);
    if (!gregorianDate && !withinSpan(d, m, y)) return false;
    day = d;
    month = m;
    year = y;
    if (gregorianDate) {
        serial = gregorianSerial(d, m, y);
        return true;
    }
    serial = computeSerial();
    return isValid();
}

// A date is valid when its serial number converts back to the same day, month and year.
// computeSerial lets any day or month run over, so this is what refuses 31 April or month 13;
// the serial number is the one computeSerial gave for the fields. From the year 301 on, where
// the conversion back is the Gregorian calendar's, that is the calendar's own test, and no
// conversion runs; a month outside 1 to 12 never comes back from a serial number.
bool KVDate::isValid() const {
    if (month < 1 || month > 12) return false;
    if (year >= kFirstGregorianYear) return day >= 1 && day <= daysInMonth(year, month);
    if (serial < kMinSerial || serial > kMaxSerial) return false;
    const Fields back = fieldsByFormulas(serial);
    return back.day == day && back.month == month && back.year == year;
}

// Months 1 to 12 are the Gregorian calendar's for every year and any day; a month that runs
// over is left to the formulas.
std::int32_t KVDate::computeSerial() const {
    if (month >= 1 && month <= 12) return gregorianSerial(day, month, year);
    return serialByFormulas(day, month, year);
}

void KVDate::setFromSerial(std::int32_t s) {
    const Fields fields = s >= kFirstGregorianSerial ? gregorianFields(s) : fieldsByFormulas(s);
    day = fields.day;
    month = fields.month;
    year = fields.year;
}

// Shifted by a multiple of 7 that makes every 32-bit serial number non-negative, so that one
// unsigned remainder gives the weekday.
std::int32_t KVDate::weekday() const {
    constexpr std::int64_t kWeekShift = std::int64_t{7} * 306783379;  // just above 2^31
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(serial + kWeekShift) % 7);
}

Weekday KVDate::dayOfWeek() const {
    return static_cast<Weekday>(weekday());
}

// Moves to the month numbered `months` (year * 12 + month - 1) and keeps the day of the month
// where that month has it, or takes the month's last day. From the year 301 on the month's last
// day is known at once. Below it the day is walked back on a copy until the conversions accept
// it, so that a refusal leaves the date as it was: there they skip 1 March 300 (the day after
// 29 February 300 is 2 March), and a move onto that day finds no day to settle on.
void KVDate::shiftMonths(std::int64_t months) {
    const std::int64_t targetYear = floorDiv(months, 12);
    if (targetYear < kMinYear || targetYear > kMaxYear) throw KVException(kOutOfRange);
    const auto toYear = static_cast<std::int32_t>(targetYear);
    const auto toMonth = static_cast<std::int32_t>(months - targetYear * 12 + 1);
    if (toYear >= kFirstGregorianYear && day >= 1) {
        day = std::min(day, daysInMonth(toYear, toMonth));
        month = toMonth;
        year = toYear;
        serial = gregorianSerial(day, month, year);
        return;
    }
    KVDate moved = *this;
    moved.year = toYear;
    moved.month = toMonth;
    moved.serial = moved.computeSerial();
    while (!moved.isValid()) {
        if (moved.day <= 1) throw KVException(kOutOfRange);
        --moved.day;
        moved.serial = moved.computeSerial();
    }
    *this = moved;
}

}  // namespace kelvarn
