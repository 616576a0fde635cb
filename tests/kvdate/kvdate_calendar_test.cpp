// kvdate with the date library's business-centre calendars and holiday files.
//
// The holidays below are the published ones: the TARGET2 closing days (New Year, Good Friday,
// Easter Monday, 1 May, Christmas, 26 December), the English bank holidays and the US Federal
// Reserve holidays of 2023 and 2024.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "run_kvdate.h"
#include "tests/support/temp_dir.h"

namespace {

struct DealCase {
    std::vector<std::string> args;
    std::string line;
};

// clang-format off
const DealCase kDeals[] = {
    // Monday 25 March 2024 + 1W is Monday 1 April, Easter Monday in London and for TARGET2.
    {{"2024-03-25", "1W", "--calendar", "GBLO"},       "2024-04-02\t8\t0.021918"},
    {{"2024-03-25", "1W", "--calendar", "euta"},       "2024-04-02\t8\t0.021918"},
    // New York works on Easter Monday.
    {{"2024-03-25", "1W", "--calendar", "USNY"},       "2024-04-01\t7\t0.019178"},
    {{"2024-03-25", "1W", "--calendar", "GBLO+USNY"},  "2024-04-02\t8\t0.021918"},
    // Tuesday 27 August 2024 + 1M is Friday 27 September; none of the centres closes then.
    {{"2024-08-27", "1M", "--calendar", "GBLO+USNY+EUTA+JPTO+CHZU"}, "2024-09-27\t31\t0.084932"},
    // Thursday 4 July 2024: New York closed; Following moves to Friday 5 July.
    {{"2024-06-04", "1M", "--calendar", "USNY", "--convention", "F"}, "2024-07-05\t31\t0.084932"},
    {{"2024-06-04", "1M", "--calendar", "GBLO", "--convention", "F"}, "2024-07-04\t30\t0.082192"},
    // An empty file, such as /dev/null, is an empty list of holidays.
    {{"2024-03-25", "1W", "--holidays", "/dev/null"},  "2024-04-01\t7\t0.019178"},
};
// clang-format on

TEST(KvdateCalendarTest, DealsMovedByTheCentresHolidays) {
    for (const DealCase& deal : kDeals) {
        std::vector<std::string> args = {"end"};
        args.insert(args.end(), deal.args.begin(), deal.args.end());
        const KvdateRun run = runKvdate(args);
        SCOPED_TRACE(deal.args[0] + " " + deal.args[1] + " " + deal.args[3]);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, deal.line + "\n");
    }
}

