// The actual-day bases beyond the six first ones: the actual/actual family, ACT/365L, NL/365,
// the fixed years of 364, 365.25 and 366 days, and BUS/252.

#include <algorithm>
#include <array>

#include "kelvarn/civil_days.h"
#include "kelvarn/day_count.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_date.h"

namespace kelvarn {

namespace {

// The dates' serial numbers read as Gregorian dates. Numbers beyond the span KVDate supports
// (the years 1 to 999999), which no date of its own has, are taken as its ends, so that every
// step below stays in range whatever the fields hold.
constexpr std::int32_t kFirstSerial = -718574;   // 1 January 1
constexpr std::int32_t kLastSerial = 364523559;  // 31 December 999999

std::int32_t spanSerial(const KVDate& date) {
    return std::clamp(date.serial, kFirstSerial, kLastSerial);
}

std::int64_t daysInYear(std::int32_t year) {
    return isLeapYear(year) ? 366 : 365;
}

// The serial number of 1 January of the date's year.
std::int64_t firstOfYear(std::int32_t serial) {
    const Ymd d = civilOf(serial);
    return serialOf(d.year, 1, 1);
}

// The 29 Februaries from 1 March of the year 0 up to and including the day.
std::int64_t leapDaysThrough(std::int32_t serial) {
    const Ymd d = civilOf(serial);
    const std::int64_t before = d.year - 1;
    const bool pastLeapDay = isLeapYear(d.year) && (d.month > 2 || (d.month == 2 && d.day == 29));
    return before / 4 - before / 100 + before / 400 + (pastLeapDay ? 1 : 0);
}

// The 29 Februaries after `from` and up to `to`, negative when `to` comes first.
std::int64_t leapDaysBetween(std::int32_t from, std::int32_t to) {
    return leapDaysThrough(to) - leapDaysThrough(from);
}

// The day `months` months after the date, on its day of the month or the month's last day.
std::int64_t monthsLater(const Ymd& date, std::int64_t months) {
    const std::int64_t index = std::int64_t{date.year} * 12 + (date.month - 1) + months;
    const auto year = static_cast<std::int32_t>(index / 12);
    const auto month = static_cast<std::int32_t>(index % 12 + 1);
    return serialOf(year, month, std::min(date.day, daysInMonth(year, month)));
}

// The count over a fixed year, as the double nearest the quotient.
long double overYear(std::int64_t count, double yearDays) {
    return static_cast<double>(count) / yearDays;
}

// ISDA: the days in each calendar year over that year's length.
long double isdaFraction(std::int32_t start, std::int32_t end) {
    const std::int32_t startYear = civilOf(start).year;
    const std::int32_t endYear = civilOf(end).year;
    if (startYear == endYear)
        return static_cast<long double>(end - start) /
               static_cast<long double>(daysInYear(startYear));
    const std::int64_t startYearEnd = firstOfYear(start) + daysInYear(startYear);
    return static_cast<long double>(startYearEnd - start) /
               static_cast<long double>(daysInYear(startYear)) +
           static_cast<long double>(endYear - startYear - 1) +
           static_cast<long double>(end - firstOfYear(end)) /
               static_cast<long double>(daysInYear(endYear));
}

// AFB: whole years back from the end, then the days left over 365 or 366.
long double afbFraction(std::int32_t start, std::int32_t end) {
    const Ymd last = civilOf(end);
    const auto yearsBack = [&](std::int32_t years) {
        const std::int32_t year = last.year - years;
        return serialOf(year, last.month, std::min(last.day, daysInMonth(year, last.month)));
    };
    std::int32_t years = last.year - civilOf(start).year;
    if (years > 0 && yearsBack(years) < start) --years;
    const std::int32_t stubEnd = years > 0 ? yearsBack(years) : end;
    const bool holdsLeapDay = leapDaysThrough(stubEnd - 1) - leapDaysThrough(start - 1) > 0;
    return static_cast<long double>(years) +
           static_cast<long double>(stubEnd - start) / (holdsLeapDay ? 366.0L : 365.0L);
}

std::int64_t periodsPerYear(Frequency frequency) {
    switch (frequency) {
        case Frequency::Annual:
            return 1;
        case Frequency::SemiAnnual:
            return 2;
        default:
            return 4;
    }
}

// ICMA: whole regular periods from the start, then the short last period over its regular
// length.
long double icmaFraction(std::int32_t start, std::int32_t end, Frequency frequency) {
    const std::int64_t perYear = periodsPerYear(frequency);
    const std::int64_t monthsPerPeriod = 12 / perYear;
    const Ymd first = civilOf(start);
    const Ymd last = civilOf(end);
    const std::int64_t months =
        (std::int64_t{last.year} * 12 + last.month) - (std::int64_t{first.year} * 12 + first.month);
    std::int64_t periods = months / monthsPerPeriod;
    if (monthsLater(first, periods * monthsPerPeriod) > end) --periods;
    const std::int64_t periodStart = monthsLater(first, periods * monthsPerPeriod);
    const std::int64_t periodEnd = monthsLater(first, (periods + 1) * monthsPerPeriod);
    return static_cast<long double>(periods) / static_cast<long double>(perYear) +
           static_cast<long double>(end - periodStart) /
               static_cast<long double>(perYear * (periodEnd - periodStart));
}

// Bases defined from the earlier date to the later one count an end before the start as the
// same period, negative.
template <class Fraction>
long double signedFraction(const KVDate& start, const KVDate& end, Fraction fraction) {
    const std::int32_t from = spanSerial(start);
    const std::int32_t to = spanSerial(end);
    return to >= from ? fraction(from, to) : -fraction(to, from);
}

std::int64_t actualDays(const KVDate& start, const KVDate& end) {
    return std::int64_t{end.serial} - start.serial;
}

}  // namespace

long double ActualActualIsda::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double ActualActualIsda::yearFraction(const KVDate& start, const KVDate& end) const {
    return signedFraction(start, end, isdaFraction);
}

long double ActualActualAfb::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double ActualActualAfb::yearFraction(const KVDate& start, const KVDate& end) const {
    return signedFraction(start, end, afbFraction);
}

long double ActualActualIcma::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double ActualActualIcma::yearFraction(const KVDate& start, const KVDate& end) const {
    return signedFraction(start, end, [this](std::int32_t from, std::int32_t to) {
        return icmaFraction(from, to, frequency_);
    });
}

long double Actual365L::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double Actual365L::yearFraction(const KVDate& start, const KVDate& end) const {
    const std::int32_t from = spanSerial(start);
    const std::int32_t to = spanSerial(end);
    const bool longYear = frequency_ == Frequency::Annual
                              ? leapDaysBetween(std::min(from, to), std::max(from, to)) > 0
                              : isLeapYear(civilOf(to).year);
    return overYear(actualDays(start, end), longYear ? 366.0 : 365.0);
}

long double NoLeap365::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end) -
                                    leapDaysBetween(spanSerial(start), spanSerial(end)));
}

long double NoLeap365::yearFraction(const KVDate& start, const KVDate& end) const {
    return overYear(actualDays(start, end) - leapDaysBetween(spanSerial(start), spanSerial(end)),
                    365.0);
}

long double Actual364::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double Actual364::yearFraction(const KVDate& start, const KVDate& end) const {
    return overYear(actualDays(start, end), 364.0);
}

long double Actual36525::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double Actual36525::yearFraction(const KVDate& start, const KVDate& end) const {
    return overYear(actualDays(start, end), 365.25);
}

long double Actual366::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(actualDays(start, end));
}

long double Actual366::yearFraction(const KVDate& start, const KVDate& end) const {
    return overYear(actualDays(start, end), 366.0);
}

long double Business252::days(const KVDate& start, const KVDate& end) const {
    return static_cast<long double>(holidays_->businessDaysBetween(start, end));
}

long double Business252::yearFraction(const KVDate& start, const KVDate& end) const {
    return overYear(holidays_->businessDaysBetween(start, end), 252.0);
}

}  // namespace kelvarn
