#pragma once

#include <cstdint>
#include <vector>

namespace kelvarn {

class KVDate;

// The days that, besides Saturdays and Sundays, are not business days, as serial day numbers.
// Entries need no order and may repeat; membership scans them all. Entries that fall on a
// weekend have no effect, since the weekend is skipped before any holiday test.
class HolidayCalendar {
public:
    void addHoliday(std::int32_t serial);
    bool isHoliday(const KVDate& date) const;

private:
    std::vector<std::int32_t> serials;
};

}  // namespace kelvarn
