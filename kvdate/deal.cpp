#include "kvdate/deal.h"

#include "kelvarn/kv_exception.h"
#include "kvdate/input_error.h"

namespace kvdate {

kelvarn::DealResult calculate(const kelvarn::Deal& deal, const kelvarn::HolidayCalendar& holidays) {
    try {
        return kelvarn::calculateDeal(deal, holidays);
    } catch (const kelvarn::KVException& e) {
        throw CalculationError(e.message());
    }
}

kelvarn::DealResult countDays(const kelvarn::KVDate& start, const kelvarn::KVDate& end,
                              kelvarn::Basis basis, kelvarn::Frequency frequency,
                              const kelvarn::HolidayCalendar& holidays) {
    try {
        const auto dayCount = kelvarn::makeDayCount(basis, frequency, holidays);
        return {end, static_cast<std::int64_t>(static_cast<double>(dayCount->days(start, end))),
                static_cast<double>(dayCount->yearFraction(start, end))};
    } catch (const kelvarn::KVException& e) {
        throw CalculationError(e.message());
    }
}

}  // namespace kvdate
