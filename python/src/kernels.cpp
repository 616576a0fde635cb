#include "python/src/kernels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "kelvarn/deal.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn::python {

namespace {

// The basis's day count; BUS/252 counts the business days of the calendar.
std::unique_ptr<DayCount> dayCountOf(Basis basis, Frequency frequency,
                                     const HolidayCalendar& holidays) {
    return makeDayCount(basis, frequency, holidays);
}

// Actual/360 and Actual/365 Fixed, the bases of most money-market books, count actual days
// over a fixed year, and their fraction rounded to double is exactly the count divided by 360.0
// or 365.0 (day_count.h). For them the loop is plain arithmetic on the day numbers, at the
// speed of NumPy's own; every other basis counts through its DayCount object, date by date.
std::optional<double> fixedYearOf(Basis basis) {
    switch (basis) {
        case Basis::Actual360:
            return 360.0;
        case Basis::Actual365:
            return 365.0;
        default:
            return std::nullopt;
    }
}

// The failure of an element of dayCounts with a date outside the module's days, if any:
// true when the loop goes on.
bool outsideDays(std::int64_t start, std::int64_t end, std::size_t position, Failures& failures) {
    const bool startOutside = !withinDays(start);
    return failures.fail(startOutside ? 0 : 1, position,
                         outsideDaysReason(startOutside ? start : end));
}

// Runs `value` on the date of each trade day that is given and within the module's days, until
// it answers false; a day outside them, or a refusal of the library, is the element's failure.
template <class Value>
void forEachTrade(Column<std::int64_t> trades, std::size_t count, Failures& failures, Value value) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t trade = trades[i];
        if (trade == kMissingDay) continue;
        if (!withinDays(trade)) {
            if (!failures.fail(0, i, outsideDaysReason(trade))) return;
            continue;
        }
        try {
            if (!value(i, dateOfDay(trade))) return;
        } catch (const KVException& e) {
            if (!failures.fail(Failure::kResult, i, e.message())) return;
        }
    }
}

}  // namespace

void endDates(Column<std::int64_t> starts, Column<std::uint8_t> tenors, Convention convention,
              bool endOfMonth, const HolidayCalendar& holidays, const ResultDays& results,
              std::span<std::int64_t> out, Failures& failures) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = kMissingDay;
        const std::int64_t start = starts[i];
        const std::uint8_t tenor = tenors[i];
        if (start == kMissingDay || tenor == kMissingTenor) continue;
        if (!withinDays(start)) {
            if (!failures.fail(0, i, outsideDaysReason(start))) return;
            continue;
        }
        try {
            const DealResult deal =
                calculateDeal(Deal{.start = dateOfDay(start),
                                   .period = Period::of(static_cast<Tenor>(tenor)),
                                   .endOfMonth = endOfMonth,
                                   .convention = convention,
                                   .basis = Basis::Actual365,
                                   .frequency = Frequency::Annual},
                              holidays);
            const std::int64_t end = dayOfDate(deal.end);
            if (results.holds(end)) {
                out[i] = end;
            } else if (!failures.fail(Failure::kResult, i, results.refusal("the end date", end))) {
                return;
            }
        } catch (const KVException& e) {
            if (!failures.fail(Failure::kResult, i, e.message())) return;
        }
    }
}

void spotDates(const Market& market, Column<std::int64_t> trades, const ResultDays& results,
               std::span<std::int64_t> out, Failures& failures) {
    std::ranges::fill(out, kMissingDay);
    forEachTrade(trades, out.size(), failures, [&](std::size_t i, const KVDate& trade) {
        const std::int64_t spot = dayOfDate(market.spot(trade));
        if (results.holds(spot)) {
            out[i] = spot;
            return true;
        }
        return failures.fail(Failure::kResult, i, results.refusal("the spot date", spot));
    });
}

