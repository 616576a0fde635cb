// The date's two conversions against the floating-point Julian-day formulas that define them,
// written out again here as the reference: every serial number of the supported span (1 January
// of the year 1 to 31 December 999999) and every (day, month, year) the formulas accept, plus
// the days and months that run over, which a refused date keeps the formulas' serial number for.
//
// KV_CONVERSION_STRIDE is 1 in the normal build, so that the whole span is checked; the
// sanitizer build, many times slower, checks every KV_CONVERSION_STRIDE-th serial number and
// still every day of the windows around the places where the formulas change behaviour.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/kelvarn/date_testing.h"

#ifndef KV_CONVERSION_STRIDE
#error "KV_CONVERSION_STRIDE must be defined by the build"
#endif

using civil::Ymd;
using kelvarn::KVDate;

namespace {

namespace formulas {

// a / b between integers truncates toward zero, as the formulas' trunc does for a double.
std::int32_t trunc32(double x) {
    return static_cast<std::int32_t>(x);
}
std::int32_t floor32(double x) {
    return static_cast<std::int32_t>(std::floor(x));
}

std::int32_t serialOf(Ymd d) {
    const std::int32_t y = d.month > 2 ? d.year : d.year - 1;
    const std::int32_t m = d.month > 2 ? d.month + 1 : d.month + 13;
    std::int32_t j = d.day + floor32(365.25 * y) + floor32(30.6001 * m) + 1720995;
    const std::int32_t c = y / 100;
    j = j + 2 - c + trunc32(0.25 * c);
    return j - 2440000;
}

Ymd fieldsOf(std::int32_t s) {
    const std::int32_t j = s + 2440000;
    const std::int32_t alpha = trunc32(((j - 1867216) - 0.25) / 36524.25);
    const std::int32_t a = j + 1 + alpha - trunc32(0.25 * alpha);
    const std::int32_t b = a + 1524;
    const std::int32_t c = trunc32(6680 + ((b - 2439870) - 122.1) / 365.25);
    const std::int32_t d = trunc32(365 * c + 0.25 * c);
    const std::int32_t e = trunc32((b - d) / 30.6001);
    const std::int32_t day = b - d - trunc32(30.6001 * e);
    const std::int32_t month = e - 1 > 12 ? e - 13 : e - 1;
    const std::int32_t year = month > 2 ? c - 4716 : c - 4715;
    return {year, month, day};
}

// The formulas accept a date when its serial number converts back to it.
bool accepts(Ymd d) {
    return fieldsOf(formulas::serialOf(d)) == d;
}

}  // namespace formulas

constexpr std::int32_t kFirstSerial = civil::serialOf({1, 1, 1});
constexpr std::int32_t kLastSerial = civil::serialOf({999999, 12, 31});
constexpr std::int32_t kStride = KV_CONVERSION_STRIDE;
static_assert(kStride >= 1);

// The one day of the span on which the formulas leave the Gregorian calendar: its serial number
// converts back to 29 February 300, which the calendar does not have.
constexpr std::int32_t kFirstOfMarch300 = civil::serialOf({300, 3, 1});

std::int32_t weekdayByDefinition(std::int32_t serial) {
    return ((serial % 7) + 7) % 7;
}

// Checks the serial numbers first, first + stride, ... up to last: the library's date reached by
// addDays against the formulas' fields; that those fields are the Gregorian date of the serial
// number (but on 1 March 300); that changeTo accepts them and gives the serial number back; and
// the weekday. A date the formulas accept is, by their definition, the fields of its own serial
// number, so this meets every accepted (day, month, year) of the span as well.
void checkSerials(std::int32_t first, std::int32_t last, std::int32_t stride) {
    KVDate stepped = dateOf(formulas::fieldsOf(first));
    KVDate built = stepped;
    int failures = 0;
    for (std::int64_t s64 = first; s64 <= last; s64 += stride) {
        const auto s = static_cast<std::int32_t>(s64);
        const Ymd expected = formulas::fieldsOf(s);
        const bool gregorian =
            s == kFirstOfMarch300
                ? expected == Ymd{300, 2, 29}
                : expected.month >= 1 && expected.month <= 12 && expected.day >= 1 &&
                      expected.day <= civil::daysInMonth(expected.year, expected.month) &&
                      civil::serialOf(expected) == s;
        bool accepted = true;
        try {
            built.changeTo(expected.day, expected.month, expected.year);
        } catch (const kelvarn::KVException&) {
            accepted = false;
        }
        if (stepped.serial != s || ymdOf(stepped) != expected || !gregorian ||
            formulas::serialOf(expected) != s || !accepted || built.serial != s ||
            stepped.weekday() != weekdayByDefinition(s)) {
            ADD_FAILURE() << "serial " << s << ": formulas give "
                          << testing::PrintToString(expected) << ", stepped date "
                          << testing::PrintToString(ymdOf(stepped)) << " (serial " << stepped.serial
                          << "), changeTo " << (accepted ? "accepts" : "refuses") << " with serial "
                          << built.serial << ", weekday " << stepped.weekday();
            if (++failures >= 10) return;
        }
        if (s64 + stride <= last) stepped.addDays(stride);
    }
}

// The span in eight pieces, so that CTest can run them side by side.
constexpr int kPieces = 8;

class EverySerialOfTheSpan : public testing::TestWithParam<int> {};

TEST_P(EverySerialOfTheSpan, ConvertsAsTheFormulas) {
    const std::int64_t length = std::int64_t{kLastSerial} - kFirstSerial + 1;
    const std::int64_t begin = kFirstSerial + length * GetParam() / kPieces;
    const std::int64_t end = kFirstSerial + length * (GetParam() + 1) / kPieces - 1;
    // Every piece starts on a multiple of the stride from the first serial number.
    const std::int64_t aligned = begin + (kStride - (begin - kFirstSerial) % kStride) % kStride;
    checkSerials(static_cast<std::int32_t>(aligned), static_cast<std::int32_t>(end), kStride);
}

INSTANTIATE_TEST_SUITE_P(Pieces, EverySerialOfTheSpan, testing::Range(0, kPieces));

// Every day, in every build, where the formulas change behaviour: the first four centuries
// (where their conversion back from a serial number truncates negative quotients), around the
// year 10000, and the end of the span.
TEST(SerialWindows, EveryDayWhereTheFormulasChangeBehaviour) {
    checkSerials(kFirstSerial, civil::serialOf({401, 12, 31}), 1);
    checkSerials(civil::serialOf({9990, 1, 1}), civil::serialOf({10010, 12, 31}), 1);
    checkSerials(civil::serialOf({999990, 1, 1}), kLastSerial, 1);
}

// The lower edge of the integer conversions: the years 300 and 301, where the formulas hold
// 29 February 300 and skip 1 March 300, worked by hand.
TEST(SerialWindows, TheYears300And301) {
    struct Case {
        std::int32_t serial;
        Ymd fields;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {-609309, {300, 2, 28}}, {-609308, {300, 2, 29}}, {-609307, {300, 3, 2}},
        {-609003, {300, 12, 31}}, {-609002, {301, 1, 1}}, {-608944, {301, 2, 28}},
        {-608943, {301, 3, 1}},
    };
    // clang-format on
    KVDate d(1, 1, 2000);
    for (const Case& c : cases) {
        d.addDays(c.serial - d.serial);
        EXPECT_EQ(ymdOf(d), c.fields) << c.serial;
        EXPECT_EQ(formulas::fieldsOf(c.serial), c.fields) << c.serial;
    }
    EXPECT_EQ(thrownText([&] { d.changeTo(1, 3, 300); }), "Invalid date to change to");
    EXPECT_EQ(d.serial, -609308);
    d.changeTo(29, 2, 300);
    EXPECT_EQ(d.serial, -609308);
    EXPECT_EQ(thrownText([&] { d.changeTo(29, 2, 301); }), "Invalid date to change to");
    EXPECT_EQ(d.serial, -608943);
}

// Years where fields are checked one by one, refusals included: all of the first five centuries
// and the ends of the span in every build, and a sample in between.
std::vector<std::int32_t> sampleYears() {
    std::vector<std::int32_t> years;
    for (std::int32_t y = 1; y <= 500; ++y) years.push_back(y);
    for (std::int32_t y = 9995; y <= 10005; ++y) years.push_back(y);
    for (std::int32_t y = 501; y < 999990; y += 997 * kStride) years.push_back(y);
    for (std::int32_t y = 999990; y <= 999999; ++y) years.push_back(y);
    return years;
}

// changeTo accepts exactly what the formulas accept, and keeps the formulas' serial number
// either way.
void expectChangeToAsTheFormulas(KVDate& d, Ymd given, int& failures) {
    const bool accepted =
        thrownText([&] { d.changeTo(given.day, given.month, given.year); }) == "(nothing thrown)";
    if (accepted != formulas::accepts(given) || d.serial != formulas::serialOf(given) ||
        ymdOf(d) != given) {
        ++failures;
        ADD_FAILURE() << testing::PrintToString(given) << ": changeTo "
                      << (accepted ? "accepts" : "refuses") << " with serial " << d.serial
                      << ", the formulas give " << formulas::serialOf(given);
    }
}

// Days that run over any month by up to 1,000 either way, and the first days past the month's
// end: the refused ones keep the serial number the formulas give.
TEST(FieldsToSerial, DaysRunningOverTheMonth) {
    KVDate d(1, 1, 2000);
    int failures = 0;
    for (const std::int32_t year : sampleYears()) {
        for (std::int32_t month = 1; month <= 12 && failures < 10; ++month) {
            for (const std::int32_t day : {-1000, -31, -1, 0, 28, 29, 30, 31, 32, 366, 1000})
                expectChangeToAsTheFormulas(d, {year, month, day}, failures);
        }
    }
}

// Months outside 1 to 12 are never a date; the serial number kept is the formulas' own, which
// is not the calendar's once the month runs more than a year over.
TEST(FieldsToSerial, MonthsRunningOver) {
    KVDate d(1, 1, 2000);
    int failures = 0;
    for (const std::int32_t year : sampleYears()) {
        for (const std::int32_t month : {-1000, -25, -13, -12, -1, 0, 13, 14, 15, 25, 1000}) {
            for (const std::int32_t day : {-1000, 0, 1, 15, 31, 1000}) {
                if (failures < 10) expectChangeToAsTheFormulas(d, {year, month, day}, failures);
            }
        }
    }
    // Month 15 of 2000 is 3 March 2001 for the formulas: twelve months of 30.6001 days overshoot a
    // year.
    EXPECT_EQ(formulas::serialOf({2000, 15, 1}), civil::serialOf({2001, 3, 1}) + 2);
}

// The weekday for any serial number a date can hold, the extremes of 32 bits included, worked
// by hand: 2^31 leaves 2 when divided by 7.
TEST(Weekday, NonNegativeRemainderForEvery32BitSerial) {
    struct Case {
        std::int32_t serial;
        std::int32_t weekday;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // clang-format off
    const std::vector<Case> cases = {
        {0, 0}, {6, 6}, {7, 0}, {-1, 6}, {-7, 0}, {-8, 6}, {-19, 2},
        {kMax, 1}, {kMax - 1, 0}, {kMin, 5}, {kMin + 1, 6}, {kMin + 2, 0},
    };
    // clang-format on
    KVDate d = KVDate::fromYearMonthDay(2000, 1, 1);
    for (const Case& c : cases) {
        d.serial = c.serial;
        EXPECT_EQ(d.weekday(), c.weekday) << c.serial;
    }
}

}  // namespace
