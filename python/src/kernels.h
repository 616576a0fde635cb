#pragma once

// The loops behind the module's functions: plain C++ over arrays of days, run with the
// interpreter's lock released. Each element is computed on its own by the library's rules;
// an element that fails either stops the loop (its position and reason kept for the caller's
// ValueError) or, under errors="coerce", gets the missing value and the loop goes on.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kelvarn/date_convention.h"
#include "kelvarn/day_count.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/period.h"
#include "kelvarn/tenor.h"
#include "kelvarn/value_dates.h"
#include "python/src/day_numbers.h"

namespace kelvarn::python {

// A tenor code that stands for a missing tenor (None or NaN in the caller's array).
inline constexpr std::uint8_t kMissingTenor = 0xFF;

// The element that failed: which argument it came from (0 the first array argument, 1 the
// second; kResult when the calculation or its result failed) and why.
struct Failure {
    static constexpr int kResult = -1;
    int argument;
    std::size_t position;
    std::string reason;
};

// How a call treats failing elements, and the first failure when it stops at one.
class Failures {
public:
    explicit Failures(bool coerce) : coerce_(coerce) {}

    // Records a failure; true when the loop goes on (coerce), false when it stops.
    bool fail(int argument, std::size_t position, std::string reason) {
        if (coerce_) return true;
        first_ = Failure{argument, position, std::move(reason)};
        return false;
    }
    bool coerce() const { return coerce_; }
    const std::optional<Failure>& first() const { return first_; }

private:
    bool coerce_;
    std::optional<Failure> first_;
};

// An argument of n elements, or of one that stands for all of them.
template <class T>
class Column {
public:
    explicit Column(std::span<const T> values) : values_(values) {}
    std::size_t size() const { return values_.size(); }
    T operator[](std::size_t i) const { return values_.size() == 1 ? values_[0] : values_[i]; }

private:
    std::span<const T> values_;
};

// The end date of each deal: its start moved by its tenor, adjusted once by the convention, with
// the end-of-month rule or without, as kvdate end and the calculator compute it
// (kelvarn::calculateDeal).
void endDates(Column<std::int64_t> starts, Column<std::uint8_t> tenors, Convention convention,
              bool endOfMonth, const HolidayCalendar& holidays, const ResultDays& results,
              std::span<std::int64_t> out, Failures& failures);

// The spot date of each trade date in the market.
void spotDates(const Market& market, Column<std::int64_t> trades, const ResultDays& results,
               std::span<std::int64_t> out, Failures& failures);

// What a deal from spot runs for: a short date, or a period from spot with the end-of-month rule
// or without.
struct ValueTerm {
    std::optional<ShortDate> shortDate = std::nullopt;
    Period period = {};
    bool endOfMonth = true;
};

// The start and end of a deal traded on each date, under the market's rules; both missing
// where either fails or the trade date is missing.
void valueDates(const Market& market, const ValueTerm& term, Column<std::int64_t> trades,
                const ResultDays& results, std::span<std::int64_t> starts,
                std::span<std::int64_t> ends, Failures& failures);

// Each date adjusted by the convention.
void adjustDates(Column<std::int64_t> dates, Convention convention, const HolidayCalendar& holidays,
                 const ResultDays& results, std::span<std::int64_t> out, Failures& failures);

// 1 for a Monday to Friday that is no holiday, 0 for any other day and for a missing one.
void businessDays(Column<std::int64_t> dates, const HolidayCalendar& holidays,
                  std::span<std::uint8_t> out, Failures& failures);

enum class Measure { Days, YearFraction };

// The days, or the year fraction, from each start to its end under the basis; NaN where
// either date is missing.
void dayCounts(Column<std::int64_t> starts, Column<std::int64_t> ends, Basis basis,
               Frequency frequency, const HolidayCalendar& holidays, Measure measure,
               std::span<double> out, Failures& failures);

// The holidays from `first` to `last` inclusive that fall on Monday to Friday, as days; the
// days that are no business day for a reason other than the weekend, as kvdate holidays lists
// them. Both bounds within the module's days.
std::vector<std::int64_t> weekdayHolidays(const HolidayCalendar& holidays, std::int64_t first,
                                          std::int64_t last);

}  // namespace kelvarn::python
