#pragma once

// An integer model of the library's date steps, built on the tests' Gregorian calendar: month
// and year shifts, weekend skips and business days. Only which days make the weekend of a
// business day comes from the library (kelvarn::isWeekend), held to the tests' calendar below.
// Serial numbers are int64 so that no step can overflow; nullopt stands for a result outside
// the supported span.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/date_properties.h"
#include "tests/kelvarn/civil_calendar.h"

namespace model {

// The Gregorian date of a serial number (the inverse of civil::serialOf).
inline civil::Ymd civilAt(std::int64_t serial) {
    const std::int64_t z = serial + civil::kSerialZero + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const civil::Ymd ymd{static_cast<std::int32_t>(yoe + era * 400 + (month <= 2)),
                         static_cast<std::int32_t>(month),
                         static_cast<std::int32_t>(doy - (153 * mp + 2) / 5 + 1)};
    props::require(civil::serialOf(ymd) == serial, "model: civilAt inverts serialOf");
    return ymd;
}

inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The year and month that lie `months` months after year y, month m.
struct YearMonth {
    std::int64_t year;
    std::int32_t month;
};
inline YearMonth monthsAfter(std::int64_t y, std::int32_t m, std::int64_t months) {
    const std::int64_t index = y * 12 + (m - 1) + months;
    const std::int64_t year = floorDiv(index, 12);
    return {year, static_cast<std::int32_t>(index - year * 12 + 1)};
}

inline bool withinYears(std::int64_t year) {
    return year >= 1 && year <= props::kLastYear;
}

// Day d of the target month, or that month's last day when it is shorter.
inline civil::Ymd keepDay(YearMonth target, std::int32_t d) {
    const auto year = static_cast<std::int32_t>(target.year);
    return {year, target.month, std::min(d, civil::daysInMonth(year, target.month))};
}

// Where a month or year step from day d lands in the target month: d, or the month's last day
// when the month is shorter; nullopt when the step is refused. Beyond the span every step is
// refused. Below the Gregorian years the month's days are those fromYearMonthDay accepts, and a
// step onto a day that the conversions skip there (1 March 300) is refused as well.
inline std::optional<civil::Ymd> monthStep(std::int32_t d, YearMonth target) {
    if (!withinYears(target.year)) return std::nullopt;
    if (target.year >= props::kFirstGregorianYear) return keepDay(target, d);
    const auto year = static_cast<std::int32_t>(target.year);
    for (std::int32_t day = std::min(d, 31); day >= 1; --day) {
        if (props::thrownBy([&] { kelvarn::KVDate::fromYearMonthDay(year, target.month, day); }) ==
            nullptr)
            return civil::Ymd{year, target.month, day};
    }
    return std::nullopt;
}

// 0 Thursday, 1 Friday, 2 Saturday, 3 Sunday, 4 Monday, 5 Tuesday, 6 Wednesday: the weekday
// counted independently, for the targets whose subject is the weekday itself (the weekend
// skips, the third Wednesday of an IMM date).
inline int weekdayOf(std::int64_t serial) {
    return static_cast<int>(((serial % 7) + 7) % 7);
}
inline constexpr int kSaturday = 2;
inline constexpr int kSunday = 3;
inline constexpr int kWednesday = 6;
static_assert(civil::weekdayOf({2000, 1, 1}) == kSaturday);
static_assert(civil::weekdayOf({2000, 3, 15}) == kWednesday);

// The weekend of a business day is the library's own (civil_days.h), whose numbering is held to
// the tests' calendar here: a Saturday and a Sunday, and the days around them.
static_assert(kelvarn::isWeekend(static_cast<std::int32_t>(civil::serialOf({2000, 1, 1}))));
static_assert(kelvarn::isWeekend(static_cast<std::int32_t>(civil::serialOf({2000, 1, 2}))));
static_assert(!kelvarn::isWeekend(static_cast<std::int32_t>(civil::serialOf({1999, 12, 31}))));
static_assert(!kelvarn::isWeekend(static_cast<std::int32_t>(civil::serialOf({2000, 1, 3}))));

class Holidays {
public:
    void add(std::int64_t serial) { days_.push_back(serial); }
    void seal() { std::sort(days_.begin(), days_.end()); }
    bool contains(std::int64_t serial) const {
        return std::binary_search(days_.begin(), days_.end(), serial);
    }

private:
    std::vector<std::int64_t> days_;
};

inline bool isBusinessDay(std::int64_t serial, const Holidays& holidays) {
    return !kelvarn::isWeekend(static_cast<std::int32_t>(serial)) && !holidays.contains(serial);
}

// The first business day on or after the day.
inline std::optional<std::int64_t> businessOnOrAfter(std::int64_t serial,
                                                     const Holidays& holidays) {
    for (; serial <= props::kLastSerial; ++serial)
        if (isBusinessDay(serial, holidays)) return serial;
    return std::nullopt;
}

// The last business day on or before the day.
inline std::optional<std::int64_t> businessOnOrBefore(std::int64_t serial,
                                                      const Holidays& holidays) {
    for (; serial >= props::kFirstSerial; --serial)
        if (isBusinessDay(serial, holidays)) return serial;
    return std::nullopt;
}

}  // namespace model
