// Holiday calendars: what a business-day step costs with 3,000 holidays against the same step
// with no holidays at all, side by side, and what building a centre calendar costs.
//
// The 3,000 holidays are real ones: the first 3,000 weekday holidays of the joint calendar of
// every business centre the library knows, from 1970. The dates stepped from are days eleven
// apart from 3 January 2000, kept only where both calendars give the same result, so that the
// two benchmarks of a pair make exactly the same moves and differ only in the holiday tests.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kelvarn/kelvarn.h"

namespace {

using kelvarn::HolidayCalendar;
using kelvarn::KVDate;

constexpr int kHolidayCount = 3000;
constexpr std::size_t kSampleCount = 1024;

// Every centre the library knows, joined by '+'.
const std::string& everyCentre() {
    static const std::string codes = [] {
        std::string joined;
        for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres())
            joined += (joined.empty() ? "" : "+") + std::string(centre.code);
        return joined;
    }();
    return codes;
}

const HolidayCalendar& threeThousandHolidays() {
    static const HolidayCalendar calendar = [] {
        const HolidayCalendar all = kelvarn::businessCentreCalendar(everyCentre());
        HolidayCalendar first;
        KVDate d(1, 1, 1970);
        for (int added = 0; added < kHolidayCount; d.addDays(1)) {
            if (kelvarn::isWeekend(d) || !all.isHoliday(d)) continue;
            first.addHoliday(d.serial);
            ++added;
        }
        return first;
    }();
    return calendar;
}

const HolidayCalendar& noHolidays() {
    static const HolidayCalendar calendar;
    return calendar;
}

KVDate afterStep(KVDate d, const HolidayCalendar& holidays, bool modFollowing) {
    if (modFollowing)
        kelvarn::ModFollowing().adjust(d, holidays);
    else
        d.nextBusinessDay(holidays);
    return d;
}

// Dates whose step lands on the same day with either calendar; a whole number of 1,024 with
// repeats, so that the index wraps with a mask.
const std::vector<KVDate>& sameStepDates() {
    static const std::vector<KVDate> dates = [] {
        std::vector<KVDate> kept;
        KVDate d(3, 1, 2000);
        for (std::size_t i = 0; i < kSampleCount; ++i, d.addDays(11)) {
            bool same = true;
            for (const bool modFollowing : {false, true})
                same = same && afterStep(d, threeThousandHolidays(), modFollowing).serial ==
                                   afterStep(d, noHolidays(), modFollowing).serial;
            if (same) kept.push_back(d);
        }
        std::vector<KVDate> wrapped;
        for (std::size_t i = 0; i < kSampleCount; ++i) wrapped.push_back(kept[i % kept.size()]);
        return wrapped;
    }();
    return dates;
}

const HolidayCalendar& calendarOf(std::int64_t holidays) {
    return holidays == 0 ? noHolidays() : threeThousandHolidays();
}

// Argument: the number of holidays in the calendar, 0 or 3,000.
void BM_NextBusinessDay(benchmark::State& state) {
    const HolidayCalendar& holidays = calendarOf(state.range(0));
    const std::vector<KVDate>& dates = sameStepDates();
    std::size_t i = 0;
    for (auto _ : state) {
        KVDate date = dates[i++ & (kSampleCount - 1)];
        date.nextBusinessDay(holidays);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_NextBusinessDay)->Arg(0)->Arg(kHolidayCount);

void BM_ModFollowingAdjust(benchmark::State& state) {
    const HolidayCalendar& holidays = calendarOf(state.range(0));
    const std::vector<KVDate>& dates = sameStepDates();
    const kelvarn::ModFollowing convention;
    std::size_t i = 0;
    for (auto _ : state) {
        KVDate date = dates[i++ & (kSampleCount - 1)];
        convention.adjust(date, holidays);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_ModFollowingAdjust)->Arg(0)->Arg(kHolidayCount);

// Argument 2: London and New York; any other count, the first centres the library knows (five:
// EUTA, GBLO, USNY, JPTO and CHZU; or all of them), joined by '+'.
std::string centresFor(std::int64_t count) {
    if (count == 2) return "GBLO+USNY";
    std::string codes;
    for (const kelvarn::BusinessCentre& centre :
         kelvarn::businessCentres().first(static_cast<std::size_t>(count)))
        codes += (codes.empty() ? "" : "+") + std::string(centre.code);
    return codes;
}

const std::int64_t kEveryCentre = static_cast<std::int64_t>(kelvarn::businessCentres().size());

// What the window builds when its start date or centres change: the years a deal from the
// start date can reach (a year back for Preceding, 30 years and one more for the longest tenor
// rolled on), for London and New York, for the first five centres, and for every centre.
void BM_BuildWindowCalendar(benchmark::State& state) {
    const std::string codes = centresFor(state.range(0));
    for (auto _ : state) {
        HolidayCalendar calendar = kelvarn::businessCentreCalendar(codes, 2025, 2057);
        benchmark::DoNotOptimize(calendar);
    }
}
BENCHMARK(BM_BuildWindowCalendar)->Arg(2)->Arg(5)->Arg(kEveryCentre)->Unit(benchmark::kMicrosecond);

// Every year the centres cover, 1970 to 9999, for one centre (London), for London and New
// York, and for every centre joined (the target: below 20 ms).
void BM_BuildWholeCalendar(benchmark::State& state) {
    const std::string codes = state.range(0) == 1 ? "GBLO" : centresFor(state.range(0));
    for (auto _ : state) {
        HolidayCalendar calendar = kelvarn::businessCentreCalendar(codes);
        benchmark::DoNotOptimize(calendar);
    }
}
BENCHMARK(BM_BuildWholeCalendar)->Arg(1)->Arg(2)->Arg(kEveryCentre)->Unit(benchmark::kMicrosecond);

// BUS/252 over 30 years under London and New York (the target: below 100 ns), spans starting
// on different days so that the words' ends vary. The first count, which sums the calendar's
// words once, is made before the timing.
void BM_Business252ThirtyYears(benchmark::State& state) {
    static const HolidayCalendar calendar = kelvarn::businessCentreCalendar("GBLO+USNY");
    const auto basis =
        kelvarn::makeDayCount(kelvarn::Basis::Business252, kelvarn::Frequency::Annual, calendar);
    std::vector<KVDate> starts;
    std::vector<KVDate> ends;
    for (KVDate d(3, 1, 2000); starts.size() < kSampleCount; d.addDays(3)) {
        starts.push_back(d);
        ends.push_back(KVDate(d).addYears(30));
    }
    benchmark::DoNotOptimize(basis->yearFraction(starts[0], ends[0]));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kSampleCount - 1);
        benchmark::DoNotOptimize(basis->yearFraction(starts[k], ends[k]));
    }
}
BENCHMARK(BM_Business252ThirtyYears);

}  // namespace
