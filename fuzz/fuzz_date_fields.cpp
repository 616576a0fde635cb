// The KVDate constructor and changeTo with any three 32-bit values. Each record of the input is
// day, month and year; the constructor applies its two-digit year window, changeTo takes the
// year as given. From the year 301 on, exactly the Gregorian dates are accepted; below it any
// accepted date must still be a consistent one (props::checkDate).

#include <cstddef>
#include <cstdint>

#include "fuzz/date_properties.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr const char* kInvalidConstruction = "Invalid date construction";
constexpr const char* kInvalidChange = "Invalid date to change to";
constexpr int kMaxRecords = 64;

std::int64_t windowedYear(std::int64_t year) {
    if (year >= 1900) return year;
    return year >= 68 ? year + 1900 : year + 2000;
}

enum class Verdict { Refused, Accepted, Either };

// Whether the library must accept day d, month m of the year: outside the span never, from
// the year 301 exactly the Gregorian dates, below it some dates that look like dates.
Verdict verdictFor(std::int32_t d, std::int32_t m, std::int64_t year) {
    if (year < 1 || year > props::kLastYear || m < 1 || m > 12 || d < 1 || d > 31)
        return Verdict::Refused;
    if (year < props::kFirstGregorianYear) return Verdict::Either;
    return d <= civil::daysInMonth(static_cast<std::int32_t>(year), m) ? Verdict::Accepted
                                                                       : Verdict::Refused;
}

void requireVerdict(Verdict verdict, const char* thrown, const char* refusal,
                    const char* operation) {
    if (verdict == Verdict::Either && thrown == nullptr) return;
    props::requireOutcome(thrown, verdict == Verdict::Accepted ? nullptr : refusal, operation);
}

void requireFields(const kelvarn::KVDate& date, std::int32_t d, std::int32_t m, std::int64_t y) {
    props::require(date.day == d && date.month == m && date.year == y,
                   "the accepted date holds the fields given");
    props::checkDate(date);
}

void checkConstructor(std::int32_t d, std::int32_t m, std::int32_t y) {
    const std::int64_t year = windowedYear(y);
    const Verdict verdict = verdictFor(d, m, year);
    const char* thrown =
        props::thrownBy([&] { requireFields(kelvarn::KVDate(d, m, y), d, m, year); });
    requireVerdict(verdict, thrown, kInvalidConstruction, "constructor");
}

// A refused changeTo leaves a date that is not used again, so `current` changes only when the
// change is accepted.
void checkChangeTo(kelvarn::KVDate& current, std::int32_t d, std::int32_t m, std::int32_t y) {
    kelvarn::KVDate date = current;
    const char* thrown = props::thrownBy([&] { date.changeTo(d, m, y); });
    requireVerdict(verdictFor(d, m, y), thrown, kInvalidChange, "changeTo");
    if (thrown == nullptr) {
        requireFields(date, d, m, y);
        current = date;
        return;
    }
    // Refused: either untouched, or holding the refused fields; a year outside the span is
    // refused before anything changes.
    const bool untouched = props::sameDate(date, current);
    if (y < 1 || y > props::kLastYear) props::require(untouched, "changeTo refused untouched");
    props::require(untouched || (date.day == d && date.month == m && date.year == y),
                   "a refused changeTo keeps the refused fields");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    kelvarn::KVDate current(1, 1, 2000);
    for (int i = 0; i < kMaxRecords && !in.atEnd(); ++i) {
        const std::int32_t d = in.int32();
        const std::int32_t m = in.int32();
        const std::int32_t y = in.int32();
        checkConstructor(d, m, y);
        checkChangeTo(current, d, m, y);
    }
    return 0;
}
