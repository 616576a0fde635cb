#pragma once

// Drives the calculator window as a user would: keys and clicks on its real widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <array>
#include <filesystem>
#include <string>

#include "forms/DateForm.h"
#include "forms/KVAbout.h"
#include "gui/application.h"
#include "gui/ini_files.h"
#include "gui/locale_settings.h"
#include "rtl/date_time.h"
#include "rtl/format_settings.h"
#include "tests/support/error_boxes.h"

using Results = std::array<std::string, 3>;  // end date, days, years

class DateFormTest : public ::testing::Test {
protected:
    void TearDown() override {
        gui::Application->DestroyForms();
        // Each test starts without a remembered choice of holidays.
        std::filesystem::remove(gui::UserSettingsFileName("kvdatecalc"));
        rtl::SetTodayForTesting(std::nullopt);
        gui::RefreshFormatSettings();
        RecordedErrors.clear();
    }

    // Starts the window as if today were the given day.
    void startOn(int year, int month, int day) {
        rtl::SetTodayForTesting(rtl::EncodeDate(year, month, day));
        gui::Application->CreateForm(DateCalc);
        DateCalc->Show();
    }

    static QComboBox* comboOf(gui::TComboBox* list) {
        return static_cast<QComboBox*>(list->Handle());
    }
    static QDateEdit* picker() {
        return static_cast<QDateEdit*>(DateCalc->startDatePicker->Handle());
    }

    // Opens the list with F4, goes to the item with the arrow keys and takes it with Return.
    static void choose(gui::TComboBox* list, const char* item) {
        QComboBox* combo = comboOf(list);
        const int index = combo->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_F4);
        QTest::keyClick(combo->view(), Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }

    // Replaces the text of the list's field by typing.
    static void typeInto(gui::TComboBox* list, const char* text) {
        QLineEdit* field = comboOf(list)->lineEdit();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
    }

    // Types into one section of the date field, as after double-clicking it.
    static void typeSection(QDateTimeEdit::Section section, const QString& digits) {
        picker()->setFocus();
        picker()->setSelectedSection(section);
        QTest::keyClicks(picker(), digits);
    }

    // Clicks the picker's text in the middle of the first place that shows the given part.
    static void clickOnText(const QString& part) {
        QLineEdit* field = picker()->findChild<QLineEdit*>();
        const int at = static_cast<int>(field->text().indexOf(part));
        ASSERT_GE(at, 0) << part.toStdString() << " in " << field->text().toStdString();
        const QFontMetrics metrics(field->font());
        const int x = 2 + metrics.horizontalAdvance(field->text().left(at)) +
                      metrics.horizontalAdvance(part) / 2;
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
    }

    // Types a date into the picker as a user would in its day, month, year order: a click on
    // the day, then its two digits, the month's short name and the year's four digits. The
    // field keeps the focus.
    static void typeDate(int year, int month, int day) {
        picker()->setFocus();
        clickOnText(picker()->sectionText(QDateTimeEdit::DaySection));
        QTest::keyClicks(picker(), QStringLiteral("%1").arg(day, 2, 10, QChar('0')) +
                                       picker()->locale().monthName(month, QLocale::ShortFormat) +
                                       QString::number(year));
    }

    // A key pressed where the focus is, as the keyboard delivers it.
    static void press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
    }

    // Shift+F10 in the tenor's field, then Down to the menu's item and Enter; with a subitem,
    // Right opens the item's submenu on its first item, and Down goes on to the subitem.
    static void chooseFromMenu(int item, int subitem = -1) {
        QWidget* field = comboOf(DateCalc->tenorCB)->lineEdit();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
        QWidget* menu = DateCalc->contextMenu.Handle();
        ASSERT_TRUE(menu->isVisible());
        // The menu opens on its first item.
        for (int i = 0; i < item; ++i) QTest::keyClick(menu, Qt::Key_Down);
        if (subitem >= 0) {
            QTest::keyClick(menu, Qt::Key_Right);
            menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            for (int i = 0; i < subitem; ++i) QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    }

    static Results results() {
        return {DateCalc->endEdit->Text(), DateCalc->numDaysEdit->Text(),
                DateCalc->numYearsEdit->Text()};
    }
    static std::string status() { return DateCalc->statusBar->SimpleText(); }
    static QDate pickerDate() { return picker()->date(); }
};
