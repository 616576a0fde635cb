// Every way the command line can be wrong, with its exit status and message; none of them may
// write anything to standard output.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kv_build_info.h"
#include "run_kvdate.h"

namespace {

struct ErrorCase {
    std::vector<std::string> args;
    int status;
    std::string message;  // the first line of standard error
};

const std::string kTenors =
    "(a count and a unit D, W, M, Y or B: 10D, 2W, 18M, 5Y, 1Y6M, 10B; or F1, F2, F3, F4, F5, F6, "
    "F7, F8, F9, F10, F11, F12, FRA1, FRA2, FRA3, FRA4, FRA5, FRA6, FRA7, FRA8, FRA9, FRA10, "
    "FRA11, "
    "FRA12)";

// clang-format off
const ErrorCase kErrors[] = {
    // Usage errors: status 2.
    {{},                                                 2, "kvdate: A subcommand is required"},
    {{"start", "2023-06-30", "3M"},                      2, "kvdate: unknown command 'start' (one of end, days, spot, value, holidays, batch)"},
    {{"end", "2023-06-30"},                              2, "kvdate: TENOR is required"},
    {{"end", "2023-06-30", "3M", "--foo"},               2, "kvdate: The following argument was not expected: --foo"},
    {{"end", "2023-06-30", "3M", "extra"},               2, "kvdate: The following argument was not expected: extra"},
    {{"end", "2023-06-30", "3M", "x", "y", "z"},         2, "kvdate: The following arguments were not expected: x y z"},
    // An argument is shown cut to 40 characters, anything but printable ASCII as '?'.
    {{"end", "\x1b]0;" + std::string(100, 'x'), "3M"}, 2, "kvdate: START: '?]0;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is not a date in the form YYYY-MM-DD"},
    {{"end", "2023-06-30", "3M", "--basis"},             2, "kvdate: --basis: 1 required NAME missing"},
    {{"end", "2023-06-30", "3M", "--basis", "ACT/360", "--basis", "ACT/365"}, 2, "kvdate: --basis: At Most 1 required but received 2"},
    {{"end", "2023-06-30", "4X"},                        2, "kvdate: TENOR: unknown tenor '4X' " + kTenors},
    {{"end", "2023-06-30", ""},                          2, "kvdate: TENOR: unknown tenor '' " + kTenors},
    {{"end", "2023-06-30", "3M", "--convention", "MFX"}, 2, "kvdate: --convention: unknown convention 'MFX' (one of MF, P, F, IMM, IMM-PRECEDING)"},
    {{"end", "2023-06-30", "3M", "--basis", "ACT/363"},  2, "kvdate: --basis: unknown basis 'ACT/363' (one of ACT/365, ACT/360, 30/360, 30E/360, 30E+/360, ACT/ACT ISDA, ACT/ACT AFB, ACT/ACT ICMA, ACT/365L, NL/365, ACT/364, ACT/365.25, ACT/366, BUS/252, 30U/360, 30E/360 ISDA, ACT/ACT PERIOD)"},
    {{"end", "2023-06-30", "3M", "--frequency", "3"},    2, "kvdate: --frequency: unknown frequency '3' (one of 1, 2, 4)"},
    {{"end", "2023-06-30", "3M", "--frequency", "01"},   2, "kvdate: --frequency: unknown frequency '01' (one of 1, 2, 4)"},
    {{"end", "2023-02-30", "3M"},                        2, "kvdate: START: '2023-02-30': February 2023 has 28 days"},
    {{"end", "2023-04-31", "3M"},                        2, "kvdate: START: '2023-04-31': April 2023 has 30 days"},
    {{"end", "1900-02-29", "3M"},                        2, "kvdate: START: '1900-02-29': February 1900 has 28 days"},
    {{"end", "2023-13-01", "3M"},                        2, "kvdate: START: '2023-13-01': there is no month 13"},
    {{"end", "2023-00-10", "3M"},                        2, "kvdate: START: '2023-00-10': there is no month 0"},
    {{"end", "2023-06-00", "3M"},                        2, "kvdate: START: '2023-06-00': June 2023 has 30 days"},
    {{"end", "0000-06-30", "3M"},                        2, "kvdate: START: '0000-06-30' is outside the dates kvdate computes, 0301-01-01 to 9999-12-31"},
    // Before 301 the library's calendar is not the Gregorian one: 0300-02-28 + 1D would be the
    // 29 February 300 it has, and the Gregorian calendar lacks.
    {{"end", "0300-02-28", "1D"},                        2, "kvdate: START: '0300-02-28' is outside the dates kvdate computes, 0301-01-01 to 9999-12-31"},
    {{"holidays", "none", "0300-12-31", "2023-12-31"},   2, "kvdate: FROM: '0300-12-31' is outside the dates kvdate computes, 0301-01-01 to 9999-12-31"},
    {{"end", "23-06-30", "3M"},                          2, "kvdate: START: '23-06-30' is not a date in the form YYYY-MM-DD"},
    {{"end", "2023-6-30", "3M"},                         2, "kvdate: START: '2023-6-30' is not a date in the form YYYY-MM-DD"},
    {{"end", "2023/06/30", "3M"},                        2, "kvdate: START: '2023/06/30' is not a date in the form YYYY-MM-DD"},
    {{"end", "2023-06-30 ", "3M"},                       2, "kvdate: START: '2023-06-30 ' is not a date in the form YYYY-MM-DD"},
    {{"end", "+023-06-30", "3M"},                        2, "kvdate: START: '+023-06-30' is not a date in the form YYYY-MM-DD"},
    {{"end", "20230630", "3M"},                          2, "kvdate: START: '20230630' is not a date in the form YYYY-MM-DD"},
    {{"end", "12023-06-30", "3M"},                       2, "kvdate: START: '12023-06-30' is not a date in the form YYYY-MM-DD"},
    {{"end", "2023-06-30", "3M", "--calendar", "GBLX"},  2, "kvdate: --calendar: Unknown business centre code \"GBLX\""},
    {{"end", "2023-06-30", "3M", "--calendar", "+"},     2, "kvdate: --calendar: Empty business centre code in the list \"+\""},
    {{"end", "2023-06-30", "3M", "--holidays", "h.txt"}, 2, "kvdate: --holidays: h.txt: cannot be read: No such file or directory"},
    {{"holidays", "none", "2023-12-31", "2023-01-01"},   2, "kvdate: FROM 2023-12-31 is after TO 2023-01-01"},
    {{"holidays", "none", "2023-01-01", "2023-12-32"},   2, "kvdate: TO: '2023-12-32': December 2023 has 31 days"},
    {{"holidays", "none", "2023-1-01", "2023-12-31"},    2, "kvdate: FROM: '2023-1-01' is not a date in the form YYYY-MM-DD"},
    {{"holidays", "NYC", "2023-01-01", "2023-12-31"},    2, "kvdate: CENTRES: Unknown business centre code \"NYC\""},
    {{"holidays", "none", "2023-01-01"},                 2, "kvdate: TO is required"},
    {{"batch", "--calendar", "XX"},                      2, "kvdate: --calendar: Unknown business centre code \"XX\""},
    {{"batch", "--holidays", "h.ics"},                   2, "kvdate: --holidays: h.ics: cannot be read: No such file or directory"},
    {{"batch", "deals.csv"},                             2, "kvdate: The following argument was not expected: deals.csv"},
    // The library refuses the calculation: status 1.
    {{"end", "9999-12-31", "1D", "--convention", "F"},   1, "kvdate: the end date falls after 31 December 9999"},
    {{"end", "9990-06-30", "30Y"},                       1, "kvdate: the end date falls after 31 December 9999"},
    // Wednesday 2 January 301 goes back to the IMM date on or before it, in December 300.
    {{"end", "0301-01-01", "1D", "--convention", "IMM-PRECEDING"}, 1, "kvdate: the end date falls before 1 January 301"},
};
// clang-format on

TEST(UsageErrorTest, EachErrorHasItsStatusAndMessageAndWritesNothingToStandardOutput) {
    for (const ErrorCase& error : kErrors) {
        std::vector<std::string> args = error.args;
        std::string shown;
        for (const std::string& arg : args) shown += arg + " ";
        SCOPED_TRACE(shown);
        const KvdateRun run = runKvdate(args);
        EXPECT_EQ(run.status, error.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), error.message);
    }
}

