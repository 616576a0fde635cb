#pragma once

#include <atomic>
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
    HolidayCalendar() = default;
    HolidayCalendar(const HolidayCalendar& other);
    HolidayCalendar(HolidayCalendar&& other) noexcept;
    HolidayCalendar& operator=(HolidayCalendar other) noexcept;
    ~HolidayCalendar();

    void addHoliday(std::int32_t serial);
    // Makes the day no entry, whether it was one or not: a day a desk works though a centre
    // rests. The bitmap keeps its size, so a test of membership costs what it did.
    void removeHoliday(std::int32_t serial);
    bool isHoliday(const KVDate& date) const;

    // The entries from `first` to `last` inclusive, weekend ones included, ascending and each
    // once: serial day numbers.
    std::vector<std::int32_t> holidaysBetween(const KVDate& first, const KVDate& last) const;

    // The business days from `from` (included) to `to` (excluded): the days that are neither
    // a Saturday, a Sunday nor an entry; negative, counted the same way from `to` to `from`,
    // when `to` comes first. It reads whole words of the bitmap, never a day at a time: the
    // first count after a change sums each word's weekday holidays once, and every count after
    // that costs the same for thirty years as for a week. Counts may run on several threads at
    // once, as every const operation may.
    std::int64_t businessDaysBetween(const KVDate& from, const KVDate& to) const;

private:
    using Word = std::uint64_t;
    // prefix[k]: the entries on Monday to Friday in words_[0] to words_[k - 1].
    using WeekdayPrefix = std::vector<std::uint32_t>;

    void coverInBitmap(std::int32_t serial);
    std::int64_t holidayWeekdaysFrom(std::int64_t from, std::int64_t to) const;
    const WeekdayPrefix& weekdayPrefix() const;
    void forgetWeekdayPrefix() noexcept;

    std::int32_t firstSerial_ = 0;  // the day of bit 0 of words_[0]
    std::vector<Word> words_;
    std::vector<std::int32_t> outsideSerials_;  // sorted, no repeats
    // Made by the first count of business days after a change, dropped by the next change.
    mutable std::atomic<const WeekdayPrefix*> weekdayPrefix_{nullptr};
};

}  // namespace kelvarn
