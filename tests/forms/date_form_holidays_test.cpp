// The calculator window's holidays, chosen from its context menu with the keyboard as a user
// would, remembered between runs; and its results copied for a spreadsheet.
//
// Wednesday 8 February 2023 + 3M is Monday 8 May 2023: the coronation, a London bank holiday
// only, so under London's calendar Modified Following moves on to Tuesday 9 May.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gui/background.h"
#include "gui/clipbrd.h"
#include "gui/dialogs.h"
#include "gui/ini_files.h"
#include "kelvarn/business_centres.h"
#include "kv_build_info.h"
#include "tests/forms/date_form_driver.h"
#include "tests/support/temp_dir.h"

namespace {

// The "Holidays" submenu, first in the menu, and its items in their order: the centres, then
// these.
constexpr int kHolidaysMenu = 0;
constexpr int kGbloItem = 1;
const int kFileItem = static_cast<int>(kelvarn::businessCentres().size());
const int kNoHolidaysItem = kFileItem + 1;

class DateFormHolidaysTest : public DateFormTest {
protected:
    void SetUp() override {
        startOn(2023, 2, 8);
        choose(DateCalc->tenorCB, "3M");
    }
    void TearDown() override {
        gui::TOpenDialog::SetChooserForTesting({});
        DateFormTest::TearDown();
    }

    static void chooseHolidays(int item) { chooseFromMenu(kHolidaysMenu, item); }
    static void answerFileDialogWith(const std::filesystem::path& file) {
        gui::TOpenDialog::SetChooserForTesting(
            [file](const gui::TOpenDialog&) { return std::optional<std::string>(file.string()); });
    }
    static std::string caption() { return DateCalc->Caption(); }
    static std::string endDate() { return results()[0]; }
};

TEST_F(DateFormHolidaysTest, ALondonHolidayMovesTheEndDateAndTheCaptionNamesTheCalendar) {
    ASSERT_EQ(endDate(), "08 May 2023");
    EXPECT_EQ(caption(), kv::kApplicationTitle);

    chooseHolidays(kGbloItem);
    EXPECT_EQ(results(), (Results{"09 May 2023", "90", "0.246575"}));
    EXPECT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO");
    EXPECT_TRUE(DateCalc->centreItems[kGbloItem]->Checked());

    chooseHolidays(kNoHolidaysItem);
    EXPECT_EQ(endDate(), "08 May 2023");
    EXPECT_EQ(caption(), kv::kApplicationTitle);
    EXPECT_FALSE(DateCalc->centreItems[kGbloItem]->Checked());
}

TEST_F(DateFormHolidaysTest, TheChoiceSurvivesARestart) {
    chooseHolidays(kGbloItem);
    gui::Application->DestroyForms();
    startOn(2023, 2, 8);
    choose(DateCalc->tenorCB, "3M");
    EXPECT_EQ(endDate(), "09 May 2023");
    EXPECT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO");
}

// Saturday 30 December 2023 under London and New York: Monday 1 January 2024 is a holiday in
// both, so the deal starts on Tuesday 2 January, at start-up as when typed. 3M from there is
// Tuesday 2 April 2024, 91 days (from 1 January it would be 92).
TEST_F(DateFormHolidaysTest, AWeekendStartMovesToTheCalendarsNextBusinessDay) {
    constexpr int kUsnyItem = 2;
    chooseHolidays(kGbloItem);
    chooseHolidays(kUsnyItem);
    ASSERT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO+USNY");
    QApplication::setActiveWindow(DateCalc->Handle());
    typeDate(2023, 12, 30);
    EXPECT_EQ(results(), (Results{"02 April 2024", "91", "0.249315"}));
    press(Qt::Key_Return);
    EXPECT_EQ(pickerDate(), QDate(2024, 1, 2));

    gui::Application->DestroyForms();
    startOn(2023, 12, 30);
    EXPECT_EQ(pickerDate(), QDate(2024, 1, 2));
}

TEST_F(DateFormHolidaysTest, AFilesHolidaysJoinTheCentresAndABrokenFileKeepsTheCalendar) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "office.txt";
    std::ofstream(file) << "2023-05-09\n";
    chooseHolidays(kGbloItem);
    answerFileDialogWith(file);
    chooseHolidays(kFileItem);
    gui::FinishBackgroundWork();
    EXPECT_EQ(endDate(), "10 May 2023");
    EXPECT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO+office.txt");

    const std::filesystem::path broken = dir.path() / "broken.txt";
    std::ofstream(broken) << "2023-05-10\n2023-13-01\n";
    answerFileDialogWith(broken);
    chooseHolidays(kFileItem);
    gui::FinishBackgroundWork();
    ASSERT_EQ(RecordedErrors.size(), 1u);
    EXPECT_NE(RecordedErrors[0].text.find("broken.txt line 2"), std::string::npos)
        << RecordedErrors[0].text;
    EXPECT_EQ(endDate(), "10 May 2023");
    EXPECT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO+office.txt");
    EXPECT_TRUE(DateCalc->holidaysFileItem->Checked());
}

// A desk's list marks the coronation (Monday 8 May 2023, a London bank holiday) open: the deal
// ends there after all.
TEST_F(DateFormHolidaysTest, ADayAFileMarksOpenWinsOverTheCentre) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "desk.txt";
    std::ofstream(file) << "2023-05-08 Open\n";
    chooseHolidays(kGbloItem);
    ASSERT_EQ(endDate(), "09 May 2023");
    answerFileDialogWith(file);
    chooseHolidays(kFileItem);
    gui::FinishBackgroundWork();
    EXPECT_EQ(endDate(), "08 May 2023");
    EXPECT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO+desk.txt");
    EXPECT_TRUE(RecordedErrors.empty());
}

