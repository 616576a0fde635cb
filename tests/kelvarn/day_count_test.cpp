#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "tests/kelvarn/date_testing.h"

using civil::Ymd;
using kelvarn::DayCount;
using kelvarn::KVDate;

namespace {

static_assert(std::has_virtual_destructor_v<DayCount>);

// The window's bases, codes 1 to 5, with the length of their year.
struct Basis {
    std::uint8_t code;
    const char* name;
    int yearLength;
};
constexpr Basis kBases[] = {
    {1, "Actual/365", 365}, {2, "Actual/360", 360}, {3, "30/360", 360},
    {4, "30E/360", 360},    {5, "30E+/360", 360},
};

// The caller's view of a year fraction: the long double stored in a double.
double asDouble(long double x) {
    return static_cast<double>(x);
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A date with the given fields, none of them checked: the bases read the fields as they are.
KVDate withFields(std::int32_t day, std::int32_t month, std::int32_t year, std::int32_t serial) {
    KVDate d = KVDate::fromYearMonthDay(2000, 1, 1);
    d.day = day;
    d.month = month;
    d.year = year;
    d.serial = serial;
    return d;
}

struct CountCase {
    Ymd start;
    Ymd end;
    std::int32_t actual;
    std::int32_t thirty360;
    std::int32_t thirtyE;
    std::int32_t thirtyPlus;
};

TEST(DayCountBases, HandWorkedCounts) {
    const CountCase cases[] = {
        {{1999, 1, 31}, {1999, 2, 28}, 28, 28, 28, 28},
        {{1999, 1, 31}, {1999, 3, 1}, 29, 31, 31, 31},
        {{1999, 1, 30}, {1999, 3, 31}, 60, 60, 60, 61},
        {{1999, 3, 31}, {1999, 5, 31}, 61, 60, 60, 61},
        {{1999, 4, 30}, {1999, 5, 31}, 31, 30, 30, 31},
        {{1999, 1, 15}, {1999, 1, 31}, 16, 16, 15, 16},
        {{1999, 2, 28}, {1999, 8, 31}, 184, 183, 182, 183},
        {{2000, 2, 29}, {2000, 3, 31}, 31, 32, 31, 32},
        {{1999, 12, 31}, {2000, 12, 31}, 366, 360, 360, 361},
        {{1999, 5, 31}, {1999, 4, 30}, -31, -30, -30, -30},
    };
    for (const CountCase& c : cases) {
        const KVDate start = dateOf(c.start);
        const KVDate end = dateOf(c.end);
        // ActualActual counts actual days too.
        const std::int32_t expected[] = {c.actual,    c.actual,  c.actual,
                                         c.thirty360, c.thirtyE, c.thirtyPlus};
        for (int code = 0; code <= 5; ++code) {
            const auto basis = kelvarn::makeDayCount(static_cast<std::uint8_t>(code), 0);
            EXPECT_EQ(basis->days(start, end), expected[code])
                << "code " << code << ", " << c.start.day << '/' << c.start.month;
        }
        for (const Basis& b : kBases) {
            const auto basis = kelvarn::makeDayCount(b.code, 0);
            const double expectedFraction = expected[b.code] / static_cast<double>(b.yearLength);
            EXPECT_TRUE(sameBits(asDouble(basis->yearFraction(start, end)), expectedFraction))
                << b.name << ", " << c.start.day << '/' << c.start.month;
        }
    }
}

TEST(DayCountBases, QuotedYearFractions) {
    const KVDate start = dateOf({1999, 1, 31});
    EXPECT_EQ(asDouble(kelvarn::Actual365().yearFraction(start, dateOf({1999, 2, 28}))),
              0.07671232876712329);
    EXPECT_EQ(asDouble(kelvarn::Actual360().yearFraction(start, dateOf({1999, 2, 28}))),
              0.07777777777777778);
    EXPECT_EQ(
        asDouble(kelvarn::Thirty360().yearFraction(dateOf({1999, 2, 28}), dateOf({1999, 8, 31}))),
        0.5083333333333333);
    EXPECT_EQ(asDouble(kelvarn::ThirtyPlus().yearFraction(dateOf({1999, 12, 31}),
                                                          dateOf({2000, 12, 31}))),
              1.0027777777777778);
}

TEST(DayCountBases, EqualDatesGiveNothing) {
    for (const Ymd& day : {Ymd{2000, 3, 30}, Ymd{2000, 2, 29}, Ymd{1999, 1, 1}}) {
        const KVDate d = dateOf(day);
        for (const Basis& b : kBases) {
            const auto basis = kelvarn::makeDayCount(b.code, 0);
            EXPECT_EQ(basis->days(d, d), 0) << b.name;
            EXPECT_EQ(basis->yearFraction(d, d), 0) << b.name;
        }
        EXPECT_EQ(kelvarn::ActualActual(0).days(d, d), 0);
        EXPECT_EQ(kelvarn::ActualActual(0).yearFraction(d, d), 1.0L);
    }
}

// On a 31st, 30E+ reads the start as the 30th and the end as the 1st of the month after, so a
// period from a 31st to itself is one day long; every other basis counts nothing.
TEST(DayCountBases, ThirtyPlusCountsADayFromA31stToItself) {
    const KVDate d = dateOf({2000, 3, 31});
    for (const Basis& b : kBases) {
        const auto basis = kelvarn::makeDayCount(b.code, 0);
        const int expected = b.code == 5 ? 1 : 0;
        EXPECT_EQ(basis->days(d, d), expected) << b.name;
        EXPECT_TRUE(sameBits(asDouble(basis->yearFraction(d, d)), expected / 360.0)) << b.name;
    }
}

// The year fraction is that of one coupon period, whatever the dates.
TEST(ActualActual, YearFractionComesFromTheFrequencyAlone) {
    const KVDate pairs[][2] = {
        {dateOf({2000, 1, 1}), dateOf({2000, 1, 1})},
        {dateOf({1999, 5, 31}), dateOf({2003, 2, 28})},
        {dateOf({2003, 2, 28}), dateOf({1999, 5, 31})},
    };
    for (int frequency = 0; frequency <= 255; ++frequency) {
        const long double expected = frequency == 0 ? 1.0L : frequency == 1 ? 0.5L : 0.25L;
        const kelvarn::ActualActual basis(static_cast<std::uint8_t>(frequency));
        for (const auto& pair : pairs) {
            EXPECT_EQ(basis.yearFraction(pair[0], pair[1]), expected) << frequency;
        }
    }
}

// The actual-day bases read only the serial number, the 30-day bases only day, month and
// year: changing the other fields changes nothing.
TEST(DayCountBases, ReadOnlyTheirOwnFields) {
    const KVDate start = dateOf({1999, 1, 30});
    const KVDate end = dateOf({1999, 3, 31});
    const KVDate otherCalendarFields = withFields(7, 11, 1234, end.serial);
    const KVDate otherSerial = withFields(end.day, end.month, end.year, end.serial + 1000);
    for (int code = 0; code <= 5; ++code) {
        const auto basis = kelvarn::makeDayCount(static_cast<std::uint8_t>(code), 0);
        const KVDate& changed = code <= 2 ? otherCalendarFields : otherSerial;
        EXPECT_EQ(basis->days(start, changed), basis->days(start, end)) << code;
        EXPECT_EQ(basis->yearFraction(start, changed), basis->yearFraction(start, end)) << code;
    }
}

// Counts are exact across the whole span of KVDate, and stay exact (no overflow) even for
// field values no date has.
TEST(DayCountBases, WidestSpansAreExact) {
    const KVDate first = dateOf({1, 1, 1});
    const KVDate last = dateOf({999999, 12, 31});
    const long double actual =
        static_cast<long double>(civil::serialOf({999999, 12, 31}) - civil::serialOf({1, 1, 1}));
    // 1 January to 31 December: 30/360 keeps the end's 31st, 30E caps it, 30E+ makes it the
    // 1st of a 13th month. Backwards, the start's 31st counts as the 30th under all three.
    const long double thirty = 360.0L * 999998 + 30 * 11 + 30;
    const long double forward[] = {actual, actual, actual, thirty, thirty - 1, thirty};
    const long double backward[] = {-actual, -actual, -actual, 1 - thirty, 1 - thirty, 1 - thirty};
    for (int code = 0; code <= 5; ++code) {
        const auto basis = kelvarn::makeDayCount(static_cast<std::uint8_t>(code), 0);
        EXPECT_EQ(basis->days(first, last), forward[code]) << code;
        EXPECT_EQ(basis->days(last, first), backward[code]) << code;
    }

    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const KVDate low = withFields(1, kMin, kMin, kMin);
    const KVDate high = withFields(kMax, kMax, kMax, kMax);
    const long double fullRange = 4294967295.0L;
    EXPECT_EQ(kelvarn::Actual360().days(low, high), fullRange);
    EXPECT_EQ(kelvarn::Actual365().days(high, low), -fullRange);
    // 390 days for each step of both year and month; 30E caps the end day at 30, the others
    // take it as it is.
    EXPECT_EQ(kelvarn::ThirtyE().days(low, high), 390 * fullRange + 29);
    EXPECT_EQ(kelvarn::Thirty360().days(low, high), 390 * fullRange + (kMax - 1.0L));
    EXPECT_EQ(kelvarn::ThirtyPlus().days(low, high), 390 * fullRange + (kMax - 1.0L));
}

// 1/360 and 1/365 are held as the nearest values with a 64-bit significand. A count of one
// day gives the reciprocal itself.
TEST(YearFraction, ReciprocalsHaveTheExtendedSignificands) {
    ASSERT_EQ(std::numeric_limits<long double>::digits, 64);
    const KVDate day0 = withFields(1, 1, 2000, 0);
    const KVDate day1 = withFields(1, 1, 2000, 1);
    const long double per360 = kelvarn::Actual360().yearFraction(day0, day1);
    const long double per365 = kelvarn::Actual365().yearFraction(day0, day1);
    EXPECT_EQ(static_cast<std::uint64_t>(std::ldexp(per360, 72)), 0xB60B60B60B60B60Bu);
    EXPECT_EQ(static_cast<std::uint64_t>(std::ldexp(per365, 72)), 0xB38CF9B00B38CF9Bu);
    const KVDate oneDay[] = {withFields(1, 1, 2000, 0), withFields(2, 1, 2000, 0)};
    EXPECT_EQ(kelvarn::Thirty360().yearFraction(oneDay[0], oneDay[1]), per360);
}

// The product rounded to double equals the correctly rounded quotient count / 360.0 (365.0).
// The counts cover both ends of the 32-bit range, a dense band around zero and a seeded random
// sample; they are set straight into the fields the bases read, since no pair of dates reaches
// the 32-bit extremes.
TEST(YearFraction, EqualsTheDoubleQuotientForAll32BitCounts) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int32_t> counts = {kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax};
    for (std::int32_t c = -(1 << 20); c <= (1 << 20); ++c) counts.push_back(c);
    for (std::int32_t i = 0; i < (1 << 16); ++i) {
        counts.push_back(kMin + i);
        counts.push_back(kMax - i);
    }
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::int32_t> anyCount(kMin, kMax);
    for (int i = 0; i < 3'000'000; ++i) counts.push_back(anyCount(random));

    // Each basis gets a start date and the field of the end date that carries the count.
    struct Sampled {
        const char* name;
        const DayCount& basis;
        int yearLength;
        KVDate start;
        std::int32_t KVDate::*countField;
    };
    const kelvarn::Actual365 actual365;
    const kelvarn::Actual360 actual360;
    const kelvarn::Thirty360 thirty360;
    const Sampled sampled[] = {
        {"Actual/365", actual365, 365, withFields(1, 1, 2000, 0), &KVDate::serial},
        {"Actual/360", actual360, 360, withFields(1, 1, 2000, 0), &KVDate::serial},
        {"30/360", thirty360, 360, withFields(0, 1, 2000, 0), &KVDate::day},
    };
    for (const Sampled& s : sampled) {
        std::int64_t mismatches = 0;
        std::int32_t firstMismatch = 0;
        KVDate end = s.start;
        for (const std::int32_t count : counts) {
            end.*s.countField = count;
            const double expected = static_cast<double>(count) / s.yearLength;
            if (!sameBits(asDouble(s.basis.yearFraction(s.start, end)), expected)) {
                if (mismatches++ == 0) firstMismatch = count;
            }
        }
        EXPECT_EQ(mismatches, 0) << s.name << ", first at count " << firstMismatch;
    }
}

TEST(DayCountFactory, MakesEachBasisAndRefusesEveryOtherCode) {
    const std::type_info* const expected[] = {
        &typeid(kelvarn::ActualActual),     &typeid(kelvarn::Actual365),
        &typeid(kelvarn::Actual360),        &typeid(kelvarn::Thirty360),
        &typeid(kelvarn::ThirtyE),          &typeid(kelvarn::ThirtyPlus),
        &typeid(kelvarn::ActualActualIsda), &typeid(kelvarn::ActualActualAfb),
        &typeid(kelvarn::ActualActualIcma), &typeid(kelvarn::Actual365L),
        &typeid(kelvarn::NoLeap365),        &typeid(kelvarn::Actual364),
        &typeid(kelvarn::Actual36525),      &typeid(kelvarn::Actual366),
        &typeid(kelvarn::Business252),      &typeid(kelvarn::ThirtyU360),
        &typeid(kelvarn::ThirtyEIsda),
    };
    for (int code = 0; code <= 255; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        if (code <= 16) {
            for (const int frequency : {0, 1, 2, 255}) {
                const std::unique_ptr<DayCount> basis =
                    kelvarn::makeDayCount(byte, static_cast<std::uint8_t>(frequency));
                ASSERT_NE(basis, nullptr);
                const DayCount& made = *basis;
                EXPECT_EQ(typeid(made), *expected[code]) << code;
            }
        } else {
            EXPECT_EQ(thrownText([&] { kelvarn::makeDayCount(byte, 0); }), "Unknown day count")
                << code;
        }
    }
    // Code 0 keeps the frequency it is given.
    const KVDate d = dateOf({2000, 1, 1});
    EXPECT_EQ(kelvarn::makeDayCount(0, 1)->yearFraction(d, d), 0.5L);
}

}  // namespace
