#pragma once

#include <string_view>
#include "kelvarn/deal.h"

#include "kelvarn/holiday_calendar.h"

namespace kvdate {

// The library's calculation of one deal, as the calculator window makes it; a refusal of the
// library becomes CalculationError with its text. An IMM date that is a holiday is named, with
// `calendarName`, the calendar that holds it ("GBLO+holidays.txt").
kelvarn::DealResult calculate(const kelvarn::Deal& deal, const kelvarn::HolidayCalendar& holidays,
                              std::string_view calendarName);

// The days and the year fraction from start to end under the basis, the dates taken as they
// are, and the end; a refusal of the library becomes CalculationError with its text.
kelvarn::DealResult countDays(const kelvarn::KVDate& start, const kelvarn::KVDate& end,
                              kelvarn::Basis basis, kelvarn::Frequency frequency,
                              const kelvarn::HolidayCalendar& holidays);

}  // namespace kvdate
