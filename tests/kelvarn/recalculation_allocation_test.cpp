// What a recalculation of the calculator window takes from the heap: the convention object and
// the day-count object that the factories hand out, and nothing else; both are given back when
// their owners go. A program of its own, since it replaces the global operator new and delete.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/kelvarn/counted_heap.h"
#include "tests/kelvarn/date_testing.h"

namespace {

using civil::Ymd;
using kelvarn::KVDate;

// Every convention, tenor and day-count code, from a weekday, a weekend day, a month end and a
// leap day, as the window recalculates: copy, convention, tenor, day count, days, year
// fraction, release.
TEST(RecalculationHeap, OnlyTheTwoFactoryObjects) {
    const kelvarn::HolidayCalendar holidays;
    const std::vector<Ymd> starts = {{2023, 6, 14}, {2023, 9, 30}, {2000, 1, 31}, {2000, 2, 29}};
    int checked = 0;
    for (const Ymd& startFields : starts) {
        const KVDate start = dateOf(startFields);
        for (std::uint8_t convention = 0; convention <= 3; ++convention) {
            for (int tenor = 0; tenor < kelvarn::kTenorCount; ++tenor) {
                for (std::uint8_t basis = 0; basis <= 5; ++basis) {
                    const counted_heap::Counts heap = counted_heap::during([&] {
                        KVDate end = start;
                        const auto rule = kelvarn::makeDateConvention(convention);
                        kelvarn::addTenor(end, *rule, static_cast<kelvarn::Tenor>(tenor), holidays);
                        const auto dayCount = kelvarn::makeDayCount(basis, 0);
                        dayCount->days(start, end);
                        dayCount->yearFraction(start, end);
                    });
                    ASSERT_EQ(heap.allocations, 2)
                        << testing::PrintToString(startFields) << " convention " << +convention
                        << " tenor " << tenor << " basis " << +basis;
                    ASSERT_EQ(heap.releases, 2);
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 4 * 4 * 40 * 6);
}

// A refused code allocates nothing (the thrown exception lives outside operator new).
TEST(RecalculationHeap, RefusedCodesAllocateNothing) {
    int refusals = 0;
    const counted_heap::Counts heap = counted_heap::during([&] {
        try {
            kelvarn::makeDateConvention(4);
        } catch (const kelvarn::KVException&) {
            ++refusals;
        }
        try {
            kelvarn::makeDayCount(6, 0);
        } catch (const kelvarn::KVException&) {
            ++refusals;
        }
    });
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(heap.allocations, 0);
}

}  // namespace
