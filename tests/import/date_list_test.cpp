#include <gtest/gtest.h>

#include "tests/import/import_testing.h"

using civil::Ymd;

namespace {

TEST(DateList, ReadsDatesCommentsBlankLinesAndLineEnds) {
    const std::string text =
        "\xEF\xBB\xBF# London extras\r\n"
        "2023-05-08\r\n"
        "\r\n"
        "   2022-09-19   # the Queen's funeral\n"
        "\t\n"
        "1900-01-01\n"
        "9999-12-31";  // no line end at the end
    const kelvarn::HolidayCalendar calendar = calendarFromText(text, "extras.txt");
    EXPECT_EQ(holidaysBetween(calendar, {2022, 1, 1}, {2023, 12, 31}),
              (std::vector<Ymd>{{2022, 9, 19}, {2023, 5, 8}}));
    EXPECT_TRUE(calendar.isHoliday(dateOf({1900, 1, 1})));
    EXPECT_TRUE(calendar.isHoliday(dateOf({9999, 12, 31})));
}

TEST(DateList, EmptyTextAddsNothing) {
    for (const char* text : {"", "\n\n", "# nothing yet\n"})
        EXPECT_TRUE(holidaysBetween(calendarFromText(text), {1999, 1, 1}, {2001, 1, 1}).empty());
}

// A desk's open days: the day the list marks open is no holiday, whatever other line or file
// says it is; the word in any case, a comment after it.
TEST(DateList, ADayMarkedOpenIsNoHoliday) {
    const std::string text =
        "2024-12-24\n"
        "2024-12-25\n"
        "2024-12-26\n"
        "2024-12-24 open\n"
        "  2024-12-26\tOPEN   # the desk works Boxing Day\r\n"
        "2025-01-01 Open\n";  // open, and never a holiday: harmless
    const kelvarn::HolidayCalendar calendar = calendarFromText(text, "desk.txt");
    EXPECT_EQ(holidaysBetween(calendar, {2024, 12, 1}, {2025, 1, 31}),
              (std::vector<Ymd>{{2024, 12, 25}}));
}

TEST(DateList, RefusedWholeNamingTheLine) {
    // The line quoted as written.
    const auto expected = [](const std::string& line) {
        return ": expected a date as YYYY-MM-DD, or YYYY-MM-DD open for a day the market works (or "
               "an iCalendar file beginning with BEGIN:VCALENDAR), not \"" +
               line + "\"";
    };
    const std::string onlyOpen =
        ": after the date only the word 'open' may follow (YYYY-MM-DD open), not ";
    const std::string mixed =
        ": an iCalendar line in a list of dates: a file is either an iCalendar file beginning "
        "with BEGIN:VCALENDAR or a list of dates, not both";
    // clang-format off
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"2023-05-08\nChristmas\n", "list.txt line 2" + expected("Christmas")},
        {"2023-5-8\n", "list.txt line 1" + expected("2023-5-8")},
        {"2023-05-08 2023-05-09\n", "list.txt line 1" + onlyOpen + "'2023-05-09'"},
        {"2024-12-23\n2024-12-24 opn\n", "list.txt line 2" + onlyOpen + "'opn'"},
        {"2024-12-24 open now\n", "list.txt line 1" + onlyOpen + "'open now'"},
        {"2024-12-24 closed\n", "list.txt line 1" + onlyOpen + "'closed'"},
        {"2024-12-24open\n", "list.txt line 1" + expected("2024-12-24open")},
        {"open\n", "list.txt line 1" + expected("open")},
        {"open 2024-12-24\n", "list.txt line 1" + expected("open 2024-12-24")},
        {"2024-02-30 open\n", "list.txt line 1: no such day 2024-2-30"},
        {"  08.05.2023 # May\n", "list.txt line 1" + expected("08.05.2023 # May")},
        {"2023-05-08x\n", "list.txt line 1" + expected("2023-05-08x")},
        {"+023-05-08\n", "list.txt line 1" + expected("+023-05-08")},
        {std::string("2023-05-08\n\0\x01\x02", 14), "list.txt line 2" + expected("???")},
        {"2023-02-29\n", "list.txt line 1: no such day 2023-2-29"},
        {"2023-13-01\n", "list.txt line 1: no such day 2023-13-1"},
        {"2023-04-31\n", "list.txt line 1: no such day 2023-4-31"},
        {"2023-01-00\n", "list.txt line 1: no such day 2023-1-0"},
        {"2020-01-01\n1899-12-31\n", "list.txt line 2: the year 1899 is outside the years 1900 to 9999"},
        {"0000-01-01\n", "list.txt line 1: the year 0 is outside the years 1900 to 9999"},
        {"BEGIN:VEVENT\n", "list.txt line 1" + mixed},
        {"2024-12-24\nBEGIN:VCALENDAR\nEND:VCALENDAR\n", "list.txt line 2" + mixed},
        {"2024-12-24\nDTSTART;VALUE=DATE:20241225\n", "list.txt line 2" + mixed},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(refusal(c.text, "list.txt"), c.message) << c.text;
}

TEST(DateList, LeapDays) {
    const kelvarn::HolidayCalendar calendar = calendarFromText("2000-02-29\n2024-02-29\n");
    EXPECT_TRUE(calendar.isHoliday(dateOf({2000, 2, 29})));
    EXPECT_TRUE(calendar.isHoliday(dateOf({2024, 2, 29})));
    EXPECT_EQ(refusal("1900-02-29\n", "list.txt"), "list.txt line 1: no such day 1900-2-29");
}

}  // namespace