TEST(KvdateCalendarTest, AnImmDateThatIsAHolidayFailsWithTheLibrarysMessage) {
    TempDir dir;
    const auto file = dir.path() / "holidays.txt";
    std::ofstream(file) << "2024-06-19\n";  // the June 2024 IMM date
    const KvdateRun run =
        runKvdate({"end", "2024-06-17", "1D", "--convention", "IMM", "--holidays", file.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "kvdate: the IMM date 2024-06-19 is a holiday in holidays.txt (Holiday defined on "
              "ImmDay)\n");
}

TEST(KvdateCalendarTest, HolidaysOfACentreOnWeekdaysOnly) {
    // London 2023: 1 January was a Sunday, observed on Monday 2 January; Christmas Day on a
    // Monday and Boxing Day on the Tuesday.
    const KvdateRun run = runKvdate({"holidays", "GBLO", "2023-01-01", "2023-12-31"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "2023-01-02\n2023-04-07\n2023-04-10\n2023-05-01\n2023-05-08\n2023-05-29\n"
              "2023-08-28\n2023-12-25\n2023-12-26\n");
}

// A desk's list marks Christmas Day 2024 open: London's bank holiday (and New York's) is a
// business day for every command, Boxing Day stays London's holiday.
TEST(KvdateCalendarTest, ADayAListMarksOpenIsABusinessDayForEveryCommand) {
    TempDir dir;
    const auto desk = dir.path() / "desk.txt";
    std::ofstream(desk) << "# the desk works Christmas Day\n2024-12-25 open\n";
    const KvdateRun end =
        runKvdate({"end", "2024-12-24", "1D", "--calendar", "GBLO", "--holidays", desk.string()});
    EXPECT_EQ(end.status, 0) << end.err;
    EXPECT_EQ(end.out, "2024-12-25\t1\t0.002740\n");

    const KvdateRun listing =
        runKvdate({"holidays", "GBLO", "2024-12-01", "2024-12-31", "--holidays", desk.string()});
    EXPECT_EQ(listing.out, "2024-12-26\n");

    const KvdateRun batch = runKvdate({"batch", "--calendar", "GBLO", "--holidays", desk.string()},
                                      "start,tenor,calendar\n"
                                      "2024-12-24,1D,\n"
                                      "2024-12-24,1D,USNY\n"
                                      "2024-12-25,1D,\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out,
              "start,tenor,calendar,end,days,years,error,warning\r\n"
              "2024-12-24,1D,,2024-12-25,1,0.002740,,\r\n"
              "2024-12-24,1D,USNY,2024-12-25,1,0.002740,,\r\n"
              "2024-12-25,1D,,2024-12-27,2,0.005479,,\r\n");

    std::ofstream(desk) << "2024-12-25 open\n2024-12-26 opn\n";
    const KvdateRun bad =
        runKvdate({"end", "2024-12-24", "1D", "--calendar", "GBLO", "--holidays", desk.string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "kvdate: --holidays: " + desk.string() +
                           " line 2: after the date only the word 'open' may follow "
                           "(YYYY-MM-DD open), not 'opn'\n");
}

TEST(KvdateCalendarTest, HolidaysFromAFileWithNoCentre) {
    TempDir dir;
    const auto file = dir.path() / "holidays.txt";
    // A Saturday holiday is not listed; the order of the file does not matter.
    std::ofstream(file) << "2024-12-25\n2024-01-06\n2024-01-01\n";
    const KvdateRun run =
        runKvdate({"holidays", "none", "2024-01-01", "2024-12-31", "--holidays", file.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "2024-01-01\n2024-12-25\n");
}

TEST(KvdateCalendarTest, BatchLinesWithTheirOwnCalendars) {
    const KvdateRun run = runKvdate({"batch", "--calendar", "USNY"},
                                    "start,tenor,calendar\n"
                                    "2024-03-25,1W,\n"
                                    "2024-03-25,1W,GBLO\n"
                                    "2024-03-25,1W,XXXX\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "start,tenor,calendar,end,days,years,error,warning\r\n"
              "2024-03-25,1W,,2024-04-01,7,0.019178,,\r\n"
              "2024-03-25,1W,GBLO,2024-04-02,8,0.021918,,\r\n"
              "2024-03-25,1W,XXXX,,,,\"calendar: Unknown business centre code \"\"XXXX\"\"\",\r\n");
}

// Input given in two pieces, with something done between them: the batch reads its input in
// blocks of 64 KiB, so the lines of the first piece are calculated before the second is read.
class SplitInput : public std::streambuf {
public:
    SplitInput(std::string first, std::string second, std::function<void()> between)
        : first_(std::move(first)), second_(std::move(second)), between_(std::move(between)) {
        setg(first_.data(), first_.data(), first_.data() + first_.size());
    }

protected:
    int_type underflow() override {
        if (between_) {
            between_();
            between_ = nullptr;
            setg(second_.data(), second_.data(), second_.data() + second_.size());
            if (!second_.empty()) return traits_type::to_int_type(second_.front());
        }
        return traits_type::eof();
    }

private:
    std::string first_;
    std::string second_;
    std::function<void()> between_;
};

// The holiday files are one snapshot for the whole batch: a file changed while the batch runs
// changes no line, and the same centres in another order and case give the same calendar.
TEST(KvdateCalendarTest, ABatchReadsItsHolidayFilesOnceAtTheStart) {
    TempDir dir;
    const auto file = dir.path() / "holidays.txt";
    std::ofstream(file) << "2024-04-02\n";
    // Monday 25 March 2024 + 1W is Easter Monday, a London holiday, and the file closes the
    // Tuesday: Wednesday 3 April. The line between the two fills the first block of input.
    const std::string first =
        "start,tenor,calendar,note\n2024-03-25,1W,GBLO+USNY,\n"
        "2024-03-25,1W,,\"" +
        std::string(70000, 'n');
    SplitInput input(first, "\"\n2024-03-25,1W,usny+gblo,\n",
                     [&] { std::ofstream(file) << "2024-04-04\n"; });
    std::istream in(&input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(kvdate::runCommandLine({"batch", "--holidays", file.string()}, in, out, err), 0);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> deals;
    while (std::getline(lines, line))
        if (line.find(",1W,") != std::string::npos && line.find("nnn") == std::string::npos)
            deals.push_back(line);
    EXPECT_EQ(deals,
              (std::vector<std::string>{"2024-03-25,1W,GBLO+USNY,,2024-04-03,9,0.024658,,\r",
                                        "2024-03-25,1W,usny+gblo,,2024-04-03,9,0.024658,,\r"}));
}

}  // namespace
