#pragma once

#include <cstdint>
#include <optional>

#include "kelvarn/date_convention.h"
#include "kelvarn/day_count.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/period.h"

namespace kelvarn {

class HolidayCalendar;

// The terms of one deal, as the calculator window, kvdate and the batch take them.
struct Deal {
    KVDate start;
    Period period{.days = 1};  // any tenor; Period::of gives the tenor codes' periods
    // A broken date: the deal runs to this date (adjusted by the convention) instead of for the
    // period.
    std::optional<KVDate> end = std::nullopt;
    // Month and year steps from the last business day of a month end on the last business day.
    bool endOfMonth = false;
    Convention convention = Convention::ModFollowing;
    Basis basis = Basis::Actual365;
    Frequency frequency = Frequency::Annual;  // for the period basis only
};

struct DealResult {
    KVDate end;
    std::int64_t days;  // always a whole number
    double years;
};

// The deal's end date (the start moved on by the period, or the broken date, then adjusted once
// by the convention against the calendar), and the days and the year fraction from start to end
// under the basis. The start is taken as it is, even on a weekend or a holiday. Each call makes its
// own convention and day-count objects and releases them before it returns. Throws KVException with
// the library's message when a step refuses.
DealResult calculateDeal(const Deal& deal, const HolidayCalendar& holidays);

// The days and the year fraction from start to end under the basis, the dates taken as they are
// (no adjustment); `end` is returned as given. Throws KVException as the day count does.
DealResult countDays(const KVDate& start, const KVDate& end, Basis basis, Frequency frequency,
                     const HolidayCalendar& holidays);

}  // namespace kelvarn
