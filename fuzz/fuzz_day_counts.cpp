// makeDayCount with every code and frequency byte, days and yearFraction of the six first bases
// between two dates, and of every later basis (BUS/252 with a small calendar). The input is a code
// byte, a frequency byte and two dates, each a mode byte followed by either a serial number (even
// mode: a valid date, folded into the span) or four raw fields day, month, year, serial (odd mode:
// the bases promise exact counts for any field values, since they validate nothing). Counts are
// recomputed here in 64-bit integers from the bases' definitions; year fractions must equal the
// count / 360.0 or / 365.0 bit for bit.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "fuzz/date_properties.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr const char* kUnknownDayCount = "Unknown day count";

enum Basis : std::uint8_t {
    kActualActual,
    kActual365,
    kActual360,
    kThirty360,
    kThirtyE,
    kThirtyPlus,
    kBasisCount
};

constexpr int kLastCode = 16;

kelvarn::KVDate readDate(FuzzInput& in) {
    if (in.byte() % 2 == 0) return props::dateAt(in.int32());
    kelvarn::KVDate date = kelvarn::KVDate::fromYearMonthDay(2000, 1, 1);
    date.day = in.int32();
    date.month = in.int32();
    date.year = in.int32();
    date.serial = in.int32();
    return date;
}

std::int64_t thirtyDayMonths(std::int64_t years, std::int64_t months, std::int64_t days) {
    return 360 * years + 30 * months + days;
}

std::int64_t expectedDays(Basis basis, const kelvarn::KVDate& start, const kelvarn::KVDate& end) {
    const std::int64_t d1 = start.day, m1 = start.month, y1 = start.year;
    const std::int64_t d2 = end.day, m2 = end.month, y2 = end.year;
    switch (basis) {
        case kThirty360: {
            // A start on the 30th or 31st counts as the 30th, and only then an end on the 31st.
            const bool startAtEnd = d1 > 29;
            const std::int64_t b = startAtEnd && d2 > 30 ? 30 : d2;
            return thirtyDayMonths(y2 - y1, m2 - m1, b - (startAtEnd ? 30 : d1));
        }
        case kThirtyE:
            return thirtyDayMonths(y2 - y1, m2 - m1, (d2 > 30 ? 30 : d2) - (d1 > 30 ? 30 : d1));
        case kThirtyPlus: {
            const std::int64_t a = d1 > 30 ? 30 : d1;
            if (d2 == 31) return thirtyDayMonths(y2 - y1, m2 + 1 - m1, 1 - a);
            return thirtyDayMonths(y2 - y1, m2 - m1, d2 - a);
        }
        default:
            return std::int64_t{end.serial} - start.serial;
    }
}

long double expectedActualActualFraction(std::uint8_t frequency) {
    switch (frequency) {
        case 0:
            return 1.0L;
        case 1:
            return 0.5L;
        default:
            return 0.25L;
    }
}

void checkBasis(Basis basis, std::uint8_t frequency, const kelvarn::KVDate& start,
                const kelvarn::KVDate& end) {
    const std::unique_ptr<kelvarn::DayCount> dayCount = kelvarn::makeDayCount(basis, frequency);
    const std::int64_t count = expectedDays(basis, start, end);
    props::require(dayCount->days(start, end) == static_cast<long double>(count),
                   "days is the basis's count, end minus start");
    const long double fraction = dayCount->yearFraction(start, end);
    if (basis == kActualActual) {
        props::require(fraction == expectedActualActualFraction(frequency),
                       "ActualActual's fraction comes from the frequency alone");
        return;
    }
    // The exact quotient is promised for every 32-bit count, which all valid dates give.
    if (count < std::numeric_limits<std::int32_t>::min() ||
        count > std::numeric_limits<std::int32_t>::max())
        return;
    const double yearLength = basis == kActual365 ? 365.0 : 360.0;
    props::require(static_cast<double>(fraction) == static_cast<double>(count) / yearLength,
                   "yearFraction is the count over the year length, correctly rounded");
}

// The later bases promise a whole, finite count and a finite fraction for any fields, 0 for a
// calendar date and itself, and the actual days wherever they count actual days.
void checkLaterBasis(std::uint8_t code, std::uint8_t frequency, const kelvarn::KVDate& start,
                     const kelvarn::KVDate& end) {
    static const kelvarn::HolidayCalendar holidays = [] {
        kelvarn::HolidayCalendar c;
        for (std::int32_t serial = 11000; serial < 12000; serial += 5) c.addHoliday(serial);
        return c;
    }();
    const auto basis = static_cast<kelvarn::Basis>(code);
    const auto dayCount =
        kelvarn::makeDayCount(basis, static_cast<kelvarn::Frequency>(frequency), holidays);
    const long double days = dayCount->days(start, end);
    const long double fraction = dayCount->yearFraction(start, end);
    props::require(std::isfinite(static_cast<double>(fraction)), "a finite fraction");
    props::require(days == static_cast<long double>(static_cast<std::int64_t>(days)),
                   "a whole count");
    if (kelvarn::isCalendarDate(start.year, start.month, start.day)) {
        props::require(
            dayCount->days(start, start) == 0 && dayCount->yearFraction(start, start) == 0,
            "a date and itself make nothing");
    }
    const bool actualDays =
        basis != kelvarn::Basis::NoLeap365 && basis != kelvarn::Basis::Business252 &&
        basis != kelvarn::Basis::ThirtyU360 && basis != kelvarn::Basis::ThirtyEIsda;
    if (actualDays)
        props::require(days == static_cast<long double>(std::int64_t{end.serial} - start.serial),
                       "actual days");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t code = in.byte();
    const std::uint8_t frequency = in.byte();
    const kelvarn::KVDate start = readDate(in);
    const kelvarn::KVDate end = readDate(in);

    props::requireOutcome(props::thrownBy([&] { kelvarn::makeDayCount(code, frequency); }),
                          code <= kLastCode ? nullptr : kUnknownDayCount, "makeDayCount");
    for (std::uint8_t basis = 0; basis < kBasisCount; ++basis)
        checkBasis(static_cast<Basis>(basis), frequency, start, end);
    for (int later = kBasisCount; later <= kLastCode; ++later)
        checkLaterBasis(static_cast<std::uint8_t>(later), frequency, start, end);
    return 0;
}
