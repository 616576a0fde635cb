// `kvdate spot`, `value`, `days`, `end` with any tenor, and batch lines valued from spot: tables
// worked by hand from printed calendars and the centres' published holidays (TARGET closes on
// Good Friday and Easter Monday; England's bank holidays of 2023 include the coronation on
// 8 May; New York's include 4 July; Tokyo's Golden Week is 3 to 5 May), days counted month by
// month and fractions divided out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvarn/currencies.h"
#include "run_kvdate.h"

namespace {

struct LineCase {
    std::vector<std::string> args;
    std::string out;  // without the line break
};

template <std::size_t N>
void expectLines(const LineCase (&cases)[N]) {
    for (const LineCase& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        SCOPED_TRACE(shown);
        const KvdateRun run = runKvdate(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out + "\n");
        EXPECT_EQ(run.err, "");
    }
}

// clang-format off
const LineCase kSpots[] = {
    // Thursday 28 March 2024: Good Friday and Easter Monday are TARGET holidays, so the two
    // business days are Tuesday 2 and Wednesday 3 April.
    {{"spot", "EUR", "2024-03-28"},     "2024-04-03"},
    // Friday 30 June 2023: over the weekend, Monday 3 and Tuesday 4 July.
    {{"spot", "EUR", "2023-06-30"},     "2023-07-04"},
    // Sterling settles the same day: Christmas Day 2023 is a Monday and Boxing Day a bank
    // holiday, so Wednesday 27 December; a Saturday goes to the Monday.
    {{"spot", "GBP", "2023-12-25"},     "2023-12-27"},
    {{"spot", "gbp", "2023-07-01"},     "2023-07-03"},
    // Monday 3 July 2023: Independence Day is skipped, Wednesday 5 and Thursday 6 July.
    {{"spot", "USD", "2023-07-03"},     "2023-07-06"},
    // Tuesday 2 May 2023: Golden Week (3 to 5 May), then Monday 8 and Tuesday 9 May.
    {{"spot", "JPY", "2023-05-02"},     "2023-05-09"},
    // Wednesday 17 May 2023: Ascension Day closes Zurich, so Friday 19 and Monday 22 May.
    {{"spot", "CHF", "2023-05-17"},     "2023-05-22"},
    // EUR/GBP traded Thursday 4 May 2023: the euro's two days are Friday 5 and Monday 8 May;
    // sterling's skip the coronation holiday of Monday 8 May, Friday 5 and Tuesday 9 May. The
    // later, Tuesday 9 May, is a business day in London, TARGET and New York.
    {{"spot", "EUR/GBP", "2023-05-04"}, "2023-05-09"},
    {{"spot", "eurgbp", "2023-05-04"},  "2023-05-09"},
    // GBP/USD traded Monday 3 July 2023: sterling's two days are Tuesday 4 and Wednesday 5
    // July. Only the dollar's own holiday on the way does not count; 5 July is a business day
    // in both centres.
    {{"spot", "GBP/USD", "2023-07-03"}, "2023-07-05"},
};

// START, END, DAYS and YEARS; the currency's deposit basis unless --basis.
const LineCase kValues[] = {
    // Traded Wednesday 26 April 2023, spot is Friday 28 April, the last business day of April.
    // With the end-of-month rule one month ends on the last business day of May, Wednesday 31
    // May: 33 days, 33 / 360 = 0.091667. Without it 28 May, a Sunday, moves on to Monday 29
    // May (no TARGET holiday): 31 days, 31 / 360 = 0.086111.
    {{"value", "EUR", "1M", "2023-04-26"},             "2023-04-28\t2023-05-31\t33\t0.091667"},
    {{"value", "EUR", "1M", "2023-04-26", "--no-eom"}, "2023-04-28\t2023-05-29\t31\t0.086111"},
    {{"value", "EUR", "FRA1", "2023-04-26"},           "2023-04-28\t2023-05-31\t33\t0.091667"},
    // A 3x6 FRA from the same spot: Monday 31 July to Tuesday 31 October, the last business
    // days of those months: 92 days, 92 / 360 = 0.255556.
    {{"value", "EUR", "3x6", "2023-04-26"},            "2023-07-31\t2023-10-31\t92\t0.255556"},
    // A broken date on Saturday 30 September goes back to Friday 29 September (Modified
    // Following stays in the month): 2 + 31 + 30 + 31 + 31 + 29 = 154 days, 154 / 360.
    {{"value", "EUR", "2023-09-30", "2023-04-26"},     "2023-04-28\t2023-09-29\t154\t0.427778"},
    // O/N traded Friday 22 December 2023 in London: to Wednesday 27 December over Christmas and
    // Boxing Day, 5 days, 5 / 365 = 0.013699.
    {{"value", "GBP", "O/N", "2023-12-22"},            "2023-12-22\t2023-12-27\t5\t0.013699"},
    // T/N traded Thursday 28 March 2024 in euros: tomorrow is Tuesday 2 April after Easter,
    // the next day Wednesday 3 April; 1 / 360 = 0.002778.
    {{"value", "EUR", "T/N", "2024-03-28"},            "2024-04-02\t2024-04-03\t1\t0.002778"},
    {{"value", "EUR", "tn", "2024-03-28"},             "2024-04-02\t2024-04-03\t1\t0.002778"},
    // S/W of EUR/GBP traded 4 May 2023: spot Tuesday 9 May to Tuesday 16 May under the euro's
    // ACT/360, 7 / 360 = 0.019444; S/N to Wednesday 10 May.
    {{"value", "EUR/GBP", "S/W", "2023-05-04"},        "2023-05-09\t2023-05-16\t7\t0.019444"},
    {{"value", "EURGBP", "S/N", "2023-05-04"},         "2023-05-09\t2023-05-10\t1\t0.002778"},
    // Spot Friday 30 June 2023 + 3M with the rule: Friday 29 September, the last business day
    // of September: 91 days, under ACT/365 91 / 365 = 0.249315.
    {{"value", "EUR", "3M", "2023-06-28", "--basis", "ACT/365"}, "2023-06-30\t2023-09-29\t91\t0.249315"},
    // Sterling's own basis, ACT/365: spot Monday 3 July + 2W is Monday 17 July, 14 / 365.
    {{"value", "GBP", "2W", "2023-07-01"},             "2023-07-03\t2023-07-17\t14\t0.038356"},
};

// DAYS and YEARS between the dates as given.
const LineCase kDays[] = {
    {{"days", "2023-06-30", "2023-09-29", "--basis", "ACT/360"}, "91\t0.252778"},
    {{"days", "2023-09-29", "2023-06-30"},                       "-91\t-0.249315"},
    // A Saturday to a Sunday: nothing is moved.
    {{"days", "2023-07-01", "2023-07-02"},                       "1\t0.002740"},
    // 30/360: 30 June to 30 September is 90 days.
    {{"days", "2023-06-30", "2023-09-30", "--basis", "30/360"},  "90\t0.250000"},
    // BUS/252 counts London's business days: 22 from 26 June to 26 July 2023.
    {{"days", "2023-06-26", "2023-07-26", "--basis", "BUS/252", "--calendar", "GBLO"}, "22\t0.087302"},
};

// `end` with tenors beyond the codes, and the end-of-month rule.
const LineCase kEnds[] = {
    // Friday 28 April 2023 is the last business day of April: with --eom to Wednesday 31 May
    // (33 / 365 = 0.090411), without it 28 May, a Sunday, to Monday 29 May (31 / 365).
    {{"end", "2023-04-28", "1M", "--eom"},              "2023-05-31\t33\t0.090411"},
    {{"end", "2023-04-28", "1M"},                       "2023-05-29\t31\t0.084932"},
    // Two weeks from Friday 30 June 2023 is Friday 14 July.
    {{"end", "2023-06-30", "2W"},                       "2023-07-14\t14\t0.038356"},
    // 18 months and one year six months: Monday 30 December 2024, 366 + 183 = 549 days.
    {{"end", "2023-06-30", "18M"},                      "2024-12-30\t549\t1.504110"},
    {{"end", "2023-06-30", "1y6m"},                     "2024-12-30\t549\t1.504110"},
    // Ten business days: 3 to 7 and 10 to 14 July; in New York 4 July is skipped.
    {{"end", "2023-06-30", "10B"},                      "2023-07-14\t14\t0.038356"},
    {{"end", "2023-06-30", "10B", "--calendar", "USNY"}, "2023-07-17\t17\t0.046575"},
    {{"end", "2023-06-30", "91D", "--basis", "ACT/360"}, "2023-09-29\t91\t0.252778"},
};
// clang-format on

TEST(ValueDatesCommandTest, SpotOfEachCurrencyAndPairs) {
    expectLines(kSpots);
}

TEST(ValueDatesCommandTest, ValueDatesUnderTheCurrencysRules) {
    expectLines(kValues);
}

TEST(ValueDatesCommandTest, DaysBetweenTwoDatesUnadjusted) {
    expectLines(kDays);
}

TEST(ValueDatesCommandTest, EndTakesAnyTenorAndTheEndOfMonthRule) {
    expectLines(kEnds);
}

TEST(ValueDatesCommandTest, ValueJsonIsOneObjectAsEndGivesIt) {
    const KvdateRun run = runKvdate({"value", "EUR", "1M", "2023-04-26", "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"start\":\"2023-04-28\",\"end\":\"2023-05-31\",\"days\":33,"
              "\"years\":0.09166666666666666}\n");
}

TEST(ValueDatesCommandTest, TheTradeDateDefaultsToToday) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"spot", "GBP"}, {"value", "EUR", "O/N"}}) {
        const KvdateRun run = runKvdate(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.find_first_not_of("0123456789-\t."), run.out.size() - 1) << run.out;
    }
}

