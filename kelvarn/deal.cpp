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
    const auto dayCount = makeDayCount(deal.basis, deal.frequency, holidays);
    // The count is whole: through double (exact below 2^53) its conversion takes one
    // instruction, where long double straight to an integer changes the x87 rounding mode.
    return {end, static_cast<std::int64_t>(static_cast<double>(dayCount->days(deal.start, end))),
            static_cast<double>(dayCount->yearFraction(deal.start, end))};
}

}  // namespace kelvarn
