#include <gtest/gtest.h>

#include <string>

#include "tests/import/import_testing.h"

using civil::Ymd;

namespace {

// A calendar text around the given event lines, with CRLF line ends as RFC 5545 asks.
std::string feed(const std::string& events) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kelvarn//Tests//EN\r\n";
    text += events;
    text += "END:VCALENDAR\r\n";
    return text;
}

std::string event(const std::string& lines) {
    return "BEGIN:VEVENT\r\nUID:test\r\nDTSTAMP:20230101T000000Z\r\n" + lines + "END:VEVENT\r\n";
}

// The nth given weekday of a month, counted with the tests' own integer calendar.
Ymd nthWeekday(std::int32_t year, std::int32_t month, std::int32_t weekday, std::int32_t n) {
    Ymd d{year, month, 1};
    while (civil::weekdayOf(d) != weekday) d = civil::nextDay(d);
    for (int i = 1; i < n; ++i)
        for (int k = 0; k < 7; ++k) d = civil::nextDay(d);
    return d;
}

constexpr std::int32_t kThursday = 0;

TEST(ICalendar, AllDayEventsWithExclusiveEndAndSeveralDays) {
    const std::string text = feed(
        event(
            "SUMMARY:Coronation\r\nDTSTART;VALUE=DATE:20230508\r\nDTEND;VALUE=DATE:20230509\r\n") +
        event("SUMMARY:Christmas\r\nDTSTART;VALUE=DATE:20231225\r\nDTEND;VALUE=DATE:20231227\r\n") +
        event("SUMMARY:Works "
              "outing\r\nDTSTART;VALUE=DATE:20230728\r\nDTEND;VALUE=DATE:20230801\r\n") +
        event("SUMMARY:No end\r\nDTSTART;VALUE=DATE:20230315\r\n") +
        event("SUMMARY:Two days\r\nDTSTART;VALUE=DATE:20230405\r\nDURATION:P2D\r\n"));
    EXPECT_EQ(holidaysBetween(calendarFromText(text), {2023, 1, 1}, {2023, 12, 31}),
              (std::vector<Ymd>{{2023, 3, 15},
                                {2023, 4, 5},
                                {2023, 4, 6},
                                {2023, 5, 8},
                                {2023, 7, 28},
                                {2023, 7, 29},
                                {2023, 7, 30},
                                {2023, 7, 31},
                                {2023, 12, 25},
                                {2023, 12, 26}}));
}

// Folded lines (a line end followed by a space or a tab continues the line, even inside a
// name or a value), LF-only line ends, lower case names, a time zone component and a to-do,
// and a cancelled event, which gives no day.
TEST(ICalendar, FoldedLinesAndWhatIsSkipped) {
    const std::string text =
        "\n  \nbegin:vcalendar\nVERSION:2.0\nPRODID:-//Kelvarn//Tests//EN\n"
        "BEGIN:VTIMEZONE\nTZID:Europe/London\nBEGIN:STANDARD\nDTSTART:19701025T020000\n"
        "TZOFFSETFROM:+0100\nTZOFFSETTO:+0000\nEND:STANDARD\nEND:VTIMEZONE\n"
        "BEGIN:VTODO\nUID:todo\nDTSTART:20230601T090000\nEND:VTODO\n"
        "BEGIN:VEVENT\nUID:a\nSUMMARY:A very long summary that a feed would fold after\n"
        "  seventy-five octets\nDTST\n ART;VALUE=DA\n\tTE:2023\n 0508\nEND:VEVENT\n"
        "BEGIN:VEVENT\nUID:b\nSTATUS:CANCELLED\nDTSTART;VALUE=DATE:20230509\nEND:VEVENT\n"
        "end:vcalendar\n";
    EXPECT_EQ(holidaysBetween(calendarFromText(text), {2023, 1, 1}, {2023, 12, 31}),
              (std::vector<Ymd>{{2023, 5, 8}}));
}

TEST(ICalendar, YearlyRulesExpanded) {
    const std::string text = feed(
        event("SUMMARY:Thanksgiving\r\nDTSTART;VALUE=DATE:20201126\r\n"
              "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH\r\nEXDATE;VALUE=DATE:20211125\r\n") +
        event("SUMMARY:New Year\r\nDTSTART;VALUE=DATE:20000101\r\nRRULE:FREQ=YEARLY;COUNT=3\r\n") +
        event("SUMMARY:Christmas\r\nDTSTART;VALUE=DATE:20201225\r\nDTEND;VALUE=DATE:20201227\r\n"
              "RRULE:FREQ=YEARLY;UNTIL=20211231\r\n"));
    const kelvarn::HolidayCalendar calendar = calendarFromText(text);
    EXPECT_EQ(holidaysBetween(calendar, {1999, 1, 1}, {2003, 1, 31}),
              (std::vector<Ymd>{{2000, 1, 1}, {2001, 1, 1}, {2002, 1, 1}}));
    EXPECT_EQ(holidaysBetween(calendar, {2019, 11, 1}, {2022, 12, 31}),
              (std::vector<Ymd>{{2020, 11, 26},
                                {2020, 12, 25},
                                {2020, 12, 26},
                                {2021, 12, 25},
                                {2021, 12, 26},
                                {2022, 11, 24}}));
    // A rule without an end goes on for centuries without hanging.
    for (const std::int32_t year : {2023, 2100, 2400, 2500})
        EXPECT_TRUE(calendar.isHoliday(dateOf(nthWeekday(year, 11, kThursday, 4)))) << year;
}

