// A choice of holidays: its names, its calendar, and remembering it in settings.

#include "kelvarn/import/holiday_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "kelvarn/kelvarn.h"
#include "tests/support/temp_dir.h"

namespace {

using kelvarn::HolidayChoice;
using kelvarn::holidayChoiceOf;

bool isHoliday(const kelvarn::HolidayCalendar& calendar, int year, int month, int day) {
    return calendar.isHoliday(kelvarn::KVDate::fromYearMonthDay(year, month, day));
}

// A settings file's section, as a map of keys to values.
using Section = std::map<std::string, std::string>;

void write(Section& section, const HolidayChoice& choice) {
    for (const auto& [key, value] : kelvarn::holidaySettingsOf(choice)) section[key] = value;
}

HolidayChoice read(const Section& section) {
    return kelvarn::holidayChoiceFromSettings([&](const std::string& key) {
        const auto found = section.find(key);
        return found == section.end() ? std::string() : found->second;
    });
}

TEST(HolidayChoice, TakesCodesInAnySpellingAndOrderAndNamesThemInTheLibrarysOrder) {
    const HolidayChoice choice = holidayChoiceOf("usny+Gblo", {"/data/feeds/extra holidays.ics"});
    EXPECT_EQ(choice.centres, (std::vector<std::string>{"GBLO", "USNY"}));
    EXPECT_EQ(choice.centreList(), "GBLO+USNY");
    EXPECT_EQ(choice.name(), "GBLO+USNY+extra holidays.ics");
    EXPECT_EQ(holidayChoiceOf("", {"/x/y.txt", "z.ics"}).name(), "y.txt+z.ics");
    EXPECT_TRUE(holidayChoiceOf("", {}).empty());
    EXPECT_TRUE(holidayChoiceOf("None", {}).empty());
    EXPECT_THROW(holidayChoiceOf("GBLO++USNY", {}), kelvarn::KVException);
    EXPECT_THROW(holidayChoiceOf("NYC", {}), kelvarn::KVException);
}

// Coronation day 2023 is a London holiday; 24 November 2023 only the file's.
TEST(HolidayChoice, ItsCalendarJoinsTheCentresAndTheFile) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "office.txt";
    std::ofstream(file) << "# office closures\n2023-11-24\n";
    const kelvarn::HolidayCalendar calendar = holidayChoiceOf("GBLO", {file.string()}).calendar();
    EXPECT_TRUE(isHoliday(calendar, 2023, 5, 8));
    EXPECT_TRUE(isHoliday(calendar, 2023, 11, 24));
    EXPECT_FALSE(isHoliday(calendar, 2023, 11, 23));

    std::ofstream(file) << "2023-11-24\n2023-02-30\n";
    try {
        holidayChoiceOf("GBLO", {file.string()}).calendar();
        ADD_FAILURE() << "a broken file was taken";
    } catch (const kelvarn::KVException& e) {
        EXPECT_NE(std::string(e.message()).find("office.txt line 2"), std::string::npos)
            << e.message();
    }
}

TEST(HolidayChoice, IsRememberedAndAChoiceThisVersionDoesNotKnowReadsAsNone) {
    Section section;
    const HolidayChoice choice = holidayChoiceOf("EUTA+JPTO", {"/home/me/a,b.ics", "/c d.txt"});
    write(section, choice);
    EXPECT_EQ(section.at("Centres"), "EUTA+JPTO");
    EXPECT_EQ(read(section), choice);

    // A shorter list of files ends where it ends, whatever was remembered before.
    const HolidayChoice shorter = holidayChoiceOf("GBLO", {"/e.ics"});
    write(section, shorter);
    EXPECT_EQ(read(section), shorter);
    write(section, {});
    EXPECT_TRUE(read(section).empty());

    section["Centres"] = "GBLO+XXXX";
    EXPECT_TRUE(read(section).empty());
    EXPECT_TRUE(read(Section()).empty());
}

}  // namespace
