#include "kelvarn/holiday_calendar.h"

#include <algorithm>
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

// The bitmap never reaches beyond the whole words around 1 January of the year 1 and
// 31 December 9999; every entry in them goes into the bitmap, every other one into the list.
constexpr std::int64_t kFirstBitmapSerial = floorToWord(-718574);
constexpr std::int64_t kEndBitmapSerial = floorToWord(2933484) + kWordBits;

}  // namespace

void HolidayCalendar::addHoliday(std::int32_t serial) {
    auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(serial) - firstSerial);
    if (offset >= words.size() * kOffsetsPerWord) {
        if (serial < kFirstBitmapSerial || serial >= kEndBitmapSerial) {
            const auto at = std::lower_bound(outsideSerials.begin(), outsideSerials.end(), serial);
            if (at == outsideSerials.end() || *at != serial) outsideSerials.insert(at, serial);
            return;
        }
        coverInBitmap(serial);
        offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(serial) - firstSerial);
    }
    words[offset / kOffsetsPerWord] |= Word{1} << (offset % kOffsetsPerWord);
}

bool HolidayCalendar::isHoliday(const KVDate& date) const {
    const auto offset =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(date.serial) - firstSerial);
    if (offset < words.size() * kOffsetsPerWord)
        return (words[offset / kOffsetsPerWord] >> (offset % kOffsetsPerWord)) & 1;
    return !outsideSerials.empty() &&
           std::binary_search(outsideSerials.begin(), outsideSerials.end(), date.serial);
}

// Widens the bitmap to hold the serial. Each widening at least doubles it, so that entries
// added one after another in date order cost amortised constant time.
void HolidayCalendar::coverInBitmap(std::int32_t serial) {
    const std::int64_t words64 = static_cast<std::int64_t>(words.size());
    const std::int64_t oldFirst = firstSerial;
    const std::int64_t oldEnd = oldFirst + words64 * kWordBits;
    std::int64_t first = floorToWord(serial);
    std::int64_t end = first + kWordBits;
    if (!words.empty()) {
        const std::int64_t grown = std::max<std::int64_t>(words64 * kWordBits, kWordBits * 8);
        first = serial < oldFirst ? std::max(kFirstBitmapSerial, std::min(first, oldFirst - grown))
                                  : oldFirst;
        end = serial >= oldEnd ? std::min(kEndBitmapSerial, std::max(end, oldEnd + grown)) : oldEnd;
    }
    std::vector<Word> widened(static_cast<std::size_t>((end - first) / kWordBits), 0);
    if (!words.empty())
        std::copy(words.begin(), words.end(),
                  widened.begin() + static_cast<std::ptrdiff_t>((oldFirst - first) / kWordBits));
    words.swap(widened);
    firstSerial = static_cast<std::int32_t>(first);
}

}  // namespace kelvarn