void valueDates(const Market& market, const ValueTerm& term, Column<std::int64_t> trades,
                const ResultDays& results, std::span<std::int64_t> starts,
                std::span<std::int64_t> ends, Failures& failures) {
    std::ranges::fill(starts, kMissingDay);
    std::ranges::fill(ends, kMissingDay);
    forEachTrade(trades, starts.size(), failures, [&](std::size_t i, const KVDate& trade) {
        const ValueDates dates = term.shortDate
                                     ? market.shortDate(*term.shortDate, trade)
                                     : market.fromSpot(trade, term.period, term.endOfMonth);
        const std::int64_t start = dayOfDate(dates.start);
        const std::int64_t end = dayOfDate(dates.end);
        if (!results.holds(start))
            return failures.fail(Failure::kResult, i, results.refusal("the start date", start));
        if (!results.holds(end))
            return failures.fail(Failure::kResult, i, results.refusal("the end date", end));
        starts[i] = start;
        ends[i] = end;
        return true;
    });
}

void adjustDates(Column<std::int64_t> dates, Convention convention, const HolidayCalendar& holidays,
                 const ResultDays& results, std::span<std::int64_t> out, Failures& failures) {
    const std::unique_ptr<DateConvention> rule = makeDateConvention(convention);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = kMissingDay;
        const std::int64_t day = dates[i];
        if (day == kMissingDay) continue;
        if (!withinDays(day)) {
            if (!failures.fail(0, i, outsideDaysReason(day))) return;
            continue;
        }
        KVDate date = dateOfDay(day);
        try {
            rule->adjust(date, holidays);
        } catch (const KVException& e) {
            if (!failures.fail(Failure::kResult, i, e.message())) return;
            continue;
        }
        const std::int64_t adjusted = dayOfDate(date);
        if (results.holds(adjusted)) {
            out[i] = adjusted;
        } else if (!failures.fail(Failure::kResult, i,
                                  results.refusal("the adjusted date", adjusted))) {
            return;
        }
    }
}

void businessDays(Column<std::int64_t> dates, const HolidayCalendar& holidays,
                  std::span<std::uint8_t> out, Failures& failures) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = 0;
        const std::int64_t day = dates[i];
        if (day == kMissingDay) continue;
        if (!withinDays(day)) {
            if (!failures.fail(0, i, outsideDaysReason(day))) return;
            continue;
        }
        const KVDate date = dateOfDay(day);
        out[i] = !isWeekend(date) && !holidays.isHoliday(date) ? 1 : 0;
    }
}

void dayCounts(Column<std::int64_t> starts, Column<std::int64_t> ends, Basis basis,
               Frequency frequency, const HolidayCalendar& holidays, Measure measure,
               std::span<double> out, Failures& failures) {
    constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
    if (const std::optional<double> year = fixedYearOf(basis)) {
        const double divisor = measure == Measure::Days ? 1.0 : *year;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::int64_t start = starts[i];
            const std::int64_t end = ends[i];
            if (withinDays(start) && withinDays(end)) [[likely]] {
                out[i] = static_cast<double>(end - start) / divisor;
                continue;
            }
            out[i] = kMissing;
            if (start != kMissingDay && end != kMissingDay && !outsideDays(start, end, i, failures))
                return;
        }
        return;
    }
    const std::unique_ptr<DayCount> count = dayCountOf(basis, frequency, holidays);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = kMissing;
        const std::int64_t start = starts[i];
        const std::int64_t end = ends[i];
        if (start == kMissingDay || end == kMissingDay) continue;
        if (!withinDays(start) || !withinDays(end)) {
            if (!outsideDays(start, end, i, failures)) return;
            continue;
        }
        const KVDate first = dateOfDay(start);
        const KVDate last = dateOfDay(end);
        try {
            out[i] =
                static_cast<double>(measure == Measure::Days ? count->days(first, last)
                                                             : count->yearFraction(first, last));
        } catch (const KVException& e) {
            if (!failures.fail(Failure::kResult, i, e.message())) return;
        }
    }
}

std::vector<std::int64_t> weekdayHolidays(const HolidayCalendar& holidays, std::int64_t first,
                                          std::int64_t last) {
    std::vector<std::int64_t> days;
    for (const std::int32_t serial : holidays.holidaysBetween(dateOfDay(first), dateOfDay(last)))
        if (!isWeekend(serial)) days.push_back(static_cast<std::int64_t>(serial) - kSerialOfEpoch);
    return days;
}

}  // namespace kelvarn::python
