// One deal calculated as the window and kvdate calculate it, against hand-worked deals.

#include "kelvarn/deal.h"

#include <gtest/gtest.h>

#include "tests/kelvarn/date_testing.h"

namespace {

using civil::Ymd;
using kelvarn::Basis;
using kelvarn::Convention;
using kelvarn::Frequency;
using kelvarn::Tenor;

struct DealCase {
    const char* what;
    Ymd start;
    Tenor tenor;
    Convention convention;
    Basis basis;
    Frequency frequency;
    std::vector<Ymd> holidays;
    Ymd end;
    std::int64_t days;
    double years;
};

TEST(CalculateDeal, HandWorkedDeals) {
    // clang-format off
    const DealCase cases[] = {
        // 30 September 2023 is a Saturday: Modified Following stays in September (29th, 91
        // days); Following rolls out to Monday 2 October (94 days).
        {"3M MF at a month end", {2023, 6, 30}, Tenor::ThreeMonths, Convention::ModFollowing,
         Basis::Actual360, Frequency::Annual, {}, {2023, 9, 29}, 91, 91 / 360.0},
        {"3M F at a month end", {2023, 6, 30}, Tenor::ThreeMonths, Convention::Following,
         Basis::Actual365, Frequency::Annual, {}, {2023, 10, 2}, 94, 94 / 365.0},
        // Easter Monday 2024 (1 April) is a holiday: 1W from Monday 25 March ends Tuesday 2
        // April.
        {"1W over a holiday", {2024, 3, 25}, Tenor::OneWeek, Convention::ModFollowing,
         Basis::Actual365, Frequency::Annual, {{2024, 4, 1}}, {2024, 4, 2}, 8, 8 / 365.0},
        // 30/360 from 31 January: the start counts as the 30th; 29 February 2024 is a Thursday.
        {"1M 30/360 into February", {2024, 1, 31}, Tenor::OneMonth, Convention::ModFollowing,
         Basis::Thirty360, Frequency::Annual, {}, {2024, 2, 29}, 29, 29 / 360.0},
        // The period basis gives one coupon period, whatever the dates.
        {"1Y semi-annual period", {2023, 6, 30}, Tenor::OneYear, Convention::Preceding,
         Basis::ActualActual, Frequency::SemiAnnual, {}, {2024, 6, 28}, 364, 0.5},
        // IMM rolls back to the third Wednesday of June 2023, the 21st: before the start.
        // BUS/252 counts the calendar in force: 29 March and 1 April 2024 are London holidays.
        {"1W BUS/252 over Easter", {2024, 3, 25}, Tenor::OneWeek, Convention::ModFollowing,
         Basis::Business252, Frequency::Annual, {{2024, 3, 29}, {2024, 4, 1}}, {2024, 4, 2}, 4,
         4 / 252.0},
        {"1D IMM before the start", {2023, 6, 30}, Tenor::OneDay, Convention::Imm,
         Basis::Actual365, Frequency::Annual, {}, {2023, 6, 21}, -9, -9 / 365.0},
    };
    // clang-format on
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.what);
        const kelvarn::KVDate start = dateOf(c.start);
        const kelvarn::DealResult result =
            kelvarn::calculateDeal({.start = start,
                                    .period = kelvarn::Period::of(c.tenor),
                                    .convention = c.convention,
                                    .basis = c.basis,
                                    .frequency = c.frequency},
                                   holidaysOn(c.holidays));
        EXPECT_EQ(ymdOf(result.end), c.end);
        EXPECT_EQ(result.days, c.days);
        EXPECT_EQ(result.years, c.years);
    }
}

TEST(CalculateDeal, TheLibrarysRefusalsPassThrough) {
    const kelvarn::KVDate start = dateOf({2023, 6, 30});
    EXPECT_EQ(thrownText([&] {
                  kelvarn::calculateDeal({.start = start, .convention = Convention::Imm},
                                         holidaysOn({{2023, 6, 21}}));
              }),
              "Holiday defined on ImmDay");
    EXPECT_EQ(thrownText([&] {
                  kelvarn::calculateDeal({.start = start, .basis = static_cast<Basis>(17)}, {});
              }),
              "Unknown day count");
}

// The holidays between two dates come from the bitmap and from the short list outside the
// years 1 to 9999 alike, ascending and each once (an entry before the year 1 is before any date).
TEST(HolidaysBetween, EveryEntryInTheRangeOnce) {
    kelvarn::HolidayCalendar calendar;
    const std::int32_t entries[] = {-800000, 11545,   11546,   11545,  11550,
                                    11700,   2933484, 2933485, 5000000};
    for (const std::int32_t serial : entries) calendar.addHoliday(serial);
    const auto at = [](std::int32_t serial) {
        kelvarn::KVDate d = dateOf({2000, 1, 1});
        return d.addDays(serial - d.serial);
    };
    using Serials = std::vector<std::int32_t>;
    EXPECT_EQ(calendar.holidaysBetween(at(-718574), at(6000000)),
              (Serials{11545, 11546, 11550, 11700, 2933484, 2933485, 5000000}));
    EXPECT_EQ(calendar.holidaysBetween(at(11546), at(11700)), (Serials{11546, 11550, 11700}));
    EXPECT_EQ(calendar.holidaysBetween(at(11547), at(11549)), Serials{});
    EXPECT_EQ(calendar.holidaysBetween(at(11700), at(11546)), Serials{});
    EXPECT_EQ(calendar.holidaysBetween(at(2933484), at(5000000)),
              (Serials{2933484, 2933485, 5000000}));
    EXPECT_EQ(kelvarn::HolidayCalendar().holidaysBetween(at(0), at(100)), Serials{});
}

}  // namespace
