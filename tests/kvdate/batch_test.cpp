// `kvdate batch`: CSV in, CSV out, a failing line keeping its place.

#include <gtest/gtest.h>

#include <ios>
#include <istream>
#include <streambuf>
#include <string>

#include "run_kvdate.h"

namespace {

TEST(BatchTest, GoodAndBadLinesKeepTheirPlacesAndUnknownColumnsPassThrough) {
    const std::string input =
        "Trade,START,Tenor,basis,Convention\r\n"
        "T1,2023-06-30,3M,ACT/360,MF\r\n"
        "T2,2023-02-30,3M,,\r\n"
        "\"T3, \"\"big\"\"\",2023-06-30,3M,,F\r\n"
        "T4,2023-06-30,4X,,\r\n"
        "T5,2023-06-30,1Y,act/act,p\r\n"
        "T6,2023-06-30,3M,ACT/363,\r\n"
        "T7,2023-06-30,3M\r\n"
        "T8,9999-12-31,1D,,F\r\n"
        "\"T9\nsecond line\",2023-06-30,1D,ACT/365,IMM-PRECEDING\r\n"
        "T10,2023-06-30,3M,,XX\r\n";
    const KvdateRun run = runKvdate({"batch"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kvdate: 6 of 10 lines failed\n");
    EXPECT_EQ(run.out,
              "Trade,START,Tenor,basis,Convention,end,days,years,error,warning\r\n"
              "T1,2023-06-30,3M,ACT/360,MF,2023-09-29,91,0.252778,,\r\n"
              "T2,2023-02-30,3M,,,,,,start: '2023-02-30': February 2023 has 28 days,\r\n"
              "\"T3, \"\"big\"\"\",2023-06-30,3M,,F,2023-10-02,94,0.257534,,\r\n"
              "T4,2023-06-30,4X,,,,,,\"tenor: unknown tenor '4X' (a count and a unit D, W, M, "
              "Y or B: 10D, 2W, 18M, 5Y, 1Y6M, 10B; or F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, "
              "F11, F12, FRA1, FRA2, FRA3, FRA4, FRA5, FRA6, FRA7, FRA8, FRA9, FRA10, FRA11, "
              "FRA12)\",\r\n"
              "T5,2023-06-30,1Y,act/act,p,2024-06-28,364,0.995920,,\r\n"
              "T6,2023-06-30,3M,ACT/363,,,,,\"basis: unknown basis 'ACT/363' (one of ACT/365, "
              "ACT/360, 30/360, 30E/360, 30E+/360, ACT/ACT ISDA, ACT/ACT AFB, ACT/ACT ICMA, "
              "ACT/365L, NL/365, ACT/364, ACT/365.25, ACT/366, BUS/252, 30U/360, 30E/360 ISDA, "
              "ACT/ACT PERIOD)\",\r\n"
              "T7,2023-06-30,3M,,,,,,3 fields where the header has 5,\r\n"
              "T8,9999-12-31,1D,,F,,,,the end date falls after 31 December 9999,\r\n"
              "\"T9\nsecond line\",2023-06-30,1D,ACT/365,IMM-PRECEDING,2023-06-21,-9,-0.024658,,"
              "the end date 2023-06-21 is before the start 2023-06-30\r\n"
              "T10,2023-06-30,3M,,XX,,,,\"convention: unknown convention 'XX' (one of MF, P, F, "
              "IMM, IMM-PRECEDING)\",\r\n");
}

TEST(BatchTest, AllGoodLinesGiveStatusZero) {
    const KvdateRun run = runKvdate({"batch"}, "tenor,start\n1D,2023-06-29\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out,
        "tenor,start,end,days,years,error,warning\r\n1D,2023-06-29,2023-06-30,1,0.002740,,\r\n");
}

// As spreadsheets save CSV: a byte-order mark, CR-only line ends, spaces around the values.
TEST(BatchTest, SpreadsheetHabitsAreRead) {
    const KvdateRun run = runKvdate({"batch"},
                                    "\xEF\xBB\xBFstart , tenor,basis\r"
                                    " 2023-06-30 , 3M , ACT/360 \r"
                                    "2023-06-30,\t1m\t,\r");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "start , tenor,basis,end,days,years,error,warning\r\n"
              " 2023-06-30 , 3M , ACT/360 ,2023-09-29,91,0.252778,,\r\n"
              "2023-06-30,\t1m\t,,2023-07-31,31,0.084932,,\r\n");
}

TEST(BatchTest, AHeaderWithoutLinesGivesTheHeaderAlone) {
    const KvdateRun run = runKvdate({"batch"}, "start,tenor\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "start,tenor,end,days,years,error,warning\r\n");
}

TEST(BatchTest, CalendarColumnFallsBackToTheOption) {
    const KvdateRun run = runKvdate({"batch", "--calendar", "none"},
                                    "start,tenor,calendar\n"
                                    "2023-06-30,3M,\n"
                                    "2023-06-30,3M,None\n"
                                    "2023-06-30,3M,GBLX\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "start,tenor,calendar,end,days,years,error,warning\r\n"
              "2023-06-30,3M,,2023-09-29,91,0.249315,,\r\n"
              "2023-06-30,3M,None,2023-09-29,91,0.249315,,\r\n"
              "2023-06-30,3M,GBLX,,,,\"calendar: Unknown business centre code \"\"GBLX\"\"\",\r\n");
}

TEST(BatchTest, LinesTheReaderCouldNotTrustFail) {
    const KvdateRun run = runKvdate({"batch"},
                                    "start,tenor\n"
                                    "2023-06-30,3\"M\n"
                                    "2023-06-30,\"3\"M\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "start,tenor,end,days,years,error,warning\r\n"
              "2023-06-30,\"3\"\"M\",,,,quote inside an unquoted field,\r\n"
              "2023-06-30,3M,,,,text after a closing quote,\r\n");
}

// A quote left open makes one quoted field of every line after it: the batch stops there and
// names the line where that record began, rather than giving the lines after it as one failed
// line (or none at all).
TEST(BatchTest, AQuoteLeftOpenStopsTheBatchAtTheLineItBegan) {
    std::string longInput = "trade,start,tenor\n";
    for (int i = 2; i <= 100000; ++i)
        longInput += "T" + std::to_string(i) + (i == 7 ? ",\"2023-06-30,3M\n" : ",2023-06-30,3M\n");
    std::string firstRows = "trade,start,tenor,end,days,years,error,warning\r\n";
    for (int i = 2; i < 7; ++i)
        firstRows += "T" + std::to_string(i) + ",2023-06-30,3M,2023-09-29,91,0.249315,,\r\n";
    const struct {
        std::string input;
        std::string out;
        std::string err;
    } kCases[] = {
        {"start,tenor\n2023-06-30,3M\n2023-06-30,\"3M\n2023-06-30,3M\n",
         "start,tenor,end,days,years,error,warning\r\n2023-06-30,3M,2023-09-29,91,0.249315,,\r\n",
         "kvdate: line 3: quoted field not closed at the end of the input; nothing from there on "
         "was read\n"},
        {longInput, firstRows,
         "kvdate: line 7: quoted field runs past 1048576 bytes without its closing quote; "
         "nothing from there on was read\n"},
    };
    for (const auto& c : kCases) {
        const KvdateRun run = runKvdate({"batch"}, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

struct HeaderCase {
    const char* input;
    const char* message;
};

// clang-format off
const HeaderCase kHeaderErrors[] = {
    {"",                         "kvdate: no header line on standard input\n"},
    {"\n\n",                     "kvdate: no header line on standard input\n"},
    {"start,date\n",             "kvdate: header line: no column 'tenor'\n"},
    {"tenor\n",                  "kvdate: header line: no column 'start' (nor 'trade_date' and 'currency' for lines valued from spot)\n"},
    {"start,tenor,Start\n",      "kvdate: header line: column 'start' appears twice\n"},
    {"start,tenor, Start \n",    "kvdate: header line: column 'start' appears twice\n"},
    {"start,tenor,End\n",        "kvdate: header line: column 'end' is one the batch adds; rename it\n"},
    {"warning,start,tenor\n",    "kvdate: header line: column 'warning' is one the batch adds; rename it\n"},
    {"start,tenor,\"basis\n",    "kvdate: header line: quoted field not closed at the end of the input\n"},
};
// clang-format on

TEST(BatchTest, AHeaderItCannotUseIsAUsageErrorWithNothingWritten) {
    for (const HeaderCase& c : kHeaderErrors) {
        SCOPED_TRACE(c.input);
        const KvdateRun run = runKvdate({"batch"}, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

// Input that gives its text and then fails as a disk or a network file system can: the stream
// sets badbit, which is not the end of the input.
class FailingInput : public std::streambuf {
public:
    explicit FailingInput(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text_;
};

// A read error midway gives the lines read before it, and then the error: never the status of
// a batch that read all its input.
TEST(BatchTest, AReadErrorIsNotTheEndOfTheInput) {
    std::string input = "start,tenor\n";
    std::string allRows = "start,tenor,end,days,years,error,warning\r\n";
    for (int i = 0; i < 6000; ++i) {
        input += "2023-06-30,3M\n";
        allRows += "2023-06-30,3M,2023-09-29,91,0.249315,,\r\n";
    }
    FailingInput failing(input);
    std::istream in(&failing);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(kvdate::runCommandLine({"batch"}, in, out, err), 3);
    EXPECT_EQ(err.str(), "kvdate: cannot read standard input\n");
    EXPECT_LT(out.str().size(), allRows.size());
    EXPECT_EQ(allRows.substr(0, out.str().size()), out.str());
    EXPECT_TRUE(out.str().ends_with("\r\n"));
}

}  // namespace
