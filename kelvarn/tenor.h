#pragma once

#include <cstdint>

namespace kelvarn {

class DateConvention;
class HolidayCalendar;
class KVDate;

// The forty tenors, one byte each. Every byte value is a valid Tenor object; codes 40 to 255
// are refused by the operations below.
enum class Tenor : std::uint8_t {
    // Money-market and swap tenors: days, months and years.
    OneDay,
    OneWeek,
    OneMonth,
    ThreeMonths,
    SixMonths,
    NineMonths,
    OneYear,
    TwoYears,
    ThreeYears,
    FourYears,
    FiveYears,
    SevenYears,
    TenYears,
    FifteenYears,
    TwentyYears,
    ThirtyYears,
    // Futures strips "F1" to "F12": whole quarters, 3 to 36 months.
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // Forward-rate agreement periods "FRA1" to "FRA12": single months, 1 to 12.
    Fra1,
    Fra2,
    Fra3,
    Fra4,
    Fra5,
    Fra6,
    Fra7,
    Fra8,
    Fra9,
    Fra10,
    Fra11,
    Fra12,
};

inline constexpr int kTenorCount = 40;

// The market name of the tenor: "1D", "3M", "F4", "FRA12" ... A code outside 0 to 39 throws
// "Unknown tenor".
const char* tenorName(Tenor tenor);

// Moves the date on by the tenor (days, months or years; month ends as in addMonths) and then
// applies the convention exactly once. A code outside 0 to 39 throws "Unknown tenor passed to
// addTenor" and leaves the date as it was; an error of the convention passes through.
KVDate& addTenor(KVDate& date, const DateConvention& convention, Tenor tenor,
                 const HolidayCalendar& holidays);

}  // namespace kelvarn
