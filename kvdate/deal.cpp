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

}  // namespace kvdate
