// The window's choice of holidays: its names, its calendar, and remembering it between runs.

#include "forms/HolidayChoice.h"
#include "forms/HolidaySettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui/ini_files.h"
#include "kelvarn/kelvarn.h"
#include "tests/support/temp_dir.h"

namespace {

bool isHoliday(const kelvarn::HolidayCalendar& calendar, int year, int month, int day) {
    kelvarn::KVDate date(1, 1, 2000);
    date.changeTo(day, month, year);
    return calendar.isHoliday(date);
}

TEST(HolidayChoice, TakesCodesInAnySpellingAndOrderAndNamesThemInTheLibrarysOrder) {
    const HolidayChoice choice = holidayChoiceOf("usny+Gblo", "/data/feeds/extra holidays.ics");
    EXPECT_EQ(choice.centres, (std::vector<std::string>{"GBLO", "USNY"}));
    EXPECT_EQ(choice.centreList(), "GBLO+USNY");
    EXPECT_EQ(choice.name(), "GBLO+USNY+extra holidays.ics");
    EXPECT_EQ(holidayChoiceOf("", "/x/y.txt").name(), "y.txt");
    EXPECT_TRUE(holidayChoiceOf("", "").empty());
    EXPECT_THROW(holidayChoiceOf("GBLO++USNY", ""), kelvarn::KVException);
    EXPECT_THROW(holidayChoiceOf("NYC", ""), kelvarn::KVException);
}

// Coronation day 2023 is a London holiday; 24 November 2023 only the file's.
TEST(HolidayChoice, ItsCalendarJoinsTheCentresAndTheFile) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "office.txt";
    std::ofstream(file) << "# office closures\n2023-11-24\n";
    const kelvarn::HolidayCalendar calendar = holidayChoiceOf("GBLO", file.string()).calendar();
    EXPECT_TRUE(isHoliday(calendar, 2023, 5, 8));
    EXPECT_TRUE(isHoliday(calendar, 2023, 11, 24));
    EXPECT_FALSE(isHoliday(calendar, 2023, 11, 23));

    std::ofstream(file) << "2023-11-24\n2023-02-30\n";
    try {
        holidayChoiceOf("GBLO", file.string()).calendar();
        ADD_FAILURE() << "a broken file was taken";
    } catch (const kelvarn::KVException& e) {
        EXPECT_NE(std::string(e.message()).find("office.txt line 2"), std::string::npos)
            << e.message();
    }
}

TEST(HolidayChoice, IsRememberedAndAChoiceThisVersionDoesNotKnowReadsAsNone) {
    const TempDir dir;
    const std::string name = (dir.path() / "kvdatecalc" / "kvdatecalc.ini").string();
    const HolidayChoice choice = holidayChoiceOf("EUTA+JPTO", "/home/me/a,b.ics");
    {
        gui::TIniFile settings(name);
        writeHolidayChoice(settings, choice);
    }
    EXPECT_EQ(readHolidayChoice(gui::TIniFile(name)), choice);

    gui::TIniFile settings(name);
    settings.WriteString("Holidays", "Centres", "GBLO+XXXX");
    EXPECT_TRUE(readHolidayChoice(settings).empty());
    EXPECT_TRUE(readHolidayChoice(gui::TIniFile((dir.path() / "none.ini").string())).empty());
}

}  // namespace
