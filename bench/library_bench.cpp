// Timings of the date library's operations, each over a spread of dates so that no single
// lucky date is measured, and the floors they are held against: the standard library's
// <chrono> calendar conversions on the same dates. The run ends with the targets, each a ratio
// to a floor measured in the same run. BM_Recalculation is one whole recalculation of the
// calculator window, which is what a user waits for.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/floor_ratio_reporter.h"
#include "kelvarn/kelvarn.h"

namespace {

using kelvarn::HolidayCalendar;
using kelvarn::KVDate;
using kelvarn::Period;
using kelvarn::Tenor;

constexpr std::size_t kDateCount = 1024;  // a power of two, so the index wraps with a mask

// Days eleven apart from 3 January 2000 over some thirty years, so that every weekday, month
// ends and leap days all come up; visited in a scattered order (389 is odd, so i * 389 meets
// every index once), so that no branch learns the sequence. Any index wraps around. Each
// benchmark takes the samples once before its loop, so that the loop holds only what is timed.
class SampleDates {
public:
    SampleDates() {
        for (std::size_t i = 0; i < kDateCount; ++i) {
            KVDate d(3, 1, 2000);
            d.addDays(static_cast<std::int32_t>(11 * (i * 389 % kDateCount)));
            dates.push_back(d);
        }
        for (std::size_t i = 0; i < kDateCount; ++i)
            steps.push_back((*this)[i + 1].serial - (*this)[i].serial);
    }