TEST(ICalendar, RefusedWholeNamingTheLine) {
    const std::string allDay = "DTSTART;VALUE=DATE:20230508\r\n";
    // clang-format off
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {feed(event("DTSTART:20230508T090000Z\r\n")),
         "test.ics line 4: not an all-day event: DTSTART has a time of day"},
        {feed(event(allDay) + event("DTSTART;TZID=Europe/London:20230509T000000\r\n")),
         "test.ics line 9: not an all-day event: DTSTART has a time of day"},
        {feed(event(allDay + "DTEND:20230509T000000Z\r\n")),
         "test.ics line 4: not an all-day event: DTEND has a time of day"},
        {feed(event("DTSTART;VALUE=DATE:2023XX08\r\n")), "test.ics line 7: not valid iCalendar"},
        {feed(event(allDay) + "this line is no property\r\n"), "test.ics line 9: not valid iCalendar"},
        {feed(event(allDay)).substr(0, feed(event(allDay)).size() - 15),
         "test.ics line 8: the text ends inside a component (an END line is missing)"},
        {"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nEND:VCALENDAR\r\n",
         "test.ics line 3: END without a BEGIN before it"},
        {feed(event("DTSTART;VALUE=DATE:18991231\r\n")),
         "test.ics line 4: the year 1899 is outside the years 1900 to 9999"},
        {feed(event("DTSTART;VALUE=DATE:20230230\r\n")), "test.ics line 4: no such day 2023-2-30"},
        {feed(event(allDay + "DTEND;VALUE=DATE:20230508\r\n")),
         "test.ics line 4: DTEND is not after DTSTART"},
        {feed(event(allDay + "DURATION:PT12H\r\n")),
         "test.ics line 4: DURATION is not a number of whole days"},
        {feed(event("SUMMARY:no start\r\n")), "test.ics line 4: the event has no DTSTART"},
        {feed(event(allDay + "RRULE:FREQ=WEEKLY\r\n")),
         "test.ics line 4: only yearly RRULEs (FREQ=YEARLY) are read"},
        {feed(event(allDay + "RRULE:FREQ=YEARLY;BYYEARDAY=100\r\n")),
         "test.ics line 4: only BYMONTH, BYMONTHDAY and BYDAY are read in an RRULE"},
        {feed(event(allDay + "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n")),
         "test.ics line 4: the RRULE names a day of the month that never occurs"},
        {feed(event(allDay + "RRULE:FREQ=YEARLY;BYMONTH=2;BYDAY=6MO\r\n")),
         "test.ics line 4: the RRULE names a weekday of the month that never occurs"},
        {feed(event(allDay + "RRULE:FREQ=YEARLY;BYMONTHDAY=1;BYDAY=2MO\r\n")),
         "test.ics line 4: an RRULE with BYMONTHDAY is read only with plain weekdays in BYDAY"},
        {feed(event(allDay + "RDATE;VALUE=DATE:20240508\r\n")),
         "test.ics line 4: RDATE is not read; list the days as events of their own"},
        {feed(event(allDay + std::string("SUMMARY:a\0b\r\n", 13))),
         "test.ics line 8: contains a NUL character"},
        {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n", "test.ics line 2: the text ends inside a component (an END line is missing)"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(refusal(c.text), c.message) << c.text;
}

// Days past what any holiday file needs are refused, however they are asked for: a day every
// day for 8,000 years, or yearly rules for events of a whole year.
TEST(ICalendar, WorkIsBounded) {
    EXPECT_EQ(refusal(feed(event("DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:99991231\r\n"))),
              "test.ics line 4: the file gives more than 250000 days");
    const std::string yearLong =
        event("DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:19001231\r\nRRULE:FREQ=YEARLY\r\n");
    EXPECT_EQ(refusal(feed(yearLong + yearLong)),
              "test.ics line 11: the file gives more than 250000 days");
}

// Components may nest eight deep, the VCALENDAR counted; a ninth level is refused at its
// BEGIN line before libical sees the text (libical, and the walk of its components, recurse
// once a level). A BEGIN counts with parameters too, as libical may take it for one.
TEST(ICalendar, NestingUpToTheLimit) {
    const auto nested = [](int levels, const std::string& begin) {
        std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n";
        for (int level = 2; level < levels; ++level)
            text += begin + "X-LEVEL" + std::to_string(level) + "\r\n";
        text +=
            "BEGIN:VEVENT\r\nUID:deep\r\nDTSTAMP:20230101T000000Z\r\n"
            "DTSTART;VALUE=DATE:20230508\r\nEND:VEVENT\r\n";
        for (int level = levels - 1; level >= 2; --level)
            text += "END:X-LEVEL" + std::to_string(level) + "\r\n";
        return text + "END:VCALENDAR\r\n";
    };
    EXPECT_EQ(holidaysBetween(calendarFromText(nested(8, "BEGIN:")), {2023, 1, 1}, {2023, 12, 31}),
              (std::vector<Ymd>{{2023, 5, 8}}));
    EXPECT_EQ(refusal(nested(9, "BEGIN:")), "test.ics line 11: components nested more than 8 deep");
    EXPECT_EQ(refusal(nested(9, "begin;x-p=1:")),
              "test.ics line 11: components nested more than 8 deep");
}

// The structure is checked before libical parses anything, so that no shape of file up to the
// size cap costs more than seconds and a few hundred megabytes.
TEST(ICalendar, StructurePastTheLimitsIsRefusedWithItsLine) {
    const std::string allDay = "DTSTART;VALUE=DATE:20230508\r\n";
    std::string tinyLines;
    for (int i = 0; i < 200000; ++i) tinyLines += "X-A:1\r\n";
    std::string parameters = "X-A";
    for (int i = 0; i < 101; ++i) parameters += ";P=1";
    // With DTSTART's VALUE=DATE, four of these lines make 199,997 parameters and values beyond
    // the first of a list, and a fifth with four more goes past 200,000.
    std::string dates = "EXDATE;VALUE=DATE:20240101";
    for (int i = 0; i < 49998; ++i) dates += ",20240101";
    dates += "\r\n";
    const std::string longLine = "DESCRIPTION:" + std::string((1 << 20) - 11, 'a');
    std::string folded = "DESCRIPTION:";
    for (int i = 0; i < 1 << 14; ++i) folded += "\r\n " + std::string(64, 'f');
    // clang-format off
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {feed(event(allDay + tinyLines)), "test.ics line 200001: more than 200000 content lines"},
        {feed(event(allDay + parameters + ":1\r\n")), "test.ics line 8: more than 100 parameters on one line"},
        {feed(event(allDay + "RRULE:FREQ=YEARLY\r\n" + dates + dates + dates + dates + "EXDATE;VALUE=DATE:20250101,20260101,20270101,20280101\r\n")),
         "test.ics line 13: more than 200000 parameters and list values"},
        {feed(event(allDay + longLine + "\r\n")), "test.ics line 8: a content line longer than 1048576 bytes"},
        {feed(event(allDay + folded + "\r\n")), "test.ics line 8: a content line longer than 1048576 bytes"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(refusal(c.text), c.message) << c.text.substr(0, 200);
}

TEST(ICalendar, ALineAtTheLengthLimitIsRead) {
    const std::string longLine = "DESCRIPTION:" + std::string((1 << 20) - 12, 'a');
    EXPECT_EQ(
        holidaysBetween(
            calendarFromText(feed(event("DTSTART;VALUE=DATE:20230508\r\n" + longLine + "\r\n"))),
            {2023, 1, 1}, {2023, 12, 31}),
        (std::vector<Ymd>{{2023, 5, 8}}));
}

// The years the rules search are counted as they are expanded, so that rules that occur
// rarely (29 February on a Monday: every 28 years or more) cost a file as much as yearly ones
// over the same span, however few days they give; a COUNT ends the search.
TEST(ICalendar, TheRulesSearchWithinABudgetOfYears) {
    kelvarn::HolidayFileLimits limits;
    limits.maxRecurrenceYears = 2000;
    const std::string rare = event(
        "DTSTART;VALUE=DATE:19040229\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO\r\n");
    const std::string counted =
        event("DTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=YEARLY;COUNT=3\r\n");
    std::string manyCounted;
    for (int i = 0; i < 100; ++i) manyCounted += counted;

    kelvarn::HolidayCalendar read;
    kelvarn::addHolidaysFromText(read, feed(rare + rare + manyCounted), "test.ics", limits);
    EXPECT_EQ(holidaysBetween(read, {2016, 1, 1}, {2016, 12, 31}),
              (std::vector<Ymd>{{2016, 2, 29}}));

    kelvarn::HolidayCalendar refused;
    EXPECT_EQ(thrownText([&] {
                  kelvarn::addHolidaysFromText(refused, feed(rare + rare + rare), "test.ics",
                                               limits);
              }),
              "test.ics line 16: the RRULEs search more than 2000 years in all");
}

}  // namespace
