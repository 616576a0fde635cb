#include "kelvarn/holiday_calendar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>

#include "kelvarn/civil_days.h"
#include "kelvarn/kv_date.h"

namespace kelvarn {

namespace {

constexpr std::int64_t kWordBits = 64;
// Offsets into the bitmap are unsigned, so that one comparison refuses both sides of it.
constexpr auto kOffsetsPerWord = static_cast<std::uint64_t>(kWordBits);

constexpr std::int64_t floorToWord(std::int64_t serial) {
    return serial - (((serial % kWordBits) + kWordBits) % kWordBits);
}

// The bitmap never reaches beyond the whole words_ around 1 January of the year 1 and
// 31 December 9999; every entry in them goes into the bitmap, every other one into the list.
constexpr std::int64_t kFirstBitmapSerial = floorToWord(-718574);
constexpr std::int64_t kEndBitmapSerial = floorToWord(2933484) + kWordBits;

// For each weekday of a word's first day (Weekday's numbering), the bits of the word's days
// that fall on Monday to Friday.
constexpr std::array<std::uint64_t, 7> kWeekdayBits = [] {
    std::array<std::uint64_t, 7> masks{};
    for (std::int32_t first = 0; first < 7; ++first)
        for (std::int32_t bit = 0; bit < kWordBits; ++bit)
            if (!isWeekend(static_cast<Weekday>((first + bit) % 7)))
                masks[static_cast<std::size_t>(first)] |= std::uint64_t{1} << bit;
    return masks;
}();

// The days of [from, to) on Monday to Friday, for from <= to.
std::int64_t weekdaysFrom(std::int64_t from, std::int64_t to) {
    std::int64_t count = (to - from) / 7 * 5;
    for (std::int64_t day = from + (to - from) / 7 * 7; day < to; ++day)
        count += isWeekend(static_cast<std::int32_t>(day)) ? 0 : 1;
    return count;
}

std::uint64_t bitsBelow(std::int64_t n) {
    return n == 0 ? 0 : ~std::uint64_t{0} >> (kWordBits - n);
}

}  // namespace

HolidayCalendar::HolidayCalendar(const HolidayCalendar& other)
    : firstSerial_(other.firstSerial_),
      words_(other.words_),
      outsideSerials_(other.outsideSerials_) {}

HolidayCalendar::HolidayCalendar(HolidayCalendar&& other) noexcept
    : firstSerial_(other.firstSerial_),
      words_(std::move(other.words_)),
      outsideSerials_(std::move(other.outsideSerials_)),
      weekdayPrefix_(other.weekdayPrefix_.exchange(nullptr)) {
    other.firstSerial_ = 0;
}

HolidayCalendar& HolidayCalendar::operator=(HolidayCalendar other) noexcept {
    std::swap(firstSerial_, other.firstSerial_);
    words_.swap(other.words_);
    outsideSerials_.swap(other.outsideSerials_);
    other.weekdayPrefix_.store(weekdayPrefix_.exchange(other.weekdayPrefix_.load()));
    return *this;
}

HolidayCalendar::~HolidayCalendar() {
    forgetWeekdayPrefix();
}

void HolidayCalendar::addHoliday(std::int32_t serial) {
    forgetWeekdayPrefix();
    auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(serial) - firstSerial_);
    if (offset >= words_.size() * kOffsetsPerWord) {
        if (serial < kFirstBitmapSerial || serial >= kEndBitmapSerial) {
            const auto at =
                std::lower_bound(outsideSerials_.begin(), outsideSerials_.end(), serial);
            if (at == outsideSerials_.end() || *at != serial) outsideSerials_.insert(at, serial);
            return;
        }
        coverInBitmap(serial);
        offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(serial) - firstSerial_);
    }
    words_[offset / kOffsetsPerWord] |= Word{1} << (offset % kOffsetsPerWord);
}

void HolidayCalendar::removeHoliday(std::int32_t serial) {
    forgetWeekdayPrefix();
    const auto offset =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(serial) - firstSerial_);
    if (offset < words_.size() * kOffsetsPerWord) {
        words_[offset / kOffsetsPerWord] &= ~(Word{1} << (offset % kOffsetsPerWord));
        return;
    }
    const auto at = std::lower_bound(outsideSerials_.begin(), outsideSerials_.end(), serial);
    if (at != outsideSerials_.end() && *at == serial) outsideSerials_.erase(at);
}

bool HolidayCalendar::isHoliday(const KVDate& date) const {
    const auto offset =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(date.serial) - firstSerial_);
    if (offset < words_.size() * kOffsetsPerWord)
        return (words_[offset / kOffsetsPerWord] >> (offset % kOffsetsPerWord)) & 1;
    return !outsideSerials_.empty() &&
           std::binary_search(outsideSerials_.begin(), outsideSerials_.end(), date.serial);
}

