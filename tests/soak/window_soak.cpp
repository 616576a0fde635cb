// A soak of the calculator window: thousands of seeded random user actions on its real
// widgets, each followed by a comparison with the soak's own model of the window, and a watch
// on resident memory from the first to the last thousand actions.
//
//   KV_SOAK_SEED     random seed (default 20231002), printed with the last actions on failure
//   KV_SOAK_ACTIONS  number of actions (default 5000; the sanitizer build's CTest run sets fewer)
//
// A long soak, from the build directory:
//   KV_SOAK_ACTIONS=100000 LC_ALL=en_GB.UTF-8 ./tests/soak/window_soak
// A failure at action N replays with the same seed and KV_SOAK_ACTIONS=N.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/soak/resident_memory.h"
#include "tests/soak/soak_driver.h"

namespace {

constexpr std::uint32_t kDefaultSeed = 20231002;
constexpr unsigned long kDefaultActions = 5000;
// Every list item, both end-of-range roads and every way of closing the calendar and the About
// box come up many times within this many actions; a run that misses one has stopped acting.
constexpr unsigned long kActionsThatReachEverything = 3000;

constexpr std::size_t kMemoryWindow = 1000;
// A sound run grows by about 1.4 MiB over 100,000 actions, nearly all of it in the first
// 10,000 while Qt's glyph and style caches fill, and by under 1 MiB over 5,000. A leak of one
// small allocation per action (32 bytes with the allocator's overhead) passes this bound
// within 100,000 actions; one of a widget, a pixmap or a text per action within a few thousand.
constexpr double kMemoryGrowthLimit = 3.0 * 1024 * 1024;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryIsMeasurable = false;  // the address sanitizer's quarantine grows on
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

unsigned long fromEnvironment(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

TEST_F(WindowSoak, RandomUserActionsKeepTheWindowRightAndItsMemoryFlat) {
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("KV_SOAK_SEED", kDefaultSeed));
    const unsigned long actions = fromEnvironment("KV_SOAK_ACTIONS", kDefaultActions);
    startSoak(seed);
    ASSERT_TRUE(showsModel()) << "at start-up, KV_SOAK_SEED=" << seed;

    const auto replay = [&](unsigned long done) {
        return "KV_SOAK_SEED=" + std::to_string(seed) + " KV_SOAK_ACTIONS=" + std::to_string(done) +
               ", the last actions:\n" + recentActions();
    };
    ResidentMemoryTrend memory(kMemoryWindow);
    for (unsigned long done = 1; done <= actions; ++done) {
        act();
        settle();
        ASSERT_FALSE(HasFailure()) << replay(done);
        ASSERT_TRUE(showsModel()) << replay(done);
        memory.sample(residentBytes());
    }

    std::cout << actions << " actions, seed " << seed << "\n";
    for (const auto& [event, count] : tally()) std::cout << "  " << event << ": " << count << "\n";
    if (actions >= kActionsThatReachEverything) {
        for (const std::string& event : eventsToReach())
            EXPECT_TRUE(tally().contains(event)) << "never reached: " << event;
    }

    if (kMemoryIsMeasurable && memory.windowsApart()) {
        const double growth = memory.lastAverage() - memory.firstAverage();
        std::cout << "resident memory: first " << kMemoryWindow << " actions "
                  << memory.firstAverage() / 1024 << " KiB, last " << kMemoryWindow << " "
                  << memory.lastAverage() / 1024 << " KiB, growth " << growth / 1024 << " KiB\n";
        EXPECT_LT(growth, kMemoryGrowthLimit);
    }
}

}  // namespace
