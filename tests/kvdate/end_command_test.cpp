// One deal on the command line: a table of deals worked by hand (weekdays from a printed
// calendar, days counted month by month, fractions divided out and rounded by hand), several
// of them the calculator window's own cases, so that both give the same answer.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "run_kvdate.h"

namespace {

struct DealCase {
    std::vector<std::string> args;
    std::string line;
    std::string warning = "";  // on standard error
};

constexpr const char* kEndBeforeStart =
    "kvdate: the end date 2023-06-21 is before the start 2023-06-30\n";

// clang-format off
const DealCase kDeals[] = {
    // 30 June 2023 is a Friday; 30 September 2023 a Saturday, 2 October the Monday after.
    {{"2023-06-30", "3M"},                                   "2023-09-29\t91\t0.249315"},
    {{"2023-06-30", "3M", "--basis", "ACT/360"},             "2023-09-29\t91\t0.252778"},
    {{"2023-06-30", "3M", "--convention", "F", "--basis", "ACT/360"}, "2023-10-02\t94\t0.261111"},
    {{"2023-06-30", "3M", "--convention", "P", "--basis", "ACT/360"}, "2023-09-29\t91\t0.252778"},
    {{"2023-06-30", "3M", "--basis", "30/360"},              "2023-09-29\t89\t0.247222"},
    {{"2023-06-30", "3M", "--convention", "F", "--basis", "30E/360"}, "2023-10-02\t92\t0.255556"},
    // Friday 29 September + 1D is Saturday; Modified Following may not leave September.
    {{"2023-09-29", "1D"},                                   "2023-09-29\t0\t0.000000"},
    // 3 July 2023 + 30Y = Thursday 3 July 2053: 10958 days, 10958 / 365 = 30.0219178...
    {{"2023-07-03", "30Y"},                                  "2053-07-03\t10958\t30.021918"},
    // 31 January 2000 + 1M lands on the leap day, a Tuesday.
    {{"2000-01-31", "1M"},                                   "2000-02-29\t29\t0.079452"},
    // A leap day + 1Y is 28 February (a Friday in 2025): 365 days.
    {{"2024-02-29", "1Y"},                                   "2025-02-28\t365\t1.000000"},
    // Friday 31 March 2023 + two months = Wednesday 31 May: 61 actual days. 30E+/360 counts
    // the end as 1 June (61 days), 30E/360 and 30/360 as 30 May (60).
    {{"2023-03-31", "FRA2", "--basis", "30E+/360"},          "2023-05-31\t61\t0.169444"},
    {{"2023-03-31", "FRA2", "--basis", "30E/360"},           "2023-05-31\t60\t0.166667"},
    {{"2023-03-31", "FRA2", "--basis", "30/360"},            "2023-05-31\t60\t0.166667"},
    {{"2023-03-31", "FRA2", "--basis", "ACT/360"},           "2023-05-31\t61\t0.169444"},
    // IMM rolls 1 July 2023 on to the next IMM date, Wednesday 20 September; IMM-PRECEDING back
    // to the one on or before it, Wednesday 21 June, 9 days before the start.
    {{"2023-06-30", "1D", "--convention", "IMM"},            "2023-09-20\t82\t0.224658"},
    {{"2023-06-30", "1D", "--convention", "imm-preceding"},  "2023-06-21\t-9\t-0.024658", kEndBeforeStart},
    // F4 is twelve months; 20 September 2024 is a Friday, after that month's IMM date (the 18th).
    {{"2023-09-20", "F4", "--convention", "IMM"},            "2024-12-18\t455\t1.246575"},
    {{"2023-09-20", "F4", "--convention", "IMM-PRECEDING"},  "2024-09-18\t364\t0.997260"},
    // 30 June 2024 is a Sunday: back to Friday 28 June, 364 days. ACT/ACT is the ISDA basis:
    // 185 days of 2023 over 365 and 179 of 2024 over 366. ACT/ACT PERIOD gives the coupon
    // period's fraction, whatever the days.
    {{"2023-06-30", "1Y", "--basis", "ACT/ACT"},             "2024-06-28\t364\t0.995920"},
    {{"2023-06-30", "1Y", "--basis", "act/act period"},      "2024-06-28\t364\t1.000000"},
    {{"2023-06-30", "1Y", "--basis", "ACT/ACT PERIOD", "--frequency", "2"}, "2024-06-28\t364\t0.500000"},
    {{"2023-06-30", "1Y", "--basis", "ACT/ACT PERIOD", "--frequency", "4"}, "2024-06-28\t364\t0.250000"},
    // BUS/252 counts the calendar in force: 22 London business days, 26 July excluded.
    {{"2023-06-26", "1M", "--basis", "BUS/252", "--calendar", "GBLO"}, "2023-07-26\t22\t0.087302"},
    // Names in any case.
    {{"2023-06-30", "fra3", "--convention", "mf", "--basis", "act/360"}, "2023-09-29\t91\t0.252778"},
    {{"2023-06-30", "1w", "--basis", "30e+/360", "--convention", "Imm"}, "2023-09-20\t80\t0.222222"},
    // The end of the range: 31 December 9999 is a Friday; from there a day forward is
    // Saturday 1 January 10000, which Preceding brings back into 9999.
    {{"9999-12-30", "1D"},                                   "9999-12-31\t1\t0.002740"},
    {{"9999-12-31", "1D", "--convention", "P"},              "9999-12-31\t0\t0.000000"},
    // Start dates are taken as they are: Saturday 1 July 2023 + 1W is Saturday 8 July, moved
    // on to Monday 10 July.
    {{"2023-07-01", "1W"},                                   "2023-07-10\t9\t0.024658"},
    // No two-digit year window: the year 68 stays the year 68.
    {{"0968-05-23", "1D"},                                   "0968-05-24\t1\t0.002740"},
    {{"2023-06-30", "3M", "--calendar", "none"},             "2023-09-29\t91\t0.249315"},
    {{"2023-06-30", "3M", "--calendar", "NONE"},             "2023-09-29\t91\t0.249315"},
};
// clang-format on

TEST(EndCommandTest, DealsWorkedByHand) {
    for (const DealCase& deal : kDeals) {
        std::vector<std::string> args = {"end"};
        args.insert(args.end(), deal.args.begin(), deal.args.end());
        const KvdateRun run = runKvdate(args);
        SCOPED_TRACE(deal.args[0] + " " + deal.args[1]);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, deal.line + "\n");
        EXPECT_EQ(run.err, deal.warning);
    }
}

