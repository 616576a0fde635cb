// What a recalculation of the calculator window takes from the global heap: once a thread has
// made and released a convention and a day count, nothing at all, since each family keeps the
// block of its last released object for the next; the blocks go back when the thread ends. A
// program of its own, since it replaces the global operator new and delete.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "tests/kelvarn/counted_heap.h"
#include "tests/kelvarn/date_testing.h"

namespace {

using civil::Ymd;
using kelvarn::KVDate;

// As the window recalculates: copy, convention, tenor, day count, days, year fraction, release.
void recalculate(const KVDate& start, std::uint8_t convention, int tenor, std::uint8_t basis) {
    const kelvarn::HolidayCalendar holidays;
    KVDate end = start;
    const auto rule = kelvarn::makeDateConvention(convention);
    kelvarn::addTenor(end, *rule, static_cast<kelvarn::Tenor>(tenor), holidays);
    const auto dayCount = kelvarn::makeDayCount(basis, 0);
    dayCount->days(start, end);
    dayCount->yearFraction(start, end);
}

// Every convention, tenor and day-count code, from a weekday, a weekend day, a month end and a
// leap day, after one recalculation has left a block in each family.
TEST(RecalculationHeap, NothingOnceTheThreadHasRecalculated) {
    const std::vector<Ymd> starts = {{2023, 6, 14}, {2023, 9, 30}, {2000, 1, 31}, {2000, 2, 29}};
    recalculate(dateOf(starts[0]), 0, 3, 1);
    int checked = 0;
    for (const Ymd& startFields : starts) {
        const KVDate start = dateOf(startFields);
        for (std::uint8_t convention = 0; convention <= 3; ++convention) {
            for (int tenor = 0; tenor < kelvarn::kTenorCount; ++tenor) {
                for (std::uint8_t basis = 0; basis <= 5; ++basis) {
                    const counted_heap::Counts heap =
                        counted_heap::during([&] { recalculate(start, convention, tenor, basis); });
                    ASSERT_EQ(heap.allocations, 0)
                        << testing::PrintToString(startFields) << " convention " << +convention
                        << " tenor " << tenor << " basis " << +basis;
                    ASSERT_EQ(heap.releases, 0);
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 4 * 4 * 40 * 6);
}

// A new thread's first recalculation takes one block per family, its later ones nothing, and
// both blocks go back when it ends.
TEST(RecalculationHeap, AThreadTakesOneBlockPerFamilyAndGivesThemBack) {
    std::array<counted_heap::Counts, 3> recalculations;
    const counted_heap::Counts whole = counted_heap::during([&] {
        std::thread([&] {
            const KVDate start(15, 6, 2023);
            for (counted_heap::Counts& heap : recalculations) {
                const counted_heap::Counts before = counted_heap::now();
                recalculate(start, 0, 3, 2);
                heap = counted_heap::now().since(before);
            }
        }).join();
    });
    EXPECT_EQ(recalculations[0].allocations, 2);
    EXPECT_EQ(recalculations[0].releases, 0);
    for (const counted_heap::Counts& later : {recalculations[1], recalculations[2]}) {
        EXPECT_EQ(later.allocations, 0);
        EXPECT_EQ(later.releases, 0);
    }
    EXPECT_EQ(whole.releases, whole.allocations);
}

// A convention of the library's user too large for a kept block, and a second convention alive
// beside the first, come from the global heap; a large one never gets a small kept block.
TEST(RecalculationHeap, LargerAndSimultaneousObjectsUseTheGlobalHeap) {
    struct Wide final : kelvarn::DateConvention {
        std::array<char, 64> state{};
        void adjust(KVDate&, const kelvarn::HolidayCalendar&) const override {}
    };
    std::array<counted_heap::Counts, 3> steps;
    const counted_heap::Counts whole = counted_heap::during([&] {
        std::thread([&] {
            counted_heap::Counts before = counted_heap::now();
            kelvarn::makeDateConvention(0);  // its block is kept
            steps[0] = counted_heap::now().since(before);
            before = counted_heap::now();
            const std::unique_ptr<kelvarn::DateConvention> wide = std::make_unique<Wide>();
            steps[1] = counted_heap::now().since(before);
            before = counted_heap::now();
            {
                const auto first = kelvarn::makeDateConvention(0);   // the kept block
                const auto second = kelvarn::makeDateConvention(1);  // the global heap
            }
            steps[2] = counted_heap::now().since(before);
        }).join();
    });
    EXPECT_EQ(steps[0].allocations, 1);
    EXPECT_EQ(steps[0].releases, 0);
    EXPECT_EQ(steps[1].allocations, 1);
    EXPECT_EQ(steps[1].releases, 0);
    EXPECT_EQ(steps[2].allocations, 1);
    EXPECT_EQ(steps[2].releases, 1);
    EXPECT_EQ(whole.releases, whole.allocations);
}

// A refused code allocates nothing (the thrown exception lives outside operator new).
TEST(RecalculationHeap, RefusedCodesAllocateNothing) {
    int refusals = 0;
    const counted_heap::Counts heap = counted_heap::during([&] {
        try {
            kelvarn::makeDateConvention(5);
        } catch (const kelvarn::KVException&) {
            ++refusals;
        }
        try {
            kelvarn::makeDayCount(17, 0);
        } catch (const kelvarn::KVException&) {
            ++refusals;
        }
    });
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(heap.allocations, 0);
}

}  // namespace
