// makeDateConvention, the conventions' adjust and addTenor with every byte value, on any date,
// with a random holiday calendar. The input is a start serial number (folded into the span), a
// convention byte, a tenor byte, and then holiday records: an offset of -128 to 127 days and a
// flags byte (low four bits: a run of 1 to 16 consecutive days; bit 4: counted from the start
// date instead of the date the tenor reaches). The results are checked against the calendar
// model: business days found by scanning day by day, IMM dates by counting Wednesdays.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/calendar_model.h"
#include "fuzz/date_properties.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr const char* kOutOfRange = "Date out of supported range";
constexpr const char* kInvalidChange = "Invalid date to change to";
constexpr const char* kHolidayOnImmDay = "Holiday defined on ImmDay";
constexpr const char* kUnknownConvention = "Unknown date convention";
constexpr const char* kUnknownTenor = "Unknown tenor";
constexpr const char* kUnknownTenorForAdd = "Unknown tenor passed to addTenor";
constexpr int kMaxHolidayRecords = 64;

enum Convention : std::uint8_t {
    kModFollowing,
    kFollowing,
    kPreceding,
    kImm,
    kNextImm,
    kConventionCount
};

enum class Unit { Days, Months, Years };
struct TenorStep {
    std::string name;
    Unit unit;
    std::int32_t amount;
};

// The forty tenors: sixteen market tenors, then "F1" to "F12" in quarters and "FRA1" to
// "FRA12" in months.
std::optional<TenorStep> tenorStep(std::uint8_t code) {
    struct Row {
        const char* name;
        Unit unit;
        std::int32_t amount;
    };
    static constexpr Row kMarket[] = {
        {"1D", Unit::Days, 1},    {"1W", Unit::Days, 7},    {"1M", Unit::Months, 1},
        {"3M", Unit::Months, 3},  {"6M", Unit::Months, 6},  {"9M", Unit::Months, 9},
        {"1Y", Unit::Years, 1},   {"2Y", Unit::Years, 2},   {"3Y", Unit::Years, 3},
        {"4Y", Unit::Years, 4},   {"5Y", Unit::Years, 5},   {"7Y", Unit::Years, 7},
        {"10Y", Unit::Years, 10}, {"15Y", Unit::Years, 15}, {"20Y", Unit::Years, 20},
        {"30Y", Unit::Years, 30},
    };
    constexpr int kMarketCount = sizeof kMarket / sizeof kMarket[0];
    constexpr int kStrips = 12;
    if (code < kMarketCount)
        return TenorStep{kMarket[code].name, kMarket[code].unit, kMarket[code].amount};
    const int strip = code - kMarketCount + 1;
    if (strip <= kStrips) return TenorStep{"F" + std::to_string(strip), Unit::Months, 3 * strip};
    const int fra = strip - kStrips;
    if (fra <= kStrips) return TenorStep{"FRA" + std::to_string(fra), Unit::Months, fra};
    return std::nullopt;
}

void moveBy(kelvarn::KVDate& date, const TenorStep& step) {
    switch (step.unit) {
        case Unit::Days:
            date.addDays(step.amount);
            break;
        case Unit::Months:
            date.addMonths(step.amount);
            break;
        case Unit::Years:
            date.addYears(step.amount);
            break;
    }
}

// Step 2 of addTenor on its own: a day step moves the serial number, a month or year step
// lands where model::monthStep says; a refused step leaves the date alone.
void checkMove(const kelvarn::KVDate& start, const TenorStep& step, const char* thrown,
               const kelvarn::KVDate& moved) {
    bool accepted = false;
    if (step.unit == Unit::Days) {
        const std::int64_t serial = std::int64_t{start.serial} + step.amount;
        accepted = serial <= props::kLastSerial;
        props::require(!accepted || moved.serial == serial, "day tenor moves the serial number");
    } else {
        const model::YearMonth target =
            step.unit == Unit::Months
                ? model::monthsAfter(start.year, start.month, step.amount)
                : model::monthsAfter(std::int64_t{start.year} + step.amount, start.month, 0);
        const std::optional<civil::Ymd> landing = model::monthStep(start.day, target);
        accepted = landing.has_value();
        props::require(!accepted || props::ymdOf(moved) == *landing,
                       "month or year tenor keeps the day or takes the month's last");
    }
    props::requireOutcome(thrown, accepted ? nullptr : kOutOfRange, "tenor step");
    props::require(accepted || props::sameDate(moved, start), "a refused step leaves the date");
    props::checkDate(moved);
}

// The third Wednesday of the month, found by counting its Wednesdays.
std::int32_t thirdWednesday(std::int32_t year, std::int32_t month) {
    int wednesdays = 0;
    for (std::int32_t day = 1;; ++day)
        if (civil::weekdayOf({year, month, day}) == model::kWednesday && ++wednesdays == 3)
            return day;
}

// What adjust must do. `known` is false where the model does not reach (an IMM date or a month
// below the Gregorian years); then only the texts and the date's consistency are checked.
struct Expected {
    bool known = false;
    const char* thrown = nullptr;
    std::optional<std::int64_t> serial;  // the date afterwards, where it is determined
};

Expected businessDay(std::optional<std::int64_t> found) {
    if (!found) return {true, kOutOfRange, std::nullopt};
    return {true, nullptr, found};
}

