#include <gtest/gtest.h>

#include <QAccessible>
#include <QCalendarWidget>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <vector>

#include "kv_build_info.h"
#include "tests/forms/date_form_driver.h"

namespace {

constexpr const char* kMoved = "Start date modified to next valid business date";

TEST_F(DateFormTest, StartsOnAWeekdayWithTheFirstItemOfEachList) {
    startOn(2023, 10, 2);  // Monday
    EXPECT_EQ(pickerDate(), QDate(2023, 10, 2));
    EXPECT_EQ(comboOf(DateCalc->conventionCB)->currentText(), "Modified Following");
    EXPECT_EQ(comboOf(DateCalc->dayCountCB)->currentText(), "Actual/365");
    EXPECT_EQ(comboOf(DateCalc->tenorCB)->currentText(), "1D");
    EXPECT_EQ(results(), (Results{"03 October 2023", "1", "0.002740"}));
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(RecordedErrors.empty());
}

TEST_F(DateFormTest, StartOnAFridayAtMonthEndRollsBackUnderModifiedFollowing) {
    startOn(2023, 9, 29);
    EXPECT_EQ(results(), (Results{"29 September 2023", "0", "0.000000"}));
    EXPECT_EQ(status(), "");
}

TEST_F(DateFormTest, StartOnASaturdayMovesToMondayAndSaysSo) {
    startOn(2023, 9, 30);
    EXPECT_EQ(pickerDate(), QDate(2023, 10, 2));
    EXPECT_EQ(results(), (Results{"03 October 2023", "1", "0.002740"}));
    EXPECT_EQ(status(), kMoved);
}

TEST_F(DateFormTest, ThreeMonthsFromThirtiethOfJuneUnderEachConventionAndBasis) {
    struct Case {
        const char* convention;
        const char* basis;
        Results expected;
    };
    const std::vector<Case> cases = {
        {"Modified Following", "Actual/360", {"29 September 2023", "91", "0.252778"}},
        {"Following", "Actual/360", {"02 October 2023", "94", "0.261111"}},
        {"Preceding", "Actual/360", {"29 September 2023", "91", "0.252778"}},
        {"Modified Following", "Actual/365", {"29 September 2023", "91", "0.249315"}},
        {"Modified Following", "30/360", {"29 September 2023", "89", "0.247222"}},
        {"Following", "30E/360", {"02 October 2023", "92", "0.255556"}},
        {"Following", "30E+/360", {"02 October 2023", "92", "0.255556"}},
    };
    startOn(2023, 6, 30);
    choose(DateCalc->tenorCB, "3M");
    for (const Case& c : cases) {
        choose(DateCalc->conventionCB, c.convention);
        choose(DateCalc->dayCountCB, c.basis);
        EXPECT_EQ(results(), c.expected) << c.convention << ", " << c.basis;
        EXPECT_EQ(status(), "");
    }
}

TEST_F(DateFormTest, ThirtyYearsShowsGroupingFreeDaysAndSixDecimals) {
    startOn(2023, 7, 3);
    choose(DateCalc->tenorCB, "30Y");
    EXPECT_EQ(results(), (Results{"03 July 2053", "10958", "30.021918"}));
}

TEST_F(DateFormTest, SteppingOntoAWeekendMovesThePickerAndTheStatusStaysUntilTheNextChange) {
    startOn(2023, 8, 30);
    typeSection(QDateTimeEdit::MonthSection, "");
    QTest::keyClick(picker(), Qt::Key_Up);  // Saturday 30 September 2023
    EXPECT_EQ(pickerDate(), QDate(2023, 10, 2));
    EXPECT_EQ(status(), kMoved);
    EXPECT_EQ(results(), (Results{"03 October 2023", "1", "0.002740"}));

    choose(DateCalc->dayCountCB, "Actual/360");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(results(), (Results{"03 October 2023", "1", "0.002778"}));
}

TEST_F(DateFormTest, TypedDayMonthAndYearRecalculateAtOnce) {
    startOn(2023, 10, 2);
    typeDate(2000, 1, 31);
    choose(DateCalc->tenorCB, "1M");
    EXPECT_EQ(results(), (Results{"29 February 2000", "29", "0.079452"}));
}

// A typed number is taken once its section is complete: full, or no further digit could make
// a valid value, or the user moves on (Right, a separator, Tab). Only then is the date
// recalculated, once, so the weekend rule never sees a half-typed day.
TEST_F(DateFormTest, TypedDigitsAreTakenWhenTheSectionIsComplete) {
    struct Case {
        QDate start;
        QDateTimeEdit::Section section;
        const char* typed;
        Qt::Key then;  // Qt::Key_unknown: nothing after the digits
        QDate shown;   // the date typed; the results move a weekend on to the Monday
        const char* endDate;
        const char* status;
    };
    constexpr Qt::Key kNothing = Qt::Key_unknown;
    constexpr auto kDay = QDateTimeEdit::DaySection;
    constexpr auto kMonth = QDateTimeEdit::MonthSection;
    constexpr auto kYear = QDateTimeEdit::YearSection;
    // clang-format off
    const std::vector<Case> cases = {
        // 2 alone would be Sunday 2 April; 25 is a Tuesday.
        {{2023, 4, 3}, kDay, "25", kNothing, {2023, 4, 25}, "26 April 2023", ""},
        {{2023, 10, 2}, kDay, "16", kNothing, {2023, 10, 16}, "17 October 2023", ""},
        // No day of April starts with 4 and has two digits: taken at once.
        {{2023, 4, 3}, kDay, "4", kNothing, {2023, 4, 4}, "05 April 2023", ""},
        // 3 may become 31, as in any month, even while the field shows February.
        {{2023, 2, 1}, kDay, "3", Qt::Key_Right, {2023, 2, 3}, "06 February 2023", ""},
        {{2023, 3, 1}, kDay, "3", Qt::Key_Right, {2023, 3, 3}, "06 March 2023", ""},
        {{2023, 3, 1}, kDay, "3", Qt::Key_Tab, {2023, 3, 3}, "06 March 2023", ""},
        {{2023, 3, 6}, kDay, "1", Qt::Key_Period, {2023, 3, 1}, "02 March 2023", ""},
        // A whole day on a Saturday still moves to the Monday, and says so; the field shows
        // the Saturday as typed until it is left.
        {{2023, 10, 2}, kDay, "07", kNothing, {2023, 10, 7}, "10 October 2023",
         "Start date modified to next valid business date"},
        // The month is named: taken once the letters fit one month only.
        {{2023, 3, 1}, kMonth, "n", kNothing, {2023, 11, 1}, "02 November 2023", ""},
        {{2023, 4, 5}, kMonth, "Jun", kNothing, {2023, 6, 5}, "06 June 2023", ""},
        {{2023, 2, 1}, kMonth, "Ma", Qt::Key_Tab, {2023, 3, 1}, "02 March 2023", ""},
        {{2024, 5, 31}, kMonth, "Ap", Qt::Key_Right, {2024, 4, 30}, "01 May 2024", ""},
        {{2023, 10, 2}, kYear, "2024", kNothing, {2024, 10, 2}, "03 October 2024", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " into " + c.start.toString().toStdString());
        startOn(c.start.year(), c.start.month(), c.start.day());
        QApplication::setActiveWindow(DateCalc->Handle());
        QSignalSpy recalculations(static_cast<QLineEdit*>(DateCalc->endEdit->Handle()),
                                  &QLineEdit::textChanged);
        typeSection(c.section, QString::fromUtf8(c.typed).chopped(1));
        EXPECT_EQ(recalculations.count(), 0) << "taken before the section was complete";
        EXPECT_EQ(pickerDate(), c.start);
        QTest::keyClicks(picker(), QString::fromUtf8(c.typed).right(1));
        if (c.then != kNothing) QTest::keyClick(QApplication::focusWidget(), c.then);
        EXPECT_EQ(pickerDate(), c.shown);
        EXPECT_EQ(recalculations.count(), 1);
        EXPECT_EQ(results()[0], c.endDate);
        EXPECT_EQ(status(), c.status);
        gui::Application->DestroyForms();
    }
}

TEST_F(DateFormTest, LeftAndRightMoveBetweenDayMonthAndYear) {
    startOn(2023, 4, 5);
    typeSection(QDateTimeEdit::DaySection, "");
    const std::vector<std::pair<Qt::Key, QDateTimeEdit::Section>> steps = {
        {Qt::Key_Right, QDateTimeEdit::MonthSection}, {Qt::Key_Right, QDateTimeEdit::YearSection},
        {Qt::Key_Right, QDateTimeEdit::YearSection},  {Qt::Key_Left, QDateTimeEdit::MonthSection},
        {Qt::Key_Left, QDateTimeEdit::DaySection},    {Qt::Key_Left, QDateTimeEdit::DaySection}};
    for (const auto& [key, section] : steps) {
        QTest::keyClick(picker(), key);
        EXPECT_EQ(picker()->currentSection(), section);
        EXPECT_EQ(picker()->findChild<QLineEdit*>()->selectedText(),
                  picker()->sectionText(section));
    }
    // The selected section is replaced by what is typed.
    QTest::keyClick(picker(), Qt::Key_Right);
    QTest::keyClick(picker(), Qt::Key_Right);
    QTest::keyClicks(picker(), "2024");
    EXPECT_EQ(pickerDate(), QDate(2024, 4, 5));
    EXPECT_EQ(results()[0], "08 April 2024");
}

// Text that selects no other item changes nothing: no recalculation, and the status line stays.
TEST_F(DateFormTest, TypedJunkInAListKeepsItsItemTheResultsAndTheStatus) {
    startOn(2023, 9, 30);  // leaves the weekend message in the status line
    choose(DateCalc->tenorCB, "1W");
    const Results week = results();
    for (gui::TComboBox* list : {DateCalc->tenorCB, DateCalc->conventionCB, DateCalc->dayCountCB}) {
        DateCalc->statusBar->SetSimpleText(kMoved);
        typeInto(list, "xyz");
        EXPECT_EQ(list->ItemIndex(), -1);
        EXPECT_EQ(comboOf(list)->lineEdit()->text(), "xyz");
        EXPECT_EQ(status(), kMoved);
        EXPECT_EQ(results(), week);
        EXPECT_EQ(comboOf(list)->count(), list->ItemCount());
    }
    QTest::keyClick(comboOf(DateCalc->dayCountCB)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(comboOf(DateCalc->dayCountCB)->count(), 16);
    EXPECT_TRUE(RecordedErrors.empty());
}

TEST_F(DateFormTest, TypingAnItemsTextSelectsIt) {
    startOn(2023, 6, 30);
    typeInto(DateCalc->tenorCB, "3M");
    EXPECT_EQ(DateCalc->tenorCB->ItemIndex(), 3);
    EXPECT_EQ(results(), (Results{"29 September 2023", "91", "0.249315"}));
}

using ListMember = gui::TComboBox* TDateCalc::*;

// From Friday 30 June 2023, "3M", Modified Following, Actual/365: 29 September 2023, 91 days.
constexpr const char* kThreeMonthsEnd = "29 September 2023";

TEST_F(DateFormTest, AnItemTypedInOtherCaseOrWithSpacesSelectsItAndShowsItsOwnText) {
    struct Case {
        ListMember list;
        const char* typed;
        const char* item;
        Results expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {&TDateCalc::conventionCB, " following ", "Following", {"02 October 2023", "94", "0.257534"}},
        {&TDateCalc::dayCountCB, "ACTUAL/360", "Actual/360", {kThreeMonthsEnd, "91", "0.252778"}},
        {&TDateCalc::tenorCB, "6m ", "6M", {"29 December 2023", "182", "0.498630"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        startOn(2023, 6, 30);
        QApplication::setActiveWindow(DateCalc->Handle());
        choose(DateCalc->tenorCB, "3M");
        gui::TComboBox* list = DateCalc->*c.list;
        typeInto(list, c.typed);
        EXPECT_EQ(results(), c.expected);
        EXPECT_EQ(comboOf(list)->lineEdit()->text(), c.typed) << "changed while typing";
        press(Qt::Key_Tab);
        EXPECT_FALSE(comboOf(list)->lineEdit()->hasFocus());
        EXPECT_EQ(comboOf(list)->lineEdit()->text(), c.item);
        EXPECT_EQ(results(), c.expected);
        EXPECT_TRUE(RecordedErrors.empty());
        gui::Application->DestroyForms();
    }
}

// Text that names no item leaves the item in force; once the edit ends the field shows that
// item again, beside the results computed from it.
TEST_F(DateFormTest, TextNamingNoItemGivesWayToTheItemInForceWhenTheEditEnds) {
    struct Case {
        ListMember list;
        const char* junk;
        Qt::Key leave;
        const char* inForce;
    };
    const std::vector<Case> cases = {
        {&TDateCalc::tenorCB, "2X", Qt::Key_Tab, "3M"},
        {&TDateCalc::tenorCB, "3M x", Qt::Key_Return, "3M"},
        {&TDateCalc::conventionCB, "Modified Following/x", Qt::Key_Tab, "Modified Following"},
        {&TDateCalc::dayCountCB, "actual/367", Qt::Key_Return, "Actual/365"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.junk);
        startOn(2023, 6, 30);
        QApplication::setActiveWindow(DateCalc->Handle());
        choose(DateCalc->tenorCB, "3M");
        gui::TComboBox* list = DateCalc->*c.list;
        DateCalc->statusBar->SetSimpleText("before");
        typeInto(list, c.junk);
        EXPECT_EQ(list->ItemIndex(), -1);
        EXPECT_EQ(status(), "before");
        EXPECT_EQ(results(), (Results{kThreeMonthsEnd, "91", "0.249315"}));
        // Opening the list and leaving it with Escape is no end of the edit.
        QTest::keyClick(comboOf(list), Qt::Key_F4);
        QTest::keyClick(comboOf(list)->view(), Qt::Key_Down);
        QTest::keyClick(comboOf(list)->view(), Qt::Key_Escape);
        EXPECT_EQ(comboOf(list)->lineEdit()->text(), c.junk);
        press(c.leave);
        EXPECT_EQ(comboOf(list)->lineEdit()->text(), c.inForce);
        EXPECT_EQ(list->ItemIndex(), comboOf(list)->findText(c.inForce));
        EXPECT_EQ(results(), (Results{kThreeMonthsEnd, "91", "0.249315"}));
        EXPECT_EQ(AboutBox != nullptr && AboutBox->Visible(), c.leave == Qt::Key_Return)
            << "Enter presses About";
        gui::Application->DestroyForms();
    }
}

TEST_F(DateFormTest, HomeAndEndInAListPickTheFirstAndTheLastItem) {
    struct Case {
        ListMember list;
        const char* from;
        Qt::Key key;
        const char* item;
        Results expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {&TDateCalc::tenorCB, "3M", Qt::Key_End, "30Y", {"30 June 2053", "10958", "30.021918"}},
        {&TDateCalc::tenorCB, "3M", Qt::Key_Home, "1D", {"03 July 2023", "3", "0.008219"}},
        {&TDateCalc::conventionCB, "Preceding", Qt::Key_End, "Following", {"02 October 2023", "94", "0.257534"}},
        {&TDateCalc::conventionCB, "Preceding", Qt::Key_Home, "Modified Following", {kThreeMonthsEnd, "91", "0.249315"}},
        {&TDateCalc::dayCountCB, "30/360", Qt::Key_End, "30E/360 ISDA", {kThreeMonthsEnd, "89", "0.247222"}},
        {&TDateCalc::dayCountCB, "30/360", Qt::Key_Home, "Actual/365", {kThreeMonthsEnd, "91", "0.249315"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.item);
        startOn(2023, 6, 30);
        QApplication::setActiveWindow(DateCalc->Handle());
        choose(DateCalc->tenorCB, "3M");
        gui::TComboBox* list = DateCalc->*c.list;
        choose(list, c.from);
        DateCalc->statusBar->SetSimpleText("before");
        press(c.key);
        EXPECT_EQ(comboOf(list)->lineEdit()->text(), c.item);
        EXPECT_EQ(results(), c.expected);
        EXPECT_EQ(status(), "");
        gui::Application->DestroyForms();
    }
}

// The arrow keys step on from the item typed, not from the one picked before it.
TEST_F(DateFormTest, ArrowKeysStepOnFromATypedItem) {
    startOn(2023, 6, 30);
    QApplication::setActiveWindow(DateCalc->Handle());
    typeInto(DateCalc->tenorCB, "1y");
    press(Qt::Key_Down);
    EXPECT_EQ(comboOf(DateCalc->tenorCB)->lineEdit()->text(), "2Y");
    EXPECT_EQ(results(), (Results{"30 June 2025", "731", "2.002740"}));
}

// The application's own error box: modal, taking the focus from the window, with an event loop
// of its own; closed by the user (here: at once) like the real one.
class RealErrorBoxes {
public:
    RealErrorBoxes() {
        gui::Application->SetErrorPresenter([](const std::string& title, const std::string& text) {
            RecordedErrors.push_back({title, text});
            QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                            QString::fromStdString(text), QMessageBox::Ok,
                            QApplication::activeWindow());
            QTimer::singleShot(0, &box, [&box] {
                QApplication::setActiveWindow(&box);
                QCoreApplication::processEvents();
                box.accept();
            });
            box.exec();
        });
    }
    ~RealErrorBoxes() { gui::Application->SetErrorPresenter(RecordError); }
    RealErrorBoxes(const RealErrorBoxes&) = delete;
    RealErrorBoxes& operator=(const RealErrorBoxes&) = delete;
};

// One action, one error box: the box takes the focus from the list's field while the failed
// edit is still being handled, which must not make the list report the same edit again.
TEST_F(DateFormTest, OneEditAtTheEndOfTheRangeShowsOneErrorBox) {
    startOn(2023, 10, 2);
    typeDate(9999, 12, 30);  // Thursday: "1D" ends on Friday 31 December 9999
    const RealErrorBoxes boxes;
    QApplication::setActiveWindow(DateCalc->Handle());
    for (const char* typed : {"30Y", "30y"}) {
        SCOPED_TRACE(typed);
        RecordedErrors.clear();
        typeInto(DateCalc->tenorCB, typed);
        EXPECT_EQ(RecordedErrors,
                  (std::vector<RecordedError>{
                      {kv::kApplicationTitle, "Invalid argument to date encode."}}));
        EXPECT_EQ(results(), (Results{"31 December 9999", "1", "0.002740"}));
        choose(DateCalc->tenorCB, "1D");
    }
}

// Text on the way to an item's name selects no other item and recalculates nothing: at Friday
// 31 December 9999, where every tenor ends past the last date, "30y" shows one error box, for
// the 30Y it names, not one for each key.
TEST_F(DateFormTest, TypingTowardsAnItemRecalculatesOnlyWhenTheItemChanges) {
    startOn(2023, 10, 2);
    typeDate(9999, 12, 31);
    ASSERT_EQ(status(), "Invalid argument to date encode");
    const RealErrorBoxes boxes;
    QApplication::setActiveWindow(DateCalc->Handle());
    RecordedErrors.clear();
    typeInto(DateCalc->tenorCB, "30y");
    EXPECT_EQ(
        RecordedErrors,
        (std::vector<RecordedError>{{kv::kApplicationTitle, "Invalid argument to date encode."}}));
}

TEST_F(DateFormTest, EndOfTheRangeFromThePickerGoesToTheStatusLineFromAListToAnErrorBox) {
    startOn(2023, 10, 2);
    typeDate(9999, 12, 30);  // Thursday: end date Friday 31 December 9999
    EXPECT_EQ(results(), (Results{"31 December 9999", "1", "0.002740"}));
    EXPECT_EQ(status(), "");

    // Friday 31 December: "1D" ends on Monday 3 January 10000, past the last date that can be
    // shown. The typed day is taken whole, never as the 3rd on the way.
    const Results previous = results();
    typeSection(QDateTimeEdit::DaySection, "31");
    EXPECT_EQ(pickerDate(), QDate(9999, 12, 31));
    EXPECT_EQ(status(), "Invalid argument to date encode");
    EXPECT_EQ(results(), previous);
    EXPECT_TRUE(RecordedErrors.empty());

    choose(DateCalc->conventionCB, "Preceding");
    EXPECT_EQ(results(), (Results{"31 December 9999", "0", "0.000000"}));
    EXPECT_EQ(status(), "");

    choose(DateCalc->conventionCB, "Modified Following");
    EXPECT_EQ(
        RecordedErrors,
        (std::vector<RecordedError>{{kv::kApplicationTitle, "Invalid argument to date encode."}}));
    EXPECT_EQ(results(), (Results{"31 December 9999", "0", "0.000000"}));
    EXPECT_EQ(comboOf(DateCalc->conventionCB)->currentText(), "Modified Following");
}

TEST_F(DateFormTest, CalendarChoiceCountsOnlyWhenItClosesAndEscapeRestores) {
    startOn(2023, 10, 2);
    QWidget* popup = picker()->calendarWidget()->window();

    picker()->setFocus();
    QTest::keyClick(picker(), Qt::Key_F4);
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(picker()->calendarWidget()->focusWidget(), Qt::Key_Right);
    EXPECT_EQ(results()[0], "03 October 2023");  // nothing recalculated while open
    QTest::keyClick(picker()->calendarWidget()->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(pickerDate(), QDate(2023, 10, 3));
    EXPECT_EQ(results()[0], "04 October 2023");

    QTest::keyClick(picker(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(picker()->calendarWidget()->focusWidget(), Qt::Key_Right);
    QTest::keyClick(picker()->calendarWidget()->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(pickerDate(), QDate(2023, 10, 3));
    EXPECT_EQ(results()[0], "04 October 2023");
}

TEST_F(DateFormTest, ResultsFollowTheUsersRegionalSettings) {
    rtl::FormatSettings = gui::FormatSettingsFor("de_DE");
    startOn(2023, 7, 3);
    choose(DateCalc->tenorCB, "30Y");
    EXPECT_EQ(results(), (Results{"03 Juli 2053", "10958", "30,021918"}));
}

TEST_F(DateFormTest, EnterInAResultBoxPressesTheAboutButton) {
    startOn(2023, 10, 2);
    QSignalSpy clicks(static_cast<QPushButton*>(DateCalc->aboutButton->Handle()),
                      &QPushButton::clicked);
    QWidget* endBox = DateCalc->endEdit->Handle();
    endBox->setFocus();
    QTest::keyClick(endBox, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(comboOf(DateCalc->tenorCB)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
}

// Enter in the picker or in a list's field presses About and changes nothing else.
TEST_F(DateFormTest, EnterInThePickerKeepsTheStatusLine) {
    startOn(2023, 9, 30);  // Saturday: the start date is Monday 2 October, with the message
    ASSERT_EQ(status(), kMoved);
    picker()->setFocus();
    QTest::keyClick(picker(), Qt::Key_Return);
    EXPECT_TRUE(AboutBox->Visible());
    EXPECT_EQ(status(), kMoved);
}

TEST_F(DateFormTest, EnterInAListFieldHoldingAnItemsTextKeepsTheStatusLine) {
    startOn(2023, 10, 2);
    typeInto(DateCalc->tenorCB, "1W");
    typeSection(QDateTimeEdit::DaySection, "07");  // Saturday 7 October: Monday 9th, message
    ASSERT_EQ(status(), kMoved);
    QLineEdit* field = comboOf(DateCalc->tenorCB)->lineEdit();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(AboutBox->Visible());
    EXPECT_EQ(status(), kMoved);
}

TEST_F(DateFormTest, EnterInAListFieldAtTheEndOfTheRangeShowsNoFurtherErrorBox) {
    startOn(2023, 10, 2);
    typeDate(9999, 12, 30);             // Thursday
    typeInto(DateCalc->tenorCB, "1W");  // Thursday 6 January 10000: one error box
    ASSERT_EQ(RecordedErrors.size(), 1u);
    QLineEdit* field = comboOf(DateCalc->tenorCB)->lineEdit();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(AboutBox->Visible());
    EXPECT_EQ(RecordedErrors.size(), 1u);
}

TEST_F(DateFormTest, TabVisitsInputsThenResultsThenTheButton) {
    startOn(2023, 10, 2);
    QApplication::setActiveWindow(DateCalc->Handle());
    picker()->setFocus();
    const std::vector<gui::TControl*> expected = {DateCalc->startDatePicker, DateCalc->conventionCB,
                                                  DateCalc->dayCountCB,      DateCalc->tenorCB,
                                                  DateCalc->endEdit,         DateCalc->numDaysEdit,
                                                  DateCalc->numYearsEdit,    DateCalc->aboutButton};
    for (gui::TControl* control : expected) {
        // The focus may sit in a part of the control, such as a list's text field.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused == control->Handle() || control->Handle()->isAncestorOf(focused))
            << "focus on " << (focused ? focused->metaObject()->className() : "nothing");
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

// What a screen reader is told: each input by the label beside it, a list's text as its value,
// the calculator as a frame, the About box as a dialog and its two lines as links.
TEST_F(DateFormTest, ScreenReadersHearTheLabelsAndTheRoles) {
    startOn(2023, 6, 30);
    QTest::mouseClick(DateCalc->aboutButton->Handle(), Qt::LeftButton);  // makes the About box
    struct Case {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
        const char* value;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {DateCalc->Handle(), QAccessible::Window, kv::kApplicationTitle, ""},
        {AboutBox->Handle(), QAccessible::Dialog, "About KV Date Calculator", ""},
        {picker(), QAccessible::SpinBox, "Start Date:", nullptr},
        {comboOf(DateCalc->conventionCB), QAccessible::ComboBox, "Date Convention:", "Modified Following"},
        {comboOf(DateCalc->dayCountCB), QAccessible::ComboBox, "Day Count Basis:", "Actual/365"},
        {comboOf(DateCalc->tenorCB), QAccessible::ComboBox, "Tenor:", "1D"},
        {DateCalc->endEdit->Handle(), QAccessible::EditableText, "End Date:", "03 July 2023"},
        {DateCalc->aboutButton->Handle(), QAccessible::Button, "About", nullptr},
        {AboutBox->aboutURLLabel->Handle(), QAccessible::Link, "www.kelvarn.example/download", nullptr},
        {AboutBox->aboutMailLabel->Handle(), QAccessible::Link, "support@kelvarn.example", nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->role(), c.role);
        EXPECT_EQ(shown->text(QAccessible::Name), c.name);
        if (c.value != nullptr) {
            EXPECT_EQ(shown->text(QAccessible::Value), c.value);
        }
    }
    typeInto(DateCalc->tenorCB, "3m");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(comboOf(DateCalc->tenorCB))->text(QAccessible::Value),
        "3m");
}

// The status line spans the foot of the window, the bottom panel sits on it, and the top panel
// holds the window's top edge; every control lies wholly inside its parent.
TEST_F(DateFormTest, FixedSizeWindowWithDockedPanelsAndNamedControls) {
    startOn(2023, 10, 2);
    QWidget* window = DateCalc->Handle();
    EXPECT_EQ(window->windowTitle(), kv::kApplicationTitle);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    const QRect status = DateCalc->statusBar->Handle()->geometry();
    const QRect bottom = DateCalc->bottomPanel->Handle()->geometry();
    const QRect top = DateCalc->topPanel->Handle()->geometry();
    EXPECT_EQ(status.bottomLeft(), window->rect().bottomLeft());
    EXPECT_EQ(status.width(), window->width());
    EXPECT_EQ(bottom.bottom() + 1, status.top());
    EXPECT_EQ(bottom.width(), window->width());
    EXPECT_EQ(top.topLeft(), QPoint(0, 0));
    EXPECT_EQ(top.width(), window->width());
    EXPECT_LE(top.bottom(), bottom.top());
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        for (QWidget* control : child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isWindow() || !control->isVisible()) continue;
            EXPECT_TRUE(child->rect().contains(control->geometry()))
                << control->metaObject()->className() << " at " << control->x() << ','
                << control->y();
        }
    }

    EXPECT_EQ(picker()->accessibleName(), "Start Date:");
    EXPECT_EQ(DateCalc->numYearsEdit->Handle()->accessibleName(), "Num Years:");
    EXPECT_TRUE(static_cast<QLineEdit*>(DateCalc->endEdit->Handle())->isReadOnly());
}

// The icon compiled into the window is the one the desktop shows for the installed program.
TEST_F(DateFormTest, WindowIconHasThePixelsOfTheInstalledIcon) {
    startOn(2023, 10, 2);
    const QImage installed(QStringLiteral(KV_SOURCE_DIR "/resources/kvdatecalc-16.png"));
    ASSERT_EQ(installed.size(), QSize(16, 16));
    const QImage shown = DateCalc->Handle()->windowIcon().pixmap(16, 16).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
