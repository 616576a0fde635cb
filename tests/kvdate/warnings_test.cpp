// Warnings kvdate gives with a result it still prints (status 0): an end date before its start,
// and a result resting on a day past the year a centre's holidays are published to.
//
// The horizon's cases run for the first centre whose holidays are published year by year; while
// every centre follows rules of law to the calendars' end they are skipped (the message itself is
// tested in tests/kelvarn/centre_horizon_test.cpp with centres of its own).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "kelvarn/business_centres.h"
#include "kelvarn/term_names.h"
#include "run_kvdate.h"

namespace {

std::string isoDate(std::chrono::year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

// The code kvdate takes for the convention that rolls back to the IMM date on or before.
const std::string kImmBack(kelvarn::findTermName(kelvarn::Convention::Imm)->code);

// The first centre sure only to a year before the calendars' last.
std::optional<kelvarn::BusinessCentre> publishedCentre() {
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres())
        if (centre.horizon < kelvarn::kLastCentreYear) return centre;
    return std::nullopt;
}

// Saturday 1 July 2023 + 1D is Sunday 2 July; the backward IMM convention takes the IMM date on or
// before it, Wednesday 21 June (the third Wednesday of June), ten days before the start.
TEST(KvdateWarnings, AnEndBeforeItsStartIsWarnedOfAndTheResultStillGiven) {
    const KvdateRun run = runKvdate({"end", "2023-07-01", "1D", "--convention", kImmBack});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "2023-06-21\t-10\t-0.027397\n");
    EXPECT_EQ(run.err, "kvdate: the end date 2023-06-21 is before the start 2023-07-01\n");

    const KvdateRun batch = runKvdate({"batch"},
                                      "start,tenor,convention\n"
                                      "2023-07-01,1D," +
                                          kImmBack + "\n" + "2023-07-03,1D," + kImmBack + "\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, "");
    EXPECT_EQ(batch.out,
              "start,tenor,convention,end,days,years,error,warning\r\n"
              "2023-07-01,1D," +
                  kImmBack +
                  ",2023-06-21,-10,-0.027397,,"
                  "the end date 2023-06-21 is before the start 2023-07-01\r\n"
                  "2023-07-03,1D," +
                  kImmBack +
                  ",2023-06-21,-12,-0.032877,,"
                  "the end date 2023-06-21 is before the start 2023-07-03\r\n");
}

TEST(KvdateWarnings, NoWarningWithinTheHorizons) {
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres()) {
        const std::string start = std::to_string(std::min(centre.horizon, 2030)) + "-06-03";
        const KvdateRun run =
            runKvdate({"end", start, "1W", "--calendar", "GBLO+" + std::string(centre.code)});
        EXPECT_EQ(run.status, 0) << centre.code;
        EXPECT_EQ(run.err, "") << centre.code;
    }
}

TEST(KvdateWarnings, AResultPastAHorizonIsWarnedOfAndStillGiven) {
    const std::optional<kelvarn::BusinessCentre> centre = publishedCentre();
    if (!centre) GTEST_SKIP() << "every centre's holidays run to the calendars' end";
    const std::string code(centre->code);
    const std::string calendar = "GBLO+" + code;
    const std::string published =
        code + " holidays are published to " + std::to_string(centre->horizon) + "; ";

    // From 1 December of the horizon's year, three months reach into the next.
    const std::string start = std::to_string(centre->horizon) + "-12-01";
    const KvdateRun run = runKvdate({"end", start, "3M", "--calendar", calendar});
    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.out.size(), 10u);
    const std::string end = run.out.substr(0, 10);
    EXPECT_EQ(run.err, "kvdate: " + published + end + " lies beyond\n");

    // A listing to a day past it.
    const std::string to = std::to_string(centre->horizon + 1) + "-01-31";
    const KvdateRun listing = runKvdate({"holidays", code, start, to});
    EXPECT_EQ(listing.status, 0);
    EXPECT_EQ(listing.err, "kvdate: " + published + to + " lies beyond\n");

    // The day after the March IMM date of the year past the horizon: 1D rolls back to that IMM
    // date, before the start, and both warnings are joined in the batch's column.
    using namespace std::chrono;
    const year_month_day imm{sys_days{year{centre->horizon + 1} / March / Wednesday[3]}};
    const std::string after = isoDate(year_month_day{sys_days{imm} + days{1}});
    const KvdateRun batch =
        runKvdate({"batch", "--calendar", calendar},
                  "start,tenor,convention\n" + start + ",1W,\n" + after + ",1D," + kImmBack + "\n");
    EXPECT_EQ(batch.status, 0) << batch.out;
    EXPECT_EQ(batch.err, "");
    const std::string lastLine = batch.out.substr(batch.out.rfind(after + ",1D"));
    EXPECT_EQ(lastLine.substr(lastLine.find(",,") + 2),
              published + after + " lies beyond; the end date " + isoDate(imm) +
                  " is before the start " + after + "\r\n");
}

}  // namespace
