#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "tests/import/import_testing.h"
#include "tests/support/temp_dir.h"

namespace {

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(HolidayFile, ReadsBothFormatsFromFiles) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    write(dir.path() / "extra.txt", "2023-05-08\n");
    write(dir.path() / "feed.ics",
          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:a\r\n"
          "DTSTAMP:20230101T000000Z\r\nDTSTART;VALUE=DATE:20220919\r\nEND:VEVENT\r\n"
          "END:VCALENDAR\r\n");
    kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("USNY");
    kelvarn::addHolidaysFromFile(calendar, dir.path() / "extra.txt");
    kelvarn::addHolidaysFromFile(calendar, dir.path() / "feed.ics");
    EXPECT_EQ(holidaysBetween(calendar, {2022, 9, 1}, {2022, 9, 30}),
              (std::vector<civil::Ymd>{{2022, 9, 5}, {2022, 9, 19}}));
    EXPECT_TRUE(calendar.isHoliday(dateOf({2023, 5, 8})));
}

// Christmas Day 2024, a Wednesday, is a London bank holiday (Banking and Financial Dealings
// Act 1971, by common law); a desk that works it marks it open, and it is a business day again.
// Boxing Day stays a holiday.
TEST(HolidayFile, AnOpenDayOverridesACentresHoliday) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    write(dir.path() / "desk.txt", "2024-12-25 open\n");
    kelvarn::HolidayCalendar calendar = kelvarn::businessCentreCalendar("GBLO");
    ASSERT_TRUE(calendar.isHoliday(dateOf({2024, 12, 25})));
    kelvarn::addHolidaysFromFile(calendar, dir.path() / "desk.txt");
    EXPECT_EQ(holidaysBetween(calendar, {2024, 12, 20}, {2024, 12, 31}),
              (std::vector<civil::Ymd>{{2024, 12, 26}}));
    kelvarn::KVDate next = dateOf({2024, 12, 25});
    EXPECT_EQ(ymdOf(next.nextBusinessDay(calendar)), (civil::Ymd{2024, 12, 25}));
}

// libical would pass over a list's line among the iCalendar lines; the file is refused whole.
TEST(HolidayFile, AnICalendarFileWithListLinesIsRefused) {
    const std::string feed =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
        "2024-12-24 open\r\n"
        "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20230101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20241225\r\nDESCRIPTION:closed all day and\r\n"
        " 2024-12-26 too\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    EXPECT_EQ(refusal(feed, "feed.ics"),
              "feed.ics line 4: a line of a list of dates in an iCalendar file: a file is either "
              "an iCalendar file or a list of dates, not both");
    // A folded line that begins with a date is part of the line before it.
    std::string folded = feed;
    folded.erase(folded.find("2024-12-24 open\r\n"), 17);
    EXPECT_EQ(holidaysBetween(calendarFromText(folded, "feed.ics"), {2024, 12, 1}, {2024, 12, 31}),
              (std::vector<civil::Ymd>{{2024, 12, 25}}));
}

TEST(HolidayFile, RefusalNamesTheFile) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::filesystem::path bad = dir.path() / "bad.txt";
    write(bad, "2023-05-08\n2023-05-32\n");
    kelvarn::HolidayCalendar calendar;
    EXPECT_EQ(thrownText([&] { kelvarn::addHolidaysFromFile(calendar, bad); }),
              bad.string() + " line 2: no such day 2023-5-32");
    EXPECT_FALSE(calendar.isHoliday(dateOf({2023, 5, 8})));

    const std::filesystem::path missing = dir.path() / "missing.ics";
    EXPECT_EQ(thrownText([&] { kelvarn::addHolidaysFromFile(calendar, missing); }),
              missing.string() + ": cannot be read: No such file or directory");
    EXPECT_EQ(thrownText([&] {
                  kelvarn::addHolidaysFromFile(calendar, dir.path());
              }).rfind(dir.path().string() + ": cannot be read", 0),
              0u);
}

// A file is read to its end whatever size the file system gives for it: a named pipe has none
// (0), as have the files of /proc.
TEST(HolidayFile, APipeIsReadToItsEnd) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::filesystem::path fifo = dir.path() / "holidays.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer(
        [&] { std::ofstream(fifo, std::ios::binary) << "2023-05-08\n2023-12-25\n"; });
    kelvarn::HolidayCalendar calendar;
    const std::string refused = thrownText([&] { kelvarn::addHolidaysFromFile(calendar, fifo); });
    // Should the reader not have opened the pipe, the writer is let go rather than left waiting.
    const int unblock = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (unblock >= 0) close(unblock);
    EXPECT_EQ(refused, "(nothing thrown)");
    EXPECT_EQ(holidaysBetween(calendar, {2023, 1, 1}, {2023, 12, 31}),
              (std::vector<civil::Ymd>{{2023, 5, 8}, {2023, 12, 25}}));
}

// A file without an end (or one that grows while it is read) is read to the cap and refused.
TEST(HolidayFile, AFileWithoutAnEndIsRefusedAtTheCap) {
    kelvarn::HolidayCalendar calendar;
    EXPECT_EQ(thrownText([&] { kelvarn::addHolidaysFromFile(calendar, "/dev/zero"); }),
              "/dev/zero: is too large for a holiday file (more than 67108864 bytes)");
}

}  // namespace
