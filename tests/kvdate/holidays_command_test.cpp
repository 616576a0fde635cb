// `kvdate holidays` with weekends only: the listing is empty whatever the span.

#include <gtest/gtest.h>

#include "run_kvdate.h"

namespace {

TEST(HolidaysCommandTest, WeekendsOnlyListNothing) {
    for (const auto& span :
         {std::pair{"2023-01-01", "2023-12-31"}, std::pair{"2024-02-29", "2024-02-29"},
          std::pair{"0301-01-01", "9999-12-31"}}) {
        const KvdateRun run = runKvdate({"holidays", "none", span.first, span.second});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