// The IMM date on or before the day (step -1) or on or after it (step +1), found by walking
// month by month.
Expected imm(std::int64_t serial, const model::Holidays& holidays, int step) {
    const civil::Ymd at = model::civilAt(serial);
    std::int32_t year = at.year;
    std::int32_t month = at.month;
    for (;;) {
        if (month % 3 == 0) {
            const std::int64_t immSerial =
                civil::serialOf({year, month, thirdWednesday(year, month)});
            if (step < 0 ? immSerial <= serial : immSerial >= serial) {
                if (!props::isGregorian(immSerial)) return {};
                if (holidays.contains(immSerial)) return {true, kHolidayOnImmDay, immSerial};
                return {true, nullptr, immSerial};
            }
        }
        month += step;
        if (month == 0 || month == 13) {
            month = step < 0 ? 12 : 1;
            year += step;
        }
    }
}

Expected adjustModel(std::uint8_t convention, std::int64_t serial,
                     const model::Holidays& holidays) {
    switch (convention) {
        case kFollowing:
            return businessDay(model::businessOnOrAfter(serial, holidays));
        case kPreceding:
            return businessDay(model::businessOnOrBefore(serial, holidays));
        default:
            break;
    }
    if (!props::isGregorian(serial)) return {};
    if (convention == kImm) return imm(serial, holidays, -1);
    if (convention == kNextImm) return imm(serial, holidays, +1);
    const std::optional<std::int64_t> next = model::businessOnOrAfter(serial, holidays);
    if (!next) return businessDay(next);
    // Only the month number is compared: December into January is a change of month too.
    if (model::civilAt(*next).month == model::civilAt(serial).month) return businessDay(next);
    return businessDay(model::businessOnOrBefore(*next - 1, holidays));
}

void requireExpected(const Expected& expected, const char* thrown, const kelvarn::KVDate& date,
                     const char* operation) {
    props::checkDate(date);
    if (!expected.known) {
        props::require(thrown == nullptr || props::sameText(thrown, kOutOfRange) ||
                           props::sameText(thrown, kInvalidChange) ||
                           props::sameText(thrown, kHolidayOnImmDay),
                       "a refusal of adjust where the model does not reach");
        return;
    }
    props::requireOutcome(thrown, expected.thrown, operation);
    if (expected.serial)
        props::require(date.serial == *expected.serial, "the date the model gives");
}

void checkTenorName(std::uint8_t code, const std::optional<TenorStep>& step) {
    const char* name = nullptr;
    const char* thrown = props::thrownBy([&] { name = kelvarn::tenorName(kelvarn::Tenor{code}); });
    props::requireOutcome(thrown, step ? nullptr : kUnknownTenor, "tenorName");
    if (step) props::require(step->name == name, "tenorName gives the tenor's market name");
}

// The convention object for the byte, or for the byte's low two bits when the factory refuses
// it, so that every input goes on to exercise a convention.
std::unique_ptr<kelvarn::DateConvention> conventionFor(std::uint8_t& code) {
    std::unique_ptr<kelvarn::DateConvention> convention;
    const char* thrown = props::thrownBy([&] { convention = kelvarn::makeDateConvention(code); });
    props::requireOutcome(thrown, code < kConventionCount ? nullptr : kUnknownConvention,
                          "makeDateConvention");
    if (convention) return convention;
    code %= kConventionCount;
    return kelvarn::makeDateConvention(code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const kelvarn::KVDate start = props::dateAt(in.int32());
    std::uint8_t conventionCode = in.byte();
    const std::uint8_t tenorCode = in.byte();
    const std::optional<TenorStep> step = tenorStep(tenorCode);
    checkTenorName(tenorCode, step);
    const std::unique_ptr<kelvarn::DateConvention> convention = conventionFor(conventionCode);

    kelvarn::KVDate moved = start;
    const char* moveThrown = nullptr;
    if (step) {
        moveThrown = props::thrownBy([&] { moveBy(moved, *step); });
        checkMove(start, *step, moveThrown, moved);
    }
    const kelvarn::KVDate& stepped = step && moveThrown == nullptr ? moved : start;

    kelvarn::HolidayCalendar holidays;
    model::Holidays modelHolidays;
    for (int i = 0; i < kMaxHolidayRecords && !in.atEnd(); ++i) {
        const std::int8_t offset = in.int8();
        const std::uint8_t flags = in.byte();
        const std::int32_t first = (flags & 0x10 ? start : stepped).serial + offset;
        for (int day = 0; day <= (flags & 0x0f); ++day) {
            holidays.addHoliday(first + day);
            modelHolidays.add(first + day);
        }
    }
    modelHolidays.seal();

    kelvarn::KVDate adjusted = start;
    const char* thrown = props::thrownBy([&] { convention->adjust(adjusted, holidays); });
    requireExpected(adjustModel(conventionCode, start.serial, modelHolidays), thrown, adjusted,
                    "adjust");

    kelvarn::KVDate end = start;
    thrown = props::thrownBy(
        [&] { kelvarn::addTenor(end, *convention, kelvarn::Tenor{tenorCode}, holidays); });
    if (!step || moveThrown != nullptr) {
        props::requireOutcome(thrown, step ? moveThrown : kUnknownTenorForAdd, "addTenor");
        props::require(props::sameDate(end, start), "a refused tenor leaves the date alone");
        return 0;
    }
    requireExpected(adjustModel(conventionCode, stepped.serial, modelHolidays), thrown, end,
                    "addTenor");
    return 0;
}
