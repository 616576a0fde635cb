#include "kelvarn/centres/japan_equinoxes.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace kelvarn::centres {

namespace {

constexpr std::int32_t kFirstPublished = 1970;
using PublishedDays = std::array<std::int8_t, 58>;

// Published equinox days (National Astronomical Observatory of Japan, "Reki Yoko", and the
// Cabinet Office's list of national holidays), ten years a row from 1970.
// clang-format off
constexpr PublishedDays kPublishedVernal = {
    21, 21, 20, 21, 21, 21, 20, 21, 21, 21,  // 1970
    20, 21, 21, 21, 20, 21, 21, 21, 20, 21,  // 1980
    21, 21, 20, 20, 21, 21, 20, 20, 21, 21,  // 1990
    20, 20, 21, 21, 20, 20, 21, 21, 20, 20,  // 2000
    21, 21, 20, 20, 21, 21, 20, 20, 21, 21,  // 2010
    20, 20, 21, 21, 20, 20, 20, 21,          // 2020
};
constexpr PublishedDays kPublishedAutumnal = {
    23, 24, 23, 23, 23, 24, 23, 23, 23, 24,  // 1970
    23, 23, 23, 23, 23, 23, 23, 23, 23, 23,  // 1980
    23, 23, 23, 23, 23, 23, 23, 23, 23, 23,  // 1990
    23, 23, 23, 23, 23, 23, 23, 23, 23, 23,  // 2000
    23, 23, 22, 23, 23, 23, 22, 23, 23, 23,  // 2010
    22, 23, 23, 23, 22, 23, 23, 23,          // 2020
};
// clang-format on

// The approximation: the equinox moves 0.242194 days later each year (the tropical year's
// excess over 365 days) and one day earlier with each leap day. The constants are those
// fitted to computed equinoxes for 1980-2099 and for 2100-2150; beyond 2150 the second fit
// is kept and each later century year that is not a leap year (2200, 2300, 2500, ...) is
// counted back in, as the calendar's own correction. Only an estimate that far out.
std::int32_t approximateDay(std::int32_t year, double constantTo2099, double constantFrom2100) {
    const std::int32_t n = year - 1980;
    const std::int32_t skippedLeapDays = year < 2200 ? 0 : (year / 100 - 21) - (year / 400 - 5);
    const double day =
        (year < 2100 ? constantTo2099 : constantFrom2100) + 0.242194 * n - n / 4 + skippedLeapDays;
    return static_cast<std::int32_t>(day);
}

std::int32_t published(const PublishedDays& table, std::int32_t year) {
    return table[static_cast<std::size_t>(year - kFirstPublished)];
}

bool isPublished(std::int32_t year) {
    return year >= kFirstPublished &&
           year < kFirstPublished + static_cast<std::int32_t>(std::tuple_size_v<PublishedDays>);
}

}  // namespace

std::int32_t vernalEquinoxDay(std::int32_t year) {
    return isPublished(year) ? published(kPublishedVernal, year)
                             : approximateDay(year, 20.8431, 21.8510);
}

std::int32_t autumnalEquinoxDay(std::int32_t year) {
    return isPublished(year) ? published(kPublishedAutumnal, year)
                             : approximateDay(year, 23.2488, 24.2488);
}

}  // namespace kelvarn::centres
