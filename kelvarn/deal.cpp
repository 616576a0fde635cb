#include "kelvarn/deal.h"

namespace kelvarn {

DealResult calculateDeal(const Deal& deal, const HolidayCalendar& holidays) {
    const auto convention = makeDateConvention(deal.convention);
    KVDate end = deal.start;
    if (deal.end) {
        end = *deal.end;
        convention->adjust(end, holidays);
    } else {
        addPeriod(end, deal.period, *convention, holidays, deal.endOfMonth);
    }
    return countDays(deal.start, end, deal.basis, deal.frequency, holidays);
}

DealResult countDays(const KVDate& start, const KVDate& end, Basis basis, Frequency frequency,
                     const HolidayCalendar& holidays) {
    const auto dayCount = makeDayCount(basis, frequency, holidays);
    // The count is whole: through double (exact below 2^53) its conversion takes one
    // instruction, where long double straight to an integer changes the x87 rounding mode.
    return {end, static_cast<std::int64_t>(static_cast<double>(dayCount->days(start, end))),
            static_cast<double>(dayCount->yearFraction(start, end))};
}

}  // namespace kelvarn
