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

}  // namespace