// The file is read on a thread of its own: until it is whole, the window counts the calendar in
// force, and a newer choice wins over a file still being read.
TEST_F(DateFormHolidaysTest, AFileIsReadWhileTheWindowGoesOnAndTheNewestChoiceWins) {
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "office.txt";
    std::ofstream(file) << "2023-05-09\n";
    chooseHolidays(kGbloItem);
    answerFileDialogWith(file);
    chooseHolidays(kFileItem);
    EXPECT_EQ(endDate(), "09 May 2023");  // the file's day is not counted yet
    chooseHolidays(kNoHolidaysItem);
    gui::FinishBackgroundWork();
    EXPECT_EQ(endDate(), "08 May 2023");
    EXPECT_EQ(caption(), kv::kApplicationTitle);
    EXPECT_TRUE(RecordedErrors.empty());
}

// A remembered file that can no longer be read: the window opens with the remembered centres,
// one error box names the file, and the file is forgotten, so the next start is clean.
TEST_F(DateFormHolidaysTest, ARememberedFileThatFailsIsReportedAndForgotten) {
    const TempDir dir;
    const std::filesystem::path broken = dir.path() / "broken.txt";
    std::ofstream(broken) << "2023-13-01\n";
    {
        gui::TIniFile settings(gui::UserSettingsFileName("kvdatecalc"));
        settings.WriteString("Holidays", "Centres", "GBLO");
        settings.WriteString("Holidays", "File", broken.string());
        ASSERT_TRUE(settings.UpdateFile());
    }
    gui::Application->DestroyForms();
    startOn(2023, 2, 8);
    choose(DateCalc->tenorCB, "3M");
    gui::FinishBackgroundWork();
    ASSERT_EQ(RecordedErrors.size(), 1u);
    EXPECT_NE(RecordedErrors[0].text.find("broken.txt line 1"), std::string::npos);
    EXPECT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO");
    EXPECT_EQ(endDate(), "09 May 2023");
    EXPECT_EQ(
        gui::TIniFile(gui::UserSettingsFileName("kvdatecalc")).ReadString("Holidays", "File", "?"),
        "");

    gui::Application->DestroyForms();
    RecordedErrors.clear();
    startOn(2023, 2, 8);
    gui::FinishBackgroundWork();
    EXPECT_TRUE(RecordedErrors.empty());
    EXPECT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 GBLO");
}

// A settings file that can't be written: the choice holds for this run, and the status line
// says it was not saved.
TEST_F(DateFormHolidaysTest, SettingsThatCannotBeSavedAreReported) {
    const std::filesystem::path settings = gui::UserSettingsFileName("kvdatecalc");
    std::filesystem::create_directories(settings);  // a folder where the file should be
    chooseHolidays(kGbloItem);
    EXPECT_EQ(endDate(), "09 May 2023");
    EXPECT_EQ(DateCalc->statusBar->SimpleText(),
              "The choice of holidays could not be saved in " + settings.string());
    std::filesystem::remove(settings);
}

// A result resting on a day past the last year a chosen centre's holidays are published to is
// told in the status line, the result shown all the same; a file's holidays extend nothing.
// Runs for the first centre whose holidays are published year by year, skipped while every
// centre follows rules of law to the calendars' end.
TEST_F(DateFormHolidaysTest, AResultPastACentresHorizonIsToldInTheStatusLine) {
    const auto centres = kelvarn::businessCentres();
    const auto published = std::find_if(centres.begin(), centres.end(), [](const auto& centre) {
        return centre.horizon < kelvarn::kLastCentreYear;
    });
    if (published == centres.end()) GTEST_SKIP() << "every centre's holidays run to 9999";
    const int horizon = published->horizon;
    gui::Application->DestroyForms();
    startOn(horizon, 12, 1);
    choose(DateCalc->tenorCB, "3M");
    const TempDir dir;
    const std::filesystem::path file = dir.path() / "office.txt";
    std::ofstream(file) << "2000-01-03\n";
    answerFileDialogWith(file);
    chooseHolidays(static_cast<int>(centres.size()));  // the file's item, after the centres'
    gui::FinishBackgroundWork();
    EXPECT_EQ(status(), "");

    chooseHolidays(static_cast<int>(published - centres.begin()));
    gui::FinishBackgroundWork();
    ASSERT_EQ(caption(), std::string(kv::kApplicationTitle) + " \u2014 " +
                             std::string(published->code) + "+office.txt");
    const QDate end = QDate::fromString(QString::fromStdString(endDate()), "dd MMMM yyyy");
    ASSERT_EQ(end.year(), horizon + 1) << endDate();
    EXPECT_EQ(status(), std::string(published->code) + " holidays are published to " +
                            std::to_string(horizon) + "; " +
                            end.toString(Qt::ISODate).toStdString() + " lies beyond");

    // Three months from the first weekday of June stay within the year.
    QDate june(horizon, 6, 1);
    while (june.dayOfWeek() > 5) june = june.addDays(1);
    typeDate(horizon, 6, june.day());
    EXPECT_EQ(status(), "");
}

TEST_F(DateFormHolidaysTest, CopyResultsPutsOneTabSeparatedLineOnTheClipboard) {
    chooseHolidays(kGbloItem);
    QApplication::setActiveWindow(DateCalc->Handle());  // shortcuts work in the active window
    QWidget* box = DateCalc->numDaysEdit->Handle();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gui::Clipboard().AsText(),
              "2023-02-08\tModified Following\tActual/365\t3M\tGBLO\t2023-05-09\t90\t0.246575");
}

}  // namespace