TEST(UsageErrorTest, ParserErrorsPointToHelp) {
    const KvdateRun run = runKvdate({"end", "2023-06-30", "3M", "--foo"});
    EXPECT_EQ(run.err,
              "kvdate: The following argument was not expected: --foo\n"
              "Run 'kvdate --help' for usage.\n");
}

TEST(UsageErrorTest, HelpAndVersionGoToStandardOutputWithStatusZero) {
    const KvdateRun help = runKvdate({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* text :
         {"end", "holidays", "batch", "Exit status", "Examples:", "kvdate end 2023-06-30 3M"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    const struct {
        const char* command;
        const char* example;
    } kCommandExamples[] = {
        {"end", "kvdate end 2023-06-30 3M --basis ACT/360       2023-09-29\t91\t0.252778"},
        {"batch", "printf 'start,tenor,basis\\n2023-06-30,3M,ACT/360\\n' | kvdate batch"},
        {"holidays", "kvdate holidays none 2024-01-01 2024-12-31 --holidays holidays.txt"},
    };
    for (const auto& command : kCommandExamples) {
        const KvdateRun run = runKvdate({command.command, "--help"});
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find(command.example), std::string::npos) << run.out;
    }
    const KvdateRun version = runKvdate({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("kvdate ") + kv::kFileVersion + "\n");
}

}  // namespace
