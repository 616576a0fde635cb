#pragma once

#include <cstdint>

#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/tenor.h"

namespace kvdate {

// One deal as the command line and the CSV columns describe it, in the library's codes.
struct DealTerms {
    kelvarn::KVDate start;
    kelvarn::Tenor tenor = kelvarn::Tenor::OneDay;
    std::uint8_t convention = 0;  // Modified Following
    std::uint8_t basis = 1;       // Actual/365 Fixed
    std::uint8_t frequency = 0;   // annual, for ACT/ACT only
};

struct DealResult {
    kelvarn::KVDate end;
    std::int64_t days = 0;
    double years = 0;
};

// The calculator window's calculation: the start date moved by the tenor and adjusted once by
// the convention against the calendar, then the days and the year fraction under the basis.
// The start date is taken as it is, even on a weekend or a holiday. Throws CalculationError
// with the library's text when the library refuses.
DealResult calculateDeal(const DealTerms& terms, const kelvarn::HolidayCalendar& holidays);

}  // namespace kvdate
