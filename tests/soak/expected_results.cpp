#include "tests/soak/expected_results.h"

#include <array>
#include <cstdio>
#include <tuple>

#include "kelvarn/kelvarn.h"

namespace {

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

std::string printed(const char* format, auto... values) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

}  // namespace

std::optional<Results> expectedResults(civil::Ymd start, const Codes& codes) {
    const kelvarn::KVDate startDate(start.day, start.month, start.year);
    kelvarn::KVDate end = startDate;
    kelvarn::addTenor(end, *kelvarn::makeDateConvention(codes.convention),
                      static_cast<kelvarn::Tenor>(codes.tenor), kelvarn::HolidayCalendar{});
    if (std::tuple(end.year, end.month, end.day) > std::tuple(9999, 12, 31)) return std::nullopt;

    const auto basis = kelvarn::makeDayCount(codes.dayCount, 0);
    const double days = static_cast<double>(basis->days(startDate, end));
    const double years = static_cast<double>(basis->yearFraction(startDate, end));
    // Day counts are whole numbers; year fractions stay below 31, so no thousands separator.
    return Results{printed("%02d %s %04d", end.day, kMonthNames[end.month - 1], end.year),
                   printed("%.0f", days), printed("%.6f", years)};
}
