// Easter Sunday against published dates, including the earliest and latest possible days and
// years where simpler formulas are known to go wrong (1954, 1981, 2049, 2076).

#include <gtest/gtest.h>

#include "kelvarn/centres/easter.h"
#include "tests/kelvarn/civil_calendar.h"

namespace {

TEST(EasterSunday, PublishedDates) {
    // clang-format off
    const civil::Ymd published[] = {
        {1818, 3, 22}, {1943, 4, 25}, {1954, 4, 18}, {1961, 4, 2}, {1970, 3, 29},
        {1977, 4, 10}, {1981, 4, 19}, {1999, 4, 4}, {2000, 4, 23}, {2001, 4, 15},
        {2002, 3, 31}, {2008, 3, 23}, {2011, 4, 24}, {2015, 4, 5}, {2016, 3, 27},
        {2019, 4, 21}, {2024, 3, 31}, {2025, 4, 20}, {2038, 4, 25}, {2049, 4, 18},
        {2076, 4, 19}, {2285, 3, 22},
    };
    // clang-format on
    for (const civil::Ymd& d : published)
        EXPECT_EQ(kelvarn::centres::easterSunday(d.year), civil::serialOf(d)) << d.year;
}

}  // namespace