TEST(ValueDatesCommandTest, HelpListsTheLibrarysCurrencies) {
    const KvdateRun help = runKvdate({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const kelvarn::Currency& currency : kelvarn::currencies()) {
        const std::string line =
            "  " + std::string(currency.code) + "  " + std::string(currency.name);
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
    EXPECT_NE(help.out.find("  GBP  Pound sterling  GBLO  T+0  ACT/365"), std::string::npos);
    for (const char* command : {"spot", "value", "days"}) {
        const KvdateRun run = runKvdate({command, "--help"});
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("kvdate " + std::string(command)), std::string::npos);
    }
    EXPECT_NE(runKvdate({"end", "--help"}).out.find("years and months 1Y6M"), std::string::npos);
}

struct ErrorCase {
    std::vector<std::string> args;
    int status;
    std::string message;  // the whole of standard error
};

// clang-format off
const ErrorCase kErrors[] = {
    {{"spot", "XYZ", "2023-01-02"},             2, "kvdate: CURRENCY: Unknown currency or currency pair \"XYZ\""},
    {{"value", "EURXYZ", "1M", "2023-01-02"},   2, "kvdate: CURRENCY: Unknown currency in the pair \"EURXYZ\""},
    {{"spot", "EUR/EUR", "2023-01-02"},         2, "kvdate: CURRENCY: A pair of one currency twice \"EUR/EUR\""},
    {{"spot", "gbpGBP"},                        2, "kvdate: CURRENCY: A pair of one currency twice \"gbpGBP\""},
    {{"spot", "EURO"},                          2, "kvdate: CURRENCY: Not a currency pair \"EURO\""},
    {{"spot", ""},                              2, "kvdate: CURRENCY: Not a currency pair \"\""},
    {{"value", "EUR", "0M", "2023-01-02"},      2, "kvdate: TENOR: '0M': a count of zero"},
    {{"value", "EUR", "1Y0M", "2023-01-02"},    2, "kvdate: TENOR: '1Y0M': a count of zero"},
    {{"end", "2023-01-02", "0D"},               2, "kvdate: TENOR: '0D': a count of zero"},
    {{"value", "EUR", "-3M", "2023-01-02"},     2, "kvdate: TENOR: '-3M': a tenor has no sign"},
    {{"end", "2023-01-02", "+3M"},              2, "kvdate: TENOR: '+3M': a tenor has no sign"},
    {{"value", "EUR", "99999Y", "2023-01-02"},  2, "kvdate: TENOR: '99999Y': past 10,000 years"},
    {{"end", "2023-01-02", "12345678D"},        2, "kvdate: TENOR: '12345678D': past 10,000 years"},
    {{"value", "EUR", "0x3", "2023-01-02"},     2, "kvdate: TENOR: '0x3': a FRA month of zero"},
    {{"value", "EUR", "6x3", "2023-01-02"},     2, "kvdate: TENOR: '6x3': a FRA's start month comes before its end month"},
    {{"value", "EUR", "3x3", "2023-01-02"},     2, "kvdate: TENOR: '3x3': a FRA's start month comes before its end month"},
    // Monday 2 January 2023 trades for Wednesday 4 January.
    {{"value", "EUR", "2023-01-04", "2023-01-02"}, 2, "kvdate: TENOR: '2023-01-04': the broken date is not after spot, 2023-01-04"},
    {{"value", "EUR", "2023-02-30", "2023-01-02"}, 2, "kvdate: TENOR: '2023-02-30': February 2023 has 28 days"},
    {{"value", "EUR", "10000-01-01", "2023-01-02"}, 2, "kvdate: TENOR: '10000-01-01' is not a date in the form YYYY-MM-DD"},
    {{"value", "EUR", "1M", "2023-01-02", "--basis", "ACT/363"}, 2, "kvdate: --basis: unknown basis 'ACT/363' (one of ACT/365, ACT/360, 30/360, 30E/360, 30E+/360, ACT/ACT ISDA, ACT/ACT AFB, ACT/ACT ICMA, ACT/365L, NL/365, ACT/364, ACT/365.25, ACT/366, BUS/252, 30U/360, 30E/360 ISDA, ACT/ACT PERIOD)"},
    {{"spot", "EUR", "0300-12-31"},             2, "kvdate: TRADE_DATE: '0300-12-31' is outside the dates kvdate computes, 0301-01-01 to 9999-12-31"},
    {{"spot", "EUR", "10000-01-03"},            2, "kvdate: TRADE_DATE: '10000-01-03' is not a date in the form YYYY-MM-DD"},
    {{"value", "EUR", "1M", "2023-13-01"},      2, "kvdate: TRADE_DATE: '2023-13-01': there is no month 13"},
    {{"value", "EUR"},                          2, "kvdate: TENOR is required\nRun 'kvdate --help' for usage."},
    {{"days", "2023-06-30"},                    2, "kvdate: END is required\nRun 'kvdate --help' for usage."},
    {{"days", "2023-06-30", "2023-02-30"},      2, "kvdate: END: '2023-02-30': February 2023 has 28 days"},
    {{"days", "2023-06-30", "2023-09-29", "--calendar", "XX"}, 2, "kvdate: --calendar: Unknown business centre code \"XX\""},
    // Dates past 9999 the calculation reaches are failed calculations, as for `end`.
    {{"spot", "EUR", "9999-12-31"},             1, "kvdate: the spot date falls after 31 December 9999"},
    {{"value", "EUR", "1M", "9999-12-29"},      1, "kvdate: the end date falls after 31 December 9999"},
    {{"end", "9999-12-31", "1M", "--eom"},      1, "kvdate: the end date falls after 31 December 9999"},
};
// clang-format on

TEST(ValueDatesCommandTest, BadInputNamesTheArgumentAndWritesNothing) {
    for (const ErrorCase& error : kErrors) {
        std::string shown;
        for (const std::string& arg : error.args) shown += arg + " ";
        SCOPED_TRACE(shown);
        const KvdateRun run = runKvdate(error.args);
        EXPECT_EQ(run.status, error.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, error.message + "\n");
    }
}

TEST(ValueDatesBatchTest, LinesWithATradeDateAndACurrencyAreValuedFromSpot) {
    const KvdateRun run = runKvdate({"batch"},
                                    "trade,trade_date,currency,tenor,eom,basis\n"
                                    "T1,2023-04-26,EUR,1M,,\n"
                                    "T2,2023-04-26,eur,1M,No,\n"
                                    "T3,2023-12-22,GBP,O/N,,\n"
                                    "T4,2023-05-04,EUR/GBP,S/W,,ACT/365\n"
                                    "T5,2023-04-26,EUR,3x6,,\n"
                                    "T6,2023-04-26,EUR,2023-09-30,,\n"
                                    "T7,2023-04-26,XYZ,1M,,\n"
                                    "T8,2023-04-26,EUR,1M,maybe,\n"
                                    "T9,2023-04-26,EUR,0M,,\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kvdate: 3 of 9 lines failed\n");
    EXPECT_EQ(run.out,
              "trade,trade_date,currency,tenor,eom,basis,start,end,days,years,error,warning\r\n"
              "T1,2023-04-26,EUR,1M,,,2023-04-28,2023-05-31,33,0.091667,,\r\n"
              "T2,2023-04-26,eur,1M,No,,2023-04-28,2023-05-29,31,0.086111,,\r\n"
              "T3,2023-12-22,GBP,O/N,,,2023-12-22,2023-12-27,5,0.013699,,\r\n"
              "T4,2023-05-04,EUR/GBP,S/W,,ACT/365,2023-05-09,2023-05-16,7,0.019178,,\r\n"
              "T5,2023-04-26,EUR,3x6,,,2023-07-31,2023-10-31,92,0.255556,,\r\n"
              "T6,2023-04-26,EUR,2023-09-30,,,2023-04-28,2023-09-29,154,0.427778,,\r\n"
              "T7,2023-04-26,XYZ,1M,,,,,,,\"currency: Unknown currency or currency pair "
              "\"\"XYZ\"\"\",\r\n"
              "T8,2023-04-26,EUR,1M,maybe,,,,,,\"eom: unknown value 'maybe' (one of true, false, "
              "yes, no, 1, 0)\",\r\n"
              "T9,2023-04-26,EUR,0M,,,,,,,tenor: '0M': a count of zero,\r\n");
}

// With a start column, a line valued from spot shows its spot date there; a line with a start
// is calculated from it as before, the end-of-month rule off unless its eom says so.
TEST(ValueDatesBatchTest, TheStartColumnShowsTheSpotDate) {
    const KvdateRun run = runKvdate({"batch"},
                                    "start,trade_date,currency,tenor,eom,calendar\n"
                                    "2023-04-28,,,1M,,\n"
                                    "2023-04-28,,,1M,yes,\n"
                                    ",2023-04-26,EUR,1M,,\n"
                                    ",2023-04-26,EUR,1M,,GBLO\n"
                                    ",2023-04-26,,1M,,\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "start,trade_date,currency,tenor,eom,calendar,end,days,years,error,warning\r\n"
              "2023-04-28,,,1M,,,2023-05-29,31,0.084932,,\r\n"
              "2023-04-28,,,1M,yes,,2023-05-31,33,0.090411,,\r\n"
              "2023-04-28,2023-04-26,EUR,1M,,,2023-05-31,33,0.091667,,\r\n"
              ",2023-04-26,EUR,1M,,GBLO,,,,calendar: a line valued from spot takes the "
              "currency's; leave it empty,\r\n"
              ",2023-04-26,,1M,,,,,,currency: empty; a line valued from spot needs a trade_date "
              "and a currency,\r\n");
}

TEST(ValueDatesBatchTest, AHeaderNeedsAStartOrATradeDateAndACurrency) {
    const KvdateRun run = runKvdate({"batch"}, "trade_date,tenor\n2023-04-26,1M\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "kvdate: header line: no column 'start' (nor 'trade_date' and 'currency' for lines "
              "valued from spot)\n");
}

}  // namespace
