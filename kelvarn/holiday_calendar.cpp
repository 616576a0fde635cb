#include "kelvarn/holiday_calendar.h"

#include <algorithm>

#include "kelvarn/kv_date.h"

namespace kelvarn {

void HolidayCalendar::addHoliday(std::int32_t serial) {
    serials.push_back(serial);
}

bool HolidayCalendar::isHoliday(const KVDate& date) const {
    return std::find(serials.begin(), serials.end(), date.serial) != serials.end();
}

}  // namespace kelvarn
