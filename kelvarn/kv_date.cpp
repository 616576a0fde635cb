#include "kelvarn/kv_date.h"

#include <cmath>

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

std::int32_t truncToInt(double x) {
    return static_cast<std::int32_t>(std::trunc(x));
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
    if (!withinSpan(day, month, year)) throw KVException(kInvalidConstruction);
    serial = computeSerial();
    if (!isValid()) throw KVException(kInvalidConstruction);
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
    if (!withinSpan(d, m, y)) throw KVException(kInvalidChange);
    day = d;
    month = m;
    year = y;
    serial = computeSerial();
    if (!isValid()) throw KVException(kInvalidChange);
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
    switch (weekday()) {
        case 2:  // Saturday
            return addDays(2);
        case 3:  // Sunday
            return addDays(1);
        default:
            return *this;
    }
}

KVDate& KVDate::skipWeekendBack() {
    switch (weekday()) {
        case 3:  // Sunday
            return addDays(-2);
        case 2:  // Saturday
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

// A date is valid when its serial number converts back to the same day, month and year.
// computeSerial lets any day or month run over, so this is what refuses 31 April or month 13.
bool KVDate::isValid() const {
    if (serial < kMinSerial || serial > kMaxSerial) return false;
    KVDate scratch = *this;
    scratch.setFromSerial(serial);
    return scratch.day == day && scratch.month == month && scratch.year == year;
}

std::int32_t KVDate::computeSerial() const {
    const std::int32_t y = month > 2 ? year : year - 1;
    const std::int32_t m = month > 2 ? month + 1 : month + 13;
    std::int32_t j = day + static_cast<std::int32_t>(std::floor(365.25 * y)) +
                     static_cast<std::int32_t>(std::floor(30.6001 * m)) + 1720995;
    const std::int32_t c = y / 100;
    j = j + 2 - c + truncToInt(0.25 * c);
    return j - kJulianDayOfSerialZero;
}

void KVDate::setFromSerial(std::int32_t s) {
    const std::int32_t j = s + kJulianDayOfSerialZero;
    const std::int32_t alpha = truncToInt(((j - 1867216) - 0.25) / 36524.25);
    const std::int32_t a = j + 1 + alpha - truncToInt(0.25 * alpha);
    const std::int32_t b = a + 1524;
    const std::int32_t c = truncToInt(6680 + ((b - 2439870) - 122.1) / 365.25);
    const std::int32_t d = truncToInt(365 * c + 0.25 * c);
    const std::int32_t e = truncToInt((b - d) / 30.6001);
    day = b - d - truncToInt(30.6001 * e);
    month = e - 1 > 12 ? e - 13 : e - 1;
    year = month > 2 ? c - 4716 : c - 4715;
}

std::int32_t KVDate::weekday() const {
    return ((serial % 7) + 7) % 7;
}

// Moves to the month numbered `months` (year * 12 + month - 1) and keeps the day of the month
// where that month has it, or takes the month's last day. The move is made on a copy, so that a
// refusal leaves the date as it was. Below the year 301 the conversions skip 1 March 300 (the
// day after 29 February 300 is 2 March), so a move onto that day finds no day to settle on.
void KVDate::shiftMonths(std::int64_t months) {
    const std::int64_t targetYear = floorDiv(months, 12);
    if (targetYear < kMinYear || targetYear > kMaxYear) throw KVException(kOutOfRange);
    KVDate moved = *this;
    moved.year = static_cast<std::int32_t>(targetYear);
    moved.month = static_cast<std::int32_t>(months - targetYear * 12 + 1);
    moved.serial = moved.computeSerial();
    while (!moved.isValid()) {
        if (moved.day <= 1) throw KVException(kOutOfRange);
        --moved.day;
        moved.serial = moved.computeSerial();
    }
    *this = moved;
}

}  // namespace kelvarn