    const KVDate& operator[](std::size_t i) const { return dates[i & (kDateCount - 1)]; }
    // The day count that walks from date i to date i + 1.
    std::int32_t stepAfter(std::size_t i) const { return steps[i & (kDateCount - 1)]; }

private:
    std::vector<KVDate> dates;
    std::vector<std::int32_t> steps;
};

const SampleDates& sampleDates() {
    static const SampleDates samples;
    return samples;
}

// Floor: <chrono>'s day count since 1970 to year, month and day, on the same steps.
void BM_ChronoSerialToFields(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    using namespace std::chrono;
    const KVDate& first = dates[0];
    sys_days point{year{first.year} / first.month / first.day};
    std::size_t i = 0;
    for (auto _ : state) {
        point += days{dates.stepAfter(i++)};
        const year_month_day fields{point};
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_ChronoSerialToFields);

// Floor: <chrono>'s year, month and day to the day count, on the same dates.
void BM_ChronoFieldsToSerial(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    using namespace std::chrono;
    std::size_t i = 0;
    for (auto _ : state) {
        const KVDate& d = dates[i++];
        const sys_days point{year{d.year} / month(static_cast<unsigned>(d.month)) /
                             day(static_cast<unsigned>(d.day))};
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(BM_ChronoFieldsToSerial);

void BM_SerialToFields(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    KVDate date = dates[0];
    std::size_t i = 0;
    for (auto _ : state) {
        date.addDays(dates.stepAfter(i++));
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_SerialToFields);

void BM_FieldsToSerial(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    KVDate date(1, 1, 2000);
    std::size_t i = 0;
    for (auto _ : state) {
        const KVDate& d = dates[i++];
        date.changeTo(d.day, d.month, d.year);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_FieldsToSerial);

void BM_Constructor(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    std::size_t i = 0;
    for (auto _ : state) {
        const KVDate& d = dates[i++];
        KVDate date(d.day, d.month, d.year);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_Constructor);

void BM_AddMonths(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    std::size_t i = 0;
    for (auto _ : state) {
        KVDate date = dates[i++];
        date.addMonths(3);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AddMonths);

// Argument: the convention code (0 ModFollowing, 1 Following, 2 Preceding, 3 Imm).
void BM_AddTenor(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    const auto convention = kelvarn::makeDateConvention(static_cast<std::uint8_t>(state.range(0)));
    const HolidayCalendar none;
    std::size_t i = 0;
    for (auto _ : state) {
        KVDate date = dates[i++];
        kelvarn::addTenor(date, *convention, Tenor::ThreeMonths, none);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AddTenor)->DenseRange(0, 3);

// `count` holidays spread evenly over the sampled years and the three months after them, one
// every so many days from Monday 3 January 2000; those that fall on a weekend are kept too.
HolidayCalendar spreadHolidays(std::int32_t count) {
    HolidayCalendar calendar;
    const KVDate first(3, 1, 2000);
    const std::int32_t span = 11 * static_cast<std::int32_t>(kDateCount) + 92;
    for (std::int32_t k = 0; k < count; ++k) calendar.addHoliday(first.serial + k * span / count);
    return calendar;
}

// "3M" under Modified Following. Argument: the number of holidays in the calendar.
void BM_ModFollowingHolidays(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    const auto convention = kelvarn::makeDateConvention(0);
    const HolidayCalendar holidays = spreadHolidays(static_cast<std::int32_t>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        KVDate date = dates[i++];
        kelvarn::addTenor(date, *convention, Tenor::ThreeMonths, holidays);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_ModFollowingHolidays)->Arg(0)->Arg(50);

// Argument: the day-count code (0 ActualActual ... 16 ThirtyEIsda; BUS/252 with weekends only),
// over three-month periods.
void BM_DaysAndYearFraction(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    const auto basis = kelvarn::makeDayCount(static_cast<std::uint8_t>(state.range(0)), 0);
    std::vector<KVDate> ends;
    for (std::size_t i = 0; i < kDateCount; ++i) ends.push_back(KVDate(dates[i]).addMonths(3));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kDateCount - 1);
        benchmark::DoNotOptimize(basis->days(dates[k], ends[k]));
        benchmark::DoNotOptimize(basis->yearFraction(dates[k], ends[k]));
    }
}
BENCHMARK(BM_DaysAndYearFraction)->DenseRange(0, 16);

// A calendar of 1,000 holidays on consecutive business days from Monday 3 January 2000.
HolidayCalendar thousandHolidays() {
    HolidayCalendar calendar;
    KVDate d(3, 1, 2000);
    for (int added = 0; added < 1000; d.addDays(1)) {
        if (kelvarn::isWeekend(d)) continue;
        calendar.addHoliday(d.serial);
        ++added;
    }
    return calendar;
}

// One lookup in the whole calendar: a business day that is no holiday.
void BM_NextBusinessDayPastThousandHolidays(benchmark::State& state) {
    const HolidayCalendar calendar = thousandHolidays();
    const KVDate start(3, 1, 1999);
    for (auto _ : state) {
        KVDate date = start;
        date.nextBusinessDay(calendar);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_NextBusinessDayPastThousandHolidays);

// Steps over all 1,000 holidays, one lookup per day.
void BM_NextBusinessDayThroughThousandHolidays(benchmark::State& state) {
    const HolidayCalendar calendar = thousandHolidays();
    const KVDate start(3, 1, 2000);
    for (auto _ : state) {
        KVDate date = start;
        date.nextBusinessDay(calendar);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_NextBusinessDayThroughThousandHolidays)->Unit(benchmark::kMicrosecond);

// What the window does on every change: calculateDeal, which copies the start date, makes the
// convention, adds the tenor, makes the day count, reads days and year fraction and releases
// both objects. The selections cycle through the window's first three conventions, its five
// first bases and its sixteen tenors, as they always have.
void BM_Recalculation(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    const HolidayCalendar holidays;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++;
        const kelvarn::DealResult result =
            kelvarn::calculateDeal({.start = dates[k],
                                    .period = Period::of(static_cast<Tenor>(k % 16)),
                                    .convention = static_cast<kelvarn::Convention>(k % 3),
                                    .basis = static_cast<kelvarn::Basis>(1 + k % 5)},
                                   holidays);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Recalculation);

// What kvdate spot and value do for a trade once the centres' calendars are built (a batch
// builds them once): the spot date of the euro (two TARGET business days), of a pair (each
// currency's own two days, then a business day of both centres and New York), and a euro
// deposit's 3M value dates from spot (Modified Following, end-of-month rule).
void BM_Spot(benchmark::State& state, const char* currencyOrPair) {
    const SampleDates& dates = sampleDates();
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market market(currencyOrPair, calendars);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(market.spot(dates[i++]));
}
BENCHMARK_CAPTURE(BM_Spot, currency, "EUR");
BENCHMARK_CAPTURE(BM_Spot, pair, "EUR/GBP");

void BM_ValueFromSpot(benchmark::State& state) {
    const SampleDates& dates = sampleDates();
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market market("EUR", calendars);
    const Period threeMonths{.months = 3};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(market.fromSpot(dates[i++], threeMonths));
}
BENCHMARK(BM_ValueFromSpot);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // clang-format off
    bench::FloorRatioReporter reporter({
        {"serial to fields (addDays)",               "BM_SerialToFields",   "BM_ChronoSerialToFields", 2.0},
        {"fields to serial (changeTo)",              "BM_FieldsToSerial",   "BM_ChronoFieldsToSerial", 2.0},
        {"fields to serial (constructor)",           "BM_Constructor",      "BM_ChronoFieldsToSerial", 2.0},
        {"whole recalculation",                      "BM_Recalculation",    "BM_ChronoSerialToFields", 12.0},
        {"spot, EUR, over one recalculation",        "BM_Spot/currency",    "BM_Recalculation",        2.0},
        {"spot, EUR/GBP, over one recalculation",    "BM_Spot/pair",        "BM_Recalculation",        2.0},
        {"EUR 3M from spot, over one recalculation", "BM_ValueFromSpot",    "BM_Recalculation",        2.0},
        {"Modified Following, 50 holidays over none", "BM_ModFollowingHolidays/50",
                                                      "BM_ModFollowingHolidays/0", 1.2},
    });
    // clang-format on
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
