#include "kelvarn/holiday_calendar.h"

#include <algorithm>
#include <bit>
#include <cstddef>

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

}  // namespace

void HolidayCalendar::addHoliday(std::int32_t serial) {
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
