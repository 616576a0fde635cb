#pragma once

// Small helpers shared by the library's tests: reading a KVDate as a comparable value and
// checking the exact text of a thrown KVException.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kelvarn/kelvarn.h"
#include "tests/kelvarn/civil_calendar.h"

namespace civil {
inline void PrintTo(const Ymd& d, std::ostream* os) {
    *os << d.day << '/' << d.month << '/' << d.year;
}
}  // namespace civil

inline civil::Ymd ymdOf(const kelvarn::KVDate& d) {
    return {d.year, d.month, d.day};
}

// A date from year, month, day with no year window.
inline kelvarn::KVDate dateOf(civil::Ymd d) {
    return kelvarn::KVDate::fromYearMonthDay(d.year, d.month, d.day);
}

// A holiday calendar holding the given days.
inline kelvarn::HolidayCalendar holidaysOn(const std::vector<civil::Ymd>& days) {
    kelvarn::HolidayCalendar calendar;
    for (const civil::Ymd& d : days)
        calendar.addHoliday(static_cast<std::int32_t>(civil::serialOf(d)));
    return calendar;
}

// Runs f and returns the message of the KVException it throws, or "(nothing thrown)".
template <class F>
std::string thrownText(F&& f) {
    try {
        f();
    } catch (const kelvarn::KVException& e) {
        return e.message();
    }
    return "(nothing thrown)";
}

// The date's fields agree with each other: day, month and year convert to its serial number.
inline void expectConsistent(const kelvarn::KVDate& d) {
    const civil::Ymd ymd = ymdOf(d);
    ASSERT_GE(ymd.month, 1);
    ASSERT_LE(ymd.month, 12);
    ASSERT_GE(ymd.day, 1);
    ASSERT_LE(ymd.day, civil::daysInMonth(ymd.year, ymd.month));
    EXPECT_EQ(d.serial, civil::serialOf(ymd));
}
