#include "kvdate/deal.h"

#include "kelvarn/date_convention.h"
#include "kelvarn/day_count.h"
#include "kelvarn/kv_exception.h"
#include "kvdate/input_error.h"

namespace kvdate {

DealResult calculateDeal(const DealTerms& terms, const kelvarn::HolidayCalendar& holidays) {
    try {
        kelvarn::KVDate end = terms.start;
        const auto convention = kelvarn::makeDateConvention(terms.convention);
        kelvarn::addTenor(end, *convention, terms.tenor, holidays);
        const auto dayCount = kelvarn::makeDayCount(terms.basis, terms.frequency);
        return {end, static_cast<std::int64_t>(dayCount->days(terms.start, end)),
                static_cast<double>(dayCount->yearFraction(terms.start, end))};
    } catch (const kelvarn::KVException& e) {
        throw CalculationError(e.message());
    }
}

}  // namespace kvdate
