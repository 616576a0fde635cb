// Timings of the date library's operations, each over a spread of dates so that no single
// lucky date is measured. The last benchmark is one whole recalculation of the calculator
// window, which is what a user waits for.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kelvarn/kelvarn.h"

namespace {

using kelvarn::HolidayCalendar;
using kelvarn::KVDate;
using kelvarn::Tenor;

constexpr std::size_t kDateCount = 1024;  // a power of two, so the index wraps with a mask

// Days eleven apart from 3 January 2000 over some thirty years, so that every weekday, month
// ends and leap days all come up.
const std::vector<KVDate>& sampleDates() {
    static const std::vector<KVDate> dates = [] {
        std::vector<KVDate> result;
        KVDate d(3, 1, 2000);
        for (std::size_t i = 0; i < kDateCount; ++i, d.addDays(11)) result.push_back(d);
        return result;
    }();
    return dates;
}

const KVDate& dateAt(std::size_t i) {
    return sampleDates()[i & (kDateCount - 1)];
}

void BM_FieldsToSerial(benchmark::State& state) {
    KVDate date(1, 1, 2000);
    std::size_t i = 0;
    for (auto _ : state) {
        const KVDate& d = dateAt(i++);
        date.changeTo(d.day, d.month, d.year);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_FieldsToSerial);

void BM_SerialToFields(benchmark::State& state) {
    KVDate date(1, 1, 2000);
    std::int32_t step = 1;
    for (auto _ : state) {
        date.addDays(step);
        step = -step;
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_SerialToFields);

void BM_Constructor(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const KVDate& d = dateAt(i++);
        KVDate date(d.day, d.month, d.year);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_Constructor);

void BM_AddMonths(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        KVDate date = dateAt(i++);
        date.addMonths(3);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AddMonths);

// Argument: the convention code (0 ModFollowing, 1 Following, 2 Preceding, 3 Imm).
void BM_AddTenor(benchmark::State& state) {
    const auto convention = kelvarn::makeDateConvention(static_cast<std::uint8_t>(state.range(0)));
    const HolidayCalendar none;
    std::size_t i = 0;
    for (auto _ : state) {
        KVDate date = dateAt(i++);
        kelvarn::addTenor(date, *convention, Tenor::ThreeMonths, none);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_AddTenor)->DenseRange(0, 3);

// Argument: the day-count code (0 ActualActual ... 5 ThirtyPlus), over three-month periods.
void BM_DaysAndYearFraction(benchmark::State& state) {
    const auto basis = kelvarn::makeDayCount(static_cast<std::uint8_t>(state.range(0)), 0);
    std::vector<KVDate> ends;
    for (std::size_t i = 0; i < kDateCount; ++i) ends.push_back(KVDate(dateAt(i)).addMonths(3));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kDateCount - 1);
        benchmark::DoNotOptimize(basis->days(dateAt(k), ends[k]));
        benchmark::DoNotOptimize(basis->yearFraction(dateAt(k), ends[k]));
    }
}
BENCHMARK(BM_DaysAndYearFraction)->DenseRange(0, 5);

// A calendar of 1,000 holidays on consecutive business days from Monday 3 January 2000.
HolidayCalendar thousandHolidays() {
    HolidayCalendar calendar;
    KVDate d(3, 1, 2000);
    for (int added = 0; added < 1000; d.addDays(1)) {
        const std::int32_t weekday = ((d.serial % 7) + 7) % 7;
        if (weekday == 2 || weekday == 3) continue;  // Saturday, Sunday
        calendar.addHoliday(d.serial);
        ++added;
    }
    return calendar;
}

// One scan of the whole calendar: a business day that is no holiday.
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

// Steps over all 1,000 holidays, scanning the calendar once per day.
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

// What the window does on every change: copy the start date, make the convention, add the
// tenor, make the day count, read days and year fraction, release both objects. The
// selections cycle through everything the window offers.
void BM_Recalculation(benchmark::State& state) {
    const HolidayCalendar holidays;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++;
        const auto conventionCode = static_cast<std::uint8_t>(k % 3);
        const auto tenor = static_cast<Tenor>(k % 16);
        const auto dayCountCode = static_cast<std::uint8_t>(1 + k % 5);

        const KVDate& start = dateAt(k);
        KVDate end = start;
        const auto convention = kelvarn::makeDateConvention(conventionCode);
        kelvarn::addTenor(end, *convention, tenor, holidays);
        const auto basis = kelvarn::makeDayCount(dayCountCode, 0);
        const double days = static_cast<double>(basis->days(start, end));
        const double years = static_cast<double>(basis->yearFraction(start, end));
        benchmark::DoNotOptimize(days);
        benchmark::DoNotOptimize(years);
    }
}
BENCHMARK(BM_Recalculation);

}  // namespace
