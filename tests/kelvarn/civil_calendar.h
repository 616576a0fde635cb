#pragma once

// An independent integer model of the proleptic Gregorian calendar, used as the reference the
// library's floating-point conversions are checked against. Days are counted from
// 1 January 1970 with the era-based algorithm (400-year cycles of 146097 days).

#include <cstdint>

namespace civil {

struct Ymd {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    bool operator==(const Ymd&) const = default;
};

constexpr bool isLeap(std::int32_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr std::int32_t daysInMonth(std::int32_t y, std::int32_t m) {
    constexpr std::int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : lengths[m - 1];
}

constexpr std::int64_t daysFromCivil(Ymd d) {
    const std::int64_t y = d.month <= 2 ? d.year - 1 : d.year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (d.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Serial day numbers count from Thursday 23 May 1968.
constexpr std::int64_t kSerialZero = daysFromCivil({1968, 5, 23});
constexpr std::int64_t serialOf(Ymd d) {
    return daysFromCivil(d) - kSerialZero;
}

// 0 Thursday, 1 Friday, 2 Saturday, 3 Sunday, 4 Monday, 5 Tuesday, 6 Wednesday.
constexpr std::int32_t weekdayOf(Ymd d) {
    return static_cast<std::int32_t>(((serialOf(d) % 7) + 7) % 7);
}

constexpr Ymd nextDay(Ymd d) {
    if (d.day < daysInMonth(d.year, d.month)) return {d.year, d.month, d.day + 1};
    if (d.month < 12) return {d.year, d.month + 1, 1};
    return {d.year + 1, 1, 1};
}

static_assert(serialOf({1900, 1, 1}) == -24979);
static_assert(serialOf({2000, 1, 1}) == 11545);
static_assert(serialOf({9999, 12, 31}) == 2933484);

}  // namespace civil