TEST(EndCommandTest, JsonGivesTheYearFractionThatReadsBackAsTheSameDouble) {
    const KvdateRun run = runKvdate({"end", "2023-06-30", "3M", "--basis", "ACT/360", "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"start\":\"2023-06-30\",\"end\":\"2023-09-29\",\"days\":91,"
              "\"years\":0.25277777777777777}\n");
    // 91 / 360 rounded once to double, as the library promises for every count.
    const std::string years = "0.25277777777777777";
    double read = 0;
    std::from_chars(years.data(), years.data() + years.size(), read);
    EXPECT_EQ(read, 91 / 360.0);
}

TEST(EndCommandTest, JsonKeepsShortFractionsShortAndNegativeCountsSigned) {
    EXPECT_EQ(runKvdate({"end", "2023-06-30", "1Y", "--basis", "ACT/ACT PERIOD", "--frequency", "2",
                         "--json"})
                  .out,
              "{\"start\":\"2023-06-30\",\"end\":\"2024-06-28\",\"days\":364,\"years\":0.5}\n");
    EXPECT_EQ(runKvdate({"end", "2023-06-30", "1D", "--convention", "IMM-PRECEDING", "--basis",
                         "ACT/360", "--json"})
                  .out,
              "{\"start\":\"2023-06-30\",\"end\":\"2023-06-21\",\"days\":-9,\"years\":-0.025}\n");
}

}  // namespace
