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

// An open day wins over every source of the choice: the centres' holidays and every other
// file's, whichever file comes first. Christmas 2024 and 27 December (only the office's) are
// open; Boxing Day stays London's holiday.
TEST(HolidayChoice, AnOpenDayWinsOverTheCentresAndEveryFile) {
    const TempDir dir;
    const std::filesystem::path desk = dir.path() / "desk.txt";
    const std::filesystem::path office = dir.path() / "office.txt";
    std::ofstream(desk) << "2024-12-25 open\n2024-12-27 OPEN\n";
    std::ofstream(office) << "2024-12-25\n2024-12-27\n2024-12-30\n";
    for (const auto& files : {std::vector<std::string>{desk.string(), office.string()},
                              std::vector<std::string>{office.string(), desk.string()}}) {
        const kelvarn::HolidayCalendar calendar = holidayChoiceOf("GBLO", files).calendar();
        EXPECT_FALSE(isHoliday(calendar, 2024, 12, 25));
        EXPECT_TRUE(isHoliday(calendar, 2024, 12, 26));
        EXPECT_FALSE(isHoliday(calendar, 2024, 12, 27));
        EXPECT_TRUE(isHoliday(calendar, 2024, 12, 30));
    }

    // A bad open line refuses the whole choice, naming the file and the line.
    std::ofstream(desk) << "2024-12-25 open\n2024-12-27 opn\n";
    try {
        holidayChoiceOf("GBLO", {office.string(), desk.string()}).calendar();
        ADD_FAILURE() << "a broken file was taken";
    } catch (const kelvarn::KVException& e) {
        EXPECT_EQ(std::string(e.message()),
                  desk.string() +
                      " line 2: after the date only the word 'open' may follow (YYYY-MM-DD open), "
                      "not 'opn'");
    }
}

// Files extend nothing: the horizon is the centres' alone, and a choice of files has no limit.
TEST(HolidayChoice, ItsHorizonIsTheCentresAndFilesExtendNothing) {
    const kelvarn::KVDate lastDay = kelvarn::KVDate::fromYearMonthDay(9999, 12, 31);
    EXPECT_EQ(holidayChoiceOf("", {"/x/y.txt"}).horizon(), kelvarn::kLastCentreYear);
    EXPECT_EQ(holidayChoiceOf("", {"/x/y.txt"}).horizonWarning({&lastDay, 1}), std::nullopt);
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres()) {
        const HolidayChoice choice = holidayChoiceOf("GBLO+" + std::string(centre.code), {"y.txt"});
        EXPECT_EQ(choice.horizon(), centre.horizon) << centre.code;
        const kelvarn::KVDate start = kelvarn::KVDate::fromYearMonthDay(centre.horizon, 12, 1);
        kelvarn::KVDate end = start;
        end.addMonths(1);
        const std::vector<kelvarn::KVDate> used = {start, end};
        if (centre.horizon == kelvarn::kLastCentreYear) {
            EXPECT_EQ(choice.horizonWarning(used), std::nullopt) << centre.code;
        } else {
            EXPECT_EQ(choice.horizonWarning(used),
                      std::string(centre.code) + " holidays are published to " +
                          std::to_string(centre.horizon) + "; " +
                          std::to_string(centre.horizon + 1) + "-01-01 lies beyond");
        }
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
