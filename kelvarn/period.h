#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kelvarn/tenor.h"

namespace kelvarn {

class DateConvention;
class HolidayCalendar;
class KVDate;

// Any tenor a desk writes: calendar days ("10D"), weeks ("2W"), months ("18M"), years ("5Y"),
// years and months together ("1Y6M"), or business days ("3B", the third business day after the
// start). Exactly one kind is set: days, weeks, the years and months, or business days.
struct Period {
    std::int32_t days = 0;
    std::int32_t weeks = 0;
    std::int32_t years = 0;
    std::int32_t months = 0;
    std::int32_t businessDays = 0;

    // Reads "3M", "1y6m", "10B" ... in any case; none for anything else: no number, a count of
    // 0, a count no date could reach (more than 10,000 years' worth), two units but years then
    // months, spaces or signs.
    static std::optional<Period> parse(std::string_view text);

    // The period a tenor code stands for ("F4" is 12 months, "FRA1" 1 month); a code outside
    // 0 to 39 throws "Unknown tenor".
    static Period of(Tenor tenor);

    // "3M", "1Y6M", "2W", "10D", "3B", "1Y".
    std::string name() const;

    // A step of whole months or years, to which the end-of-month rule applies.
    bool isMonthStep() const { return years != 0 || months != 0; }

    bool operator==(const Period&) const = default;
};

// Moves the date on by the period, then applies the convention once, as addTenor does for the
// tenor codes (the same results for the periods they stand for). Business days are counted in
// the calendar. With the end-of-month rule, a month or year step from the last business day of
// a month ends on the last business day of the end month (28 April 2023, a Friday, + 1M is 31
// May 2023). Errors of the date (out of range) and of the convention pass through.
KVDate& addPeriod(KVDate& date, const Period& period, const DateConvention& convention,
                  const HolidayCalendar& holidays, bool endOfMonth);

// The last business day of the date's month.
KVDate lastBusinessDayOfMonth(const KVDate& date, const HolidayCalendar& holidays);

}  // namespace kelvarn
