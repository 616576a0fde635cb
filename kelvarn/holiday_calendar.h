#pragma once

#include <cstdint>
#include <vector>

namespace kelvarn {

class KVDate;

// The days that, besides Saturdays and Sundays, are not business days, as serial day numbers.
// Entries need no order and may repeat. Entries that fall on a weekend have no effect, since
// the weekend is skipped before any holiday test.
//
// Membership is one bit test, so that a calendar of thousands of holidays steps as fast as an
// empty one: the days of the years 1 to 9999 are bits of one bitmap, which grows to cover the
// entries made so far (at most some 450 KB, one bit per day). The rare entry outside those
// years is kept in a short sorted list instead.
class HolidayCalendar {
public:
    void addHoliday(std::int32_t serial);
    bool isHoliday(const KVDate& date) const;

    // The entries from `first` to `last` inclusive, weekend ones included, ascending and each
    // once: serial day numbers.
    std::vector<std::int32_t> holidaysBetween(const KVDate& first, const KVDate& last) const;

private:
    using Word = std::uint64_t;

    void coverInBitmap(std::int32_t serial);

    std::int32_t firstSerial_ = 0;  // the day of bit 0 of words_[0]
    std::vector<Word> words_;
    std::vector<std::int32_t> outsideSerials_;  // sorted, no repeats
};

}  // namespace kelvarn