std::vector<std::int32_t> HolidayCalendar::holidaysBetween(const KVDate& first,
                                                           const KVDate& last) const {
    std::vector<std::int32_t> found;
    const auto outside = [&](bool below) {
        for (const std::int32_t serial : outsideSerials_) {
            if (serial >= first.serial && serial <= last.serial && (serial < firstSerial_) == below)
                found.push_back(serial);
        }
    };
    outside(true);
    // Only the words that overlap [first, last] are read, a set bit at a time.
    const std::int64_t end = static_cast<std::int64_t>(firstSerial_) +
                             static_cast<std::int64_t>(words_.size()) * kWordBits;
    const std::int64_t from = std::max<std::int64_t>(first.serial, firstSerial_);
    const std::int64_t to = std::min<std::int64_t>(last.serial, end - 1);
    for (std::int64_t word = (from - firstSerial_) / kWordBits;
         from <= to && word <= (to - firstSerial_) / kWordBits; ++word) {
        Word bits = words_[static_cast<std::size_t>(word)];
        while (bits != 0) {
            const std::int64_t serial = firstSerial_ + word * kWordBits + std::countr_zero(bits);
            bits &= bits - 1;
            if (serial >= from && serial <= to) found.push_back(static_cast<std::int32_t>(serial));
        }
    }
    outside(false);
    return found;
}

std::int64_t HolidayCalendar::businessDaysBetween(const KVDate& from, const KVDate& to) const {
    if (to.serial < from.serial) return -businessDaysBetween(to, from);
    return weekdaysFrom(from.serial, to.serial) - holidayWeekdaysFrom(from.serial, to.serial);
}

// The entries on Monday to Friday in [from, to): the whole words between the ends from the
// prefix sums, the two partial words by their bits, and the list outside the bitmap.
std::int64_t HolidayCalendar::holidayWeekdaysFrom(std::int64_t from, std::int64_t to) const {
    std::int64_t count = 0;
    for (auto at = std::lower_bound(outsideSerials_.begin(), outsideSerials_.end(), from);
         at != outsideSerials_.end() && *at < to; ++at)
        count += isWeekend(*at) ? 0 : 1;
    const std::int64_t begin = std::max<std::int64_t>(from - firstSerial_, 0);
    const std::int64_t end = std::min<std::int64_t>(
        to - firstSerial_, static_cast<std::int64_t>(words_.size()) * kWordBits);
    if (begin >= end) return count;
    const WeekdayPrefix& prefix = weekdayPrefix();
    // Bits of the word at `offset` below it, on Monday to Friday.
    const auto weekdayBitsBelow = [&](std::int64_t offset) -> std::int64_t {
        const auto word = static_cast<std::size_t>(offset / kWordBits);
        if (word >= words_.size()) return 0;
        const auto firstDay =
            static_cast<std::int32_t>(firstSerial_ + offset / kWordBits * kWordBits);
        return std::popcount(words_[word] & bitsBelow(offset % kWordBits) &
                             kWeekdayBits[static_cast<std::size_t>(weekdayOf(firstDay))]);
    };
    return count + prefix[static_cast<std::size_t>(end / kWordBits)] + weekdayBitsBelow(end) -
           prefix[static_cast<std::size_t>(begin / kWordBits)] - weekdayBitsBelow(begin);
}

// Threads that find no prefix each make one; the first to store it wins and the others drop
// theirs, so every reader sees a whole prefix and none is lost.
const HolidayCalendar::WeekdayPrefix& HolidayCalendar::weekdayPrefix() const {
    if (const WeekdayPrefix* made = weekdayPrefix_.load(std::memory_order_acquire)) return *made;
    auto prefix = std::make_unique<WeekdayPrefix>(words_.size() + 1, 0);
    for (std::size_t word = 0; word < words_.size(); ++word) {
        const auto firstDay =
            static_cast<std::int32_t>(firstSerial_ + static_cast<std::int64_t>(word) * kWordBits);
        (*prefix)[word + 1] =
            (*prefix)[word] +
            static_cast<std::uint32_t>(std::popcount(
                words_[word] & kWeekdayBits[static_cast<std::size_t>(weekdayOf(firstDay))]));
    }
    const WeekdayPrefix* expected = nullptr;
    if (weekdayPrefix_.compare_exchange_strong(expected, prefix.get(), std::memory_order_acq_rel))
        return *prefix.release();
    return *expected;
}

void HolidayCalendar::forgetWeekdayPrefix() noexcept {
    delete weekdayPrefix_.exchange(nullptr);
}

// Widens the bitmap to hold the serial. Each widening at least doubles it, so that entries
// added one after another in date order cost amortised constant time.
void HolidayCalendar::coverInBitmap(std::int32_t serial) {
    const std::int64_t words64 = static_cast<std::int64_t>(words_.size());
    const std::int64_t oldFirst = firstSerial_;
    const std::int64_t oldEnd = oldFirst + words64 * kWordBits;
    std::int64_t first = floorToWord(serial);
    std::int64_t end = first + kWordBits;
    if (!words_.empty()) {
        const std::int64_t grown = std::max<std::int64_t>(words64 * kWordBits, kWordBits * 8);
        first = serial < oldFirst ? std::max(kFirstBitmapSerial, std::min(first, oldFirst - grown))
                                  : oldFirst;
        end = serial >= oldEnd ? std::min(kEndBitmapSerial, std::max(end, oldEnd + grown)) : oldEnd;
    }
    std::vector<Word> widened(static_cast<std::size_t>((end - first) / kWordBits), 0);
    if (!words_.empty())
        std::copy(words_.begin(), words_.end(),
                  widened.begin() + static_cast<std::ptrdiff_t>((oldFirst - first) / kWordBits));
    words_.swap(widened);
    firstSerial_ = static_cast<std::int32_t>(first);
}

}  // namespace kelvarn
