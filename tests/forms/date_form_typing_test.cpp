// The start date typed key by key as a user types it, stepped with the keys and the wheel, and
// clicked: what the field shows, what the results use and what the status line says.
//
// The picker's display format here (no regional settings) is the long date without the
// weekday, day month year, with short month names: "28 Feb 2024". Weekdays by hand from the
// calendars of the years: 28 February 2024 Wednesday, 31 March 2024 Sunday, 31 March 2023
// Friday, 29 February 2024 Thursday, 30 September 2023 Saturday, 2 October 2023 Monday.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWheelEvent>
#include <vector>

#include "tests/forms/date_form_driver.h"

namespace {

constexpr const char* kMoved = "Start date modified to next valid business date";

// One stroke of typing: the keys, then what the field and the results show after them.
struct Stroke {
    const char* keys;   // typed as text; "\t" leaves the field with Tab, "\n" presses Enter
    QDate fieldDate;    // the date the field holds
    const char* shown;  // the start of the field's text
    const char* endDate;
};

class DateFormTypingTest : public DateFormTest {
protected:
    static QString fieldText() { return picker()->findChild<QLineEdit*>()->text(); }

    // Types the strokes into the day part, clicked first, checking after each.
    static void typeStrokes(const std::vector<Stroke>& strokes) {
        QApplication::setActiveWindow(DateCalc->Handle());
        picker()->setFocus();
        clickOnText(picker()->sectionText(QDateTimeEdit::DaySection));
        for (const Stroke& stroke : strokes) {
            SCOPED_TRACE(stroke.keys);
            const QString keys = QString::fromUtf8(stroke.keys);
            if (keys == "\t")
                press(Qt::Key_Tab);
            else if (keys == "\n")
                press(Qt::Key_Return);
            else
                QTest::keyClicks(picker(), keys);
            EXPECT_EQ(pickerDate(), stroke.fieldDate);
            EXPECT_TRUE(fieldText().startsWith(QString::fromUtf8(stroke.shown)))
                << fieldText().toStdString();
            EXPECT_EQ(results()[0], stroke.endDate);
        }
    }
};

// From Wednesday 28 February 2024, "1D": the 31st waits while the field says February; March
// makes it Sunday 31 March 2024, whose results start on Monday 1 April; 2023 makes it Friday
// 31 March 2023, whose next day, a Saturday, rolls on to Monday 3 April.
TEST_F(DateFormTypingTest, ThirtyFirstOfMarchTypedFromTheEndOfFebruary) {
    startOn(2024, 2, 28);
    QSignalSpy recalculations(static_cast<QLineEdit*>(DateCalc->endEdit->Handle()),
                              &QLineEdit::textChanged);
    typeStrokes({
        {"3", {2024, 2, 28}, "3 Feb 2024", "29 February 2024"},
        {"1", {2024, 2, 28}, "31 Feb 2024", "29 February 2024"},
        {"mar", {2024, 3, 31}, "31 Mar 2024", "02 April 2024"},
        {"2023", {2023, 3, 31}, "31 Mar 2023", "03 April 2023"},
    });
    EXPECT_EQ(recalculations.count(), 2);
    EXPECT_EQ(status(), "");
}

// A 29th typed in 2023 becomes 29 February only once 2024 is typed; February alone does not
// cut it down to the 28th.
TEST_F(DateFormTypingTest, TwentyNinthOfFebruaryTypedFromA2023Date) {
    startOn(2023, 3, 15);
    typeStrokes({
        {"29", {2023, 3, 29}, "29 Mar 2023", "30 March 2023"},
        {"feb", {2023, 3, 29}, "29 Feb 2023", "30 March 2023"},
        {"2024", {2024, 2, 29}, "29 Feb 2024", "01 March 2024"},
        {"\t", {2024, 2, 29}, "29 Feb 2024", "01 March 2024"},
    });
    EXPECT_EQ(status(), "");
}

// Left with no such date, the field gives way to the date in force and the status says why.
TEST_F(DateFormTypingTest, AFieldLeftWithNoSuchDateKeepsTheDateInForceAndSaysWhy) {
    startOn(2023, 2, 1);
    typeStrokes({
        {"31", {2023, 2, 1}, "31 Feb 2023", "02 February 2023"},
        {"\t", {2023, 2, 1}, "1 Feb 2023", "02 February 2023"},
    });
    EXPECT_EQ(status(), "There is no 31 February 2023: February 2023 has 28 days");
    EXPECT_TRUE(RecordedErrors.empty());
}

// The results move off the weekend at once; the field shows the typed Saturday until Enter.
TEST_F(DateFormTypingTest, AWeekendTypedShowsTheMovedDateOnlyWhenTheTypingEnds) {
    startOn(2023, 10, 2);
    typeStrokes({
        {"30", {2023, 10, 30}, "30 Oct 2023", "31 October 2023"},
        {"sep", {2023, 9, 30}, "30 Sep", "03 October 2023"},
        {"\n", {2023, 10, 2}, "2 Oct 2023", "03 October 2023"},
    });
    EXPECT_EQ(status(), kMoved);
}

// A step goes on its own way off a weekend: down from a Monday to the Friday before, up from a
// Friday to the Monday after, with the keys and with the wheel.
TEST_F(DateFormTypingTest, AStepOntoAWeekendGoesOnTheStepsWay) {
    struct Case {
        QDate from;
        Qt::Key key;  // Qt::Key_unknown: the wheel, turned the step's way
        int step;
        QDate landed;
    };
    const std::vector<Case> cases = {
        {{2023, 10, 2}, Qt::Key_Down, -1, {2023, 9, 29}},
        {{2023, 9, 29}, Qt::Key_Up, +1, {2023, 10, 2}},
        {{2023, 10, 2}, Qt::Key_unknown, -1, {2023, 9, 29}},
        {{2023, 9, 29}, Qt::Key_unknown, +1, {2023, 10, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + (c.step < 0 ? " down" : " up"));
        startOn(c.from.year(), c.from.month(), c.from.day());
        typeSection(QDateTimeEdit::DaySection, "");
        if (c.key != Qt::Key_unknown) {
            QTest::keyClick(picker(), c.key);
        } else {
            const QPoint centre = picker()->rect().center();
            QWheelEvent wheel(centre, picker()->mapToGlobal(centre), {}, {0, 120 * c.step},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(picker(), &wheel);
        }
        EXPECT_EQ(pickerDate(), c.landed);
        EXPECT_EQ(status(), kMoved);
        gui::Application->DestroyForms();
    }
}

// A click places the cursor, even one pixel inside the field's top or bottom edge; the digits
// typed next replace the part clicked.
TEST_F(DateFormTypingTest, AClickOnlyPlacesTheCursorAndTypingReplacesThePartClicked) {
    startOn(2023, 10, 4);  // Wednesday
    QApplication::setActiveWindow(DateCalc->Handle());
    for (const int y : {1, picker()->height() - 2}) {
        QTest::mouseClick(picker(), Qt::LeftButton, {}, QPoint(picker()->width() / 3, y));
        EXPECT_EQ(pickerDate(), QDate(2023, 10, 4)) << "click at y " << y;
    }
    clickOnText("2023");
    QTest::keyClicks(picker(), "2024");
    EXPECT_EQ(pickerDate(), QDate(2024, 10, 4));
    clickOnText("Oct");
    QTest::keyClicks(picker(), "jun");
    EXPECT_EQ(pickerDate(), QDate(2024, 6, 4));
    clickOnText("4");
    QTest::keyClicks(picker(), "12");
    EXPECT_EQ(pickerDate(), QDate(2024, 6, 12));
    EXPECT_EQ(results()[0], "13 June 2024");
}

}  // namespace
