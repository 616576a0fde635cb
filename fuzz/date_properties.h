#pragma once

// The properties every fuzz target checks on the library, against the independent integer
// calendar of the tests. A violated property prints what failed and aborts, which libFuzzer
// reports as a crash with the input that caused it. Only KVException is ever caught: any other
// exception leaving the library escapes the target and is reported the same way.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvarn/kelvarn.h"
#include "tests/kelvarn/civil_calendar.h"

namespace props {

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (!holds) fail(what);
}

// The span the library supports: 1 January 1 to 31 December 999999.
inline constexpr std::int32_t kLastYear = 999999;
inline constexpr std::int64_t kFirstSerial = civil::serialOf({1, 1, 1});
inline constexpr std::int64_t kLastSerial = civil::serialOf({kLastYear, 12, 31});

// From the year 301 on, the library's floating-point conversions are the Gregorian calendar.
// Below it they leave that calendar by design (they give 29 February 300 the serial number of
// 1 March 300), so there a date is only checked to convert back to its own serial number.
inline constexpr std::int32_t kFirstGregorianYear = 301;
inline constexpr std::int64_t kFirstGregorianSerial = civil::serialOf({kFirstGregorianYear, 1, 1});

inline bool isGregorian(std::int64_t serial) {
    return serial >= kFirstGregorianSerial && serial <= kLastSerial;
}

inline civil::Ymd ymdOf(const kelvarn::KVDate& d) {
    return {d.year, d.month, d.day};
}

inline bool sameDate(const kelvarn::KVDate& a, const kelvarn::KVDate& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year && a.serial == b.serial;
}

// Runs op and returns the text of the KVException it throws, or null when it returns normally.
template <class Op>
const char* thrownBy(Op&& op) {
    try {
        op();
    } catch (const kelvarn::KVException& e) {
        return e.message();
    }
    return nullptr;
}

// Two exception texts, or two nulls for normal returns, are the same.
inline bool sameText(const char* a, const char* b) {
    return a == nullptr || b == nullptr ? a == b : std::strcmp(a, b) == 0;
}

// The outcome of an operation (null: returned normally) is the expected one.
inline void requireOutcome(const char* thrown, const char* expected, const char* operation) {
    if (sameText(thrown, expected)) return;
    std::fprintf(stderr, "%s: expected %s, got %s\n", operation,
                 expected ? expected : "a normal return", thrown ? thrown : "a normal return");
    fail("outcome of the operation");
}

// The date is a real calendar date and its serial number is that date's.
inline void checkDate(const kelvarn::KVDate& d) {
    require(d.serial >= kFirstSerial && d.serial <= kLastSerial, "serial within the span");
    require(d.month >= 1 && d.month <= 12, "month 1 to 12");
    require(d.day >= 1, "day from 1");
    if (d.year >= kFirstGregorianYear) {
        require(d.year <= kLastYear, "year within the span");
        require(d.day <= civil::daysInMonth(d.year, d.month), "day within its month");
        require(d.serial == civil::serialOf(ymdOf(d)), "serial of the Gregorian date");
        return;
    }
    require(d.year >= 1, "year from 1");
    require(d.day <= 31, "day up to 31");
    std::int32_t again = 0;
    require(thrownBy([&] {
                again = kelvarn::KVDate::fromYearMonthDay(d.year, d.month, d.day).serial;
            }) == nullptr,
            "early date accepted by fromYearMonthDay");
    require(again == d.serial, "early date converts back to its serial");
}

// A checked date with the given serial number, folded into the span when it lies outside.
inline kelvarn::KVDate dateAt(std::int32_t raw) {
    constexpr std::int64_t span = kLastSerial - kFirstSerial + 1;
    std::int64_t serial = raw;
    if (serial < kFirstSerial || serial > kLastSerial)
        serial = kFirstSerial + ((serial - kFirstSerial) % span + span) % span;
    kelvarn::KVDate date = kelvarn::KVDate::fromYearMonthDay(2000, 1, 1);
    date.addDays(static_cast<std::int32_t>(serial - date.serial));
    checkDate(date);
    require(date.serial == serial, "addDays reaches the serial number asked for");
    return date;
}

}  // namespace props
