#include "kelvarn/tenor.h"

#include <array>

#include "kelvarn/date_convention.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/term_names.h"

namespace kelvarn {

namespace {

constexpr const char* kUnknownTenor = "Unknown tenor";
constexpr const char* kUnknownTenorForAdd = "Unknown tenor passed to addTenor";

enum class Unit { Days, Months, Years };

struct TenorRow {
    const char* name;
    Unit unit;
    std::int32_t amount;
};

// In code order. Twelve months ("F4", "FRA12") and one year ("1Y") land on the same date,
// since month and year steps both keep the day of the month or take the month's last day.
constexpr std::array<TenorRow, kTenorCount> kTenors = {{
    {"1D", Unit::Days, 1},       {"1W", Unit::Days, 7},       {"1M", Unit::Months, 1},
    {"3M", Unit::Months, 3},     {"6M", Unit::Months, 6},     {"9M", Unit::Months, 9},
    {"1Y", Unit::Years, 1},      {"2Y", Unit::Years, 2},      {"3Y", Unit::Years, 3},
    {"4Y", Unit::Years, 4},      {"5Y", Unit::Years, 5},      {"7Y", Unit::Years, 7},
    {"10Y", Unit::Years, 10},    {"15Y", Unit::Years, 15},    {"20Y", Unit::Years, 20},
    {"30Y", Unit::Years, 30},    {"F1", Unit::Months, 3},     {"F2", Unit::Months, 6},
    {"F3", Unit::Months, 9},     {"F4", Unit::Months, 12},    {"F5", Unit::Months, 15},
    {"F6", Unit::Months, 18},    {"F7", Unit::Months, 21},    {"F8", Unit::Months, 24},
    {"F9", Unit::Months, 27},    {"F10", Unit::Months, 30},   {"F11", Unit::Months, 33},
    {"F12", Unit::Months, 36},   {"FRA1", Unit::Months, 1},   {"FRA2", Unit::Months, 2},
    {"FRA3", Unit::Months, 3},   {"FRA4", Unit::Months, 4},   {"FRA5", Unit::Months, 5},
    {"FRA6", Unit::Months, 6},   {"FRA7", Unit::Months, 7},   {"FRA8", Unit::Months, 8},
    {"FRA9", Unit::Months, 9},   {"FRA10", Unit::Months, 10}, {"FRA11", Unit::Months, 11},
    {"FRA12", Unit::Months, 12},
}};

// The row of a code, or null for a byte value that is no tenor.
const TenorRow* rowOf(Tenor tenor) {
    const auto code = static_cast<std::uint8_t>(tenor);
    return code < kTenors.size() ? &kTenors[code] : nullptr;
}

}  // namespace

const char* tenorName(Tenor tenor) {
    const TenorRow* row = rowOf(tenor);
    if (row == nullptr) throw KVException(kUnknownTenor);
    return row->name;
}

// The convention sees only the date the tenor reached; nothing before it is adjusted.
KVDate& addTenor(KVDate& date, const DateConvention& convention, Tenor tenor,
                 const HolidayCalendar& holidays) {
    const TenorRow* row = rowOf(tenor);
    if (row == nullptr) throw KVException(kUnknownTenorForAdd);
    switch (row->unit) {
        case Unit::Days:
            date.addDays(row->amount);
            break;
        case Unit::Months:
            date.addMonths(row->amount);
            break;
        case Unit::Years:
            date.addYears(row->amount);
            break;
    }
    convention.adjust(date, holidays);
    return date;
}

// A tenor's code and text are both its market name; the window lists the sixteen money-market
// and swap tenors, 1D to 30Y.
template <>
std::span<const TermName<Tenor>> termNames<Tenor>() {
    static const std::array<TermName<Tenor>, kTenorCount> kNames = [] {
        std::array<TermName<Tenor>, kTenorCount> names{};
        for (std::size_t code = 0; code < kTenors.size(); ++code) {
            const auto tenor = static_cast<Tenor>(code);
            names[code] = {tenor, kTenors[code].name, kTenors[code].name,
                           tenor <= Tenor::ThirtyYears};
        }
        return names;
    }();
    return kNames;
}

}  // namespace kelvarn
