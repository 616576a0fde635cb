#include "kvdate/deal.h"

#include "kelvarn/kv_exception.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"

namespace kvdate {

namespace {

constexpr std::string_view kHolidayOnImmDay = "Holiday defined on ImmDay";

// The IMM date the deal's end was rolled to: the IMM conventions leave a date they refuse on the
// IMM date that is a holiday.
kelvarn::KVDate refusedImmDate(const kelvarn::Deal& deal,
                               const kelvarn::HolidayCalendar& holidays) {
    const auto convention = kelvarn::makeDateConvention(deal.convention);
    kelvarn::KVDate date = deal.end.value_or(deal.start);
    try {
        if (deal.end)
            convention->adjust(date, holidays);
        else
            kelvarn::addPeriod(date, deal.period, *convention, holidays, deal.endOfMonth);
    } catch (const kelvarn::KVException&) {
    }
    return date;
}

}  // namespace

kelvarn::DealResult calculate(const kelvarn::Deal& deal, const kelvarn::HolidayCalendar& holidays,
                              std::string_view calendarName) {
    try {
        return kelvarn::calculateDeal(deal, holidays);
    } catch (const kelvarn::KVException& e) {
        if (e.message() != kHolidayOnImmDay) throw CalculationError(e.message());
        throw CalculationError("the IMM date " + formatIsoDate(refusedImmDate(deal, holidays)) +
                               " is a holiday in " + std::string(calendarName) + " (" +
                               e.message() + ")");
    }
}

kelvarn::DealResult countDays(const kelvarn::KVDate& start, const kelvarn::KVDate& end,
                              kelvarn::Basis basis, kelvarn::Frequency frequency,
                              const kelvarn::HolidayCalendar& holidays) {
    try {
        return kelvarn::countDays(start, end, basis, frequency, holidays);
    } catch (const kelvarn::KVException& e) {
        throw CalculationError(e.message());
    }
}

}  // namespace kvdate
