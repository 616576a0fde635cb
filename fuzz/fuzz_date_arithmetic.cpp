// addDays (whole and double counts), addMonths, addYears and the weekend skips, any count,
// applied in turn to one date. The input is a start serial number (folded into the span) and
// then operations, each an opcode byte and its operand. Every result is checked against the
// calendar model; a refused step must leave the date as it was.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "fuzz/calendar_model.h"
#include "fuzz/date_properties.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr const char* kOutOfRange = "Date out of supported range";
constexpr const char* kInvalidDayCount = "Invalid day count";
constexpr int kMaxOperations = 64;

enum Operation : std::uint8_t {
    kAddDays,
    kAddDaysRawDouble,
    kAddDaysFractionalDouble,
    kAddMonths,
    kAddYears,
    kSkipWeekendForward,
    kSkipWeekendBack,
    kOperationCount
};

// Runs a step, then checks it either returned normally with the result `check` accepts, or
// threw `refusal` and left the date alone.
template <class Step, class Check>
void checkStep(kelvarn::KVDate& date, bool accepted, const char* refusal, const char* name,
               Step step, Check check) {
    const kelvarn::KVDate before = date;
    props::requireOutcome(props::thrownBy([&] { step(date); }), accepted ? nullptr : refusal, name);
    if (!accepted) {
        props::require(props::sameDate(date, before), "a refused step leaves the date alone");
        return;
    }
    props::checkDate(date);
    check(before, date);
}

// A move by whole days; the model is the serial number plus the count.
template <class Step>
void checkDayStep(kelvarn::KVDate& date, std::int64_t days, const char* name, Step step) {
    const std::int64_t target = date.serial + days;
    const bool accepted = target >= props::kFirstSerial && target <= props::kLastSerial;
    checkStep(date, accepted, kOutOfRange, name, step,
              [&](const kelvarn::KVDate&, const kelvarn::KVDate& after) {
                  props::require(after.serial == target, "serial moved by the day count");
              });
}

void checkDoubleDays(kelvarn::KVDate& date, double n, const char* name) {
    const auto step = [n](kelvarn::KVDate& d) { d.addDays(n); };
    const double whole = std::trunc(n);
    if (!std::isfinite(n) || whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
        checkStep(date, false, kInvalidDayCount, name, step,
                  [](const kelvarn::KVDate&, const kelvarn::KVDate&) {});
        return;
    }
    checkDayStep(date, static_cast<std::int64_t>(whole), name, step);
}

// A move to another month that keeps the day or takes the month's last day (model::monthStep).
template <class Step>
void checkMonthStep(kelvarn::KVDate& date, model::YearMonth target, const char* name, Step step) {
    const std::optional<civil::Ymd> expected = model::monthStep(date.day, target);
    checkStep(date, expected.has_value(), kOutOfRange, name, step,
              [&](const kelvarn::KVDate&, const kelvarn::KVDate& after) {
                  props::require(props::ymdOf(after) == *expected,
                                 "month step keeps the day or takes the month's last");
              });
}

std::int64_t weekendStep(const kelvarn::KVDate& date, bool forward) {
    switch (model::weekdayOf(date.serial)) {
        case model::kSaturday:
            return forward ? 2 : -1;
        case model::kSunday:
            return forward ? 1 : -2;
        default:
            return 0;
    }
}

// A count with a fraction of n/256 days, away from zero like the count itself.
double fractionalCount(std::int32_t whole, std::uint8_t fraction) {
    const double part = fraction / 256.0;
    return whole < 0 ? whole - part : whole + part;
}

void apply(kelvarn::KVDate& date, FuzzInput& in) {
    switch (in.byte() % kOperationCount) {
        case kAddDays: {
            const std::int32_t n = in.int32();
            checkDayStep(date, n, "addDays", [n](kelvarn::KVDate& d) { d.addDays(n); });
            break;
        }
        case kAddDaysRawDouble:
            checkDoubleDays(date, in.real(), "addDays(double)");
            break;
        case kAddDaysFractionalDouble: {
            const std::int32_t whole = in.int32();
            checkDoubleDays(date, fractionalCount(whole, in.byte()), "addDays(double)");
            break;
        }
        case kAddMonths: {
            const std::int32_t n = in.int32();
            checkMonthStep(date, model::monthsAfter(date.year, date.month, n), "addMonths",
                           [n](kelvarn::KVDate& d) { d.addMonths(n); });
            break;
        }
        case kAddYears: {
            const std::int32_t n = in.int32();
            checkMonthStep(date, model::monthsAfter(std::int64_t{date.year} + n, date.month, 0),
                           "addYears", [n](kelvarn::KVDate& d) { d.addYears(n); });
            break;
        }
        case kSkipWeekendForward:
            checkDayStep(date, weekendStep(date, true), "skipWeekendForward",
                         [](kelvarn::KVDate& d) { d.skipWeekendForward(); });
            break;
        case kSkipWeekendBack:
            checkDayStep(date, weekendStep(date, false), "skipWeekendBack",
                         [](kelvarn::KVDate& d) { d.skipWeekendBack(); });
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    kelvarn::KVDate date = props::dateAt(in.int32());
    for (int i = 0; i < kMaxOperations && !in.atEnd(); ++i) apply(date, in);
    return 0;
}
