// What a screen reader is told as the window changes: the status line's messages, the focus
// after the calendar and the context menu, the About box's focus and links; and the contrast
// of the focus frame the keyboard user follows.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/forms/date_form_driver.h"

namespace {

constexpr const char* kMoved = "Start date modified to next valid business date";

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The status line is told as a status bar named by its message; a screen reader hears the name
// change (checked through the accessibility bus in tests/xvfb/).
TEST_F(DateFormTest, TheStatusLineIsAStatusBarNamedByItsMessage) {
    startOn(2023, 10, 2);
    auto* line = DateCalc->statusBar->Handle()->findChild<QLabel*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(accessibleOf(line)->role(), QAccessible::StatusBar);
    typeSection(QDateTimeEdit::DaySection, "07");  // Saturday 7 October 2023
    EXPECT_EQ(accessibleOf(line)->text(QAccessible::Name), kMoved);
}

// Once the calendar has closed, none of its day cells says it has the focus and its table takes
// none, so a screen reader does not follow the focus into the closed pop-up; reopened, it works
// as before.
TEST_F(DateFormTest, AClosedCalendarsCellsTakeNoFocus) {
    startOn(2023, 10, 2);
    QApplication::setActiveWindow(DateCalc->Handle());
    picker()->setFocus();
    QTest::keyClick(picker(), Qt::Key_F4);
    auto* cells = picker()->calendarWidget()->findChild<QTableView*>();
    QTest::keyClick(cells, Qt::Key_Return);
    ASSERT_FALSE(cells->isVisible());
    QAccessibleInterface* table = accessibleOf(cells);
    EXPECT_FALSE(table->state().focusable);
    for (int i = 0; i < table->childCount(); ++i)
        EXPECT_FALSE(table->child(i)->state().focused) << "cell " << i;

    QTest::keyClick(picker(), Qt::Key_F4);
    QTest::keyClick(cells, Qt::Key_Right);
    QTest::keyClick(cells, Qt::Key_Return);
    EXPECT_EQ(pickerDate(), QDate(2023, 10, 3));
}

// The context menu opens on its first item, which a screen reader hears as focused; the
// business centres, in its "Holidays" submenu, are check items.
TEST_F(DateFormTest, TheContextMenuOpensOnItsFirstItemAndTheCentresAreCheckItems) {
    startOn(2023, 10, 2);
    QApplication::setActiveWindow(DateCalc->Handle());
    QWidget* field = comboOf(DateCalc->tenorCB)->lineEdit();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = static_cast<QMenu*>(DateCalc->contextMenu.Handle());
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), menu->actions().front());
    QAccessibleInterface* items = accessibleOf(menu);
    EXPECT_TRUE(items->child(0)->state().focused);
    QTest::keyClick(menu, Qt::Key_Right);  // the "Holidays" submenu, on its first centre
    QWidget* holidays = QApplication::activePopupWidget();
    ASSERT_NE(holidays, nullptr);
    ASSERT_NE(holidays, menu);
    QAccessibleInterface* centres = accessibleOf(holidays);
    ASSERT_GE(centres->childCount(), static_cast<int>(DateCalc->centreItems.size()));
    for (std::size_t i = 0; i < DateCalc->centreItems.size(); ++i) {
        QAccessibleInterface* item = centres->child(static_cast<int>(i));
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_TRUE(item->state().checkable) << item->text(QAccessible::Name).toStdString();
    }
    holidays->close();
    menu->close();
}

// Each time the About box opens the focus is on OK, even after Tab took it to a link; the links
// say where they lead and are underlined in the link colour.
TEST_F(DateFormTest, TheAboutBoxOpensOnOkAndItsLinksSayWhereTheyLead) {
    startOn(2023, 10, 2);
    auto* about = static_cast<QPushButton*>(DateCalc->aboutButton->Handle());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        QTest::mouseClick(about, Qt::LeftButton);
        QApplication::setActiveWindow(AboutBox->Handle());
        EXPECT_EQ(QApplication::focusWidget(), AboutBox->OKButton->Handle());
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), AboutBox->aboutURLLabel->Handle());
        AboutBox->Hide();
    }
    struct Case {
        gui::TLabel* link;
        const char* target;
    };
    for (const Case& c :
         {Case{AboutBox->aboutURLLabel, "https://www.kelvarn.example/download/index.html"},
          Case{AboutBox->aboutMailLabel, "mailto:support@kelvarn.example"}}) {
        SCOPED_TRACE(c.target);
        QWidget* label = c.link->Handle();
        EXPECT_EQ(accessibleOf(label)->role(), QAccessible::Link);
        EXPECT_TRUE(accessibleOf(label)->text(QAccessible::Description).contains(c.target));
        EXPECT_TRUE(label->font().underline());
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  label->palette().color(QPalette::Link));
    }
}

// WCAG 2.2's relative luminance and contrast ratio (sRGB), from the definitions in its glossary.
double luminance(QColor colour) {
    const auto linear = [](double value) {
        value /= 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double contrast(QColor a, QColor b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The focus frame of the About box's button and links stands out from what is just inside it
// by at least 3:1 (WCAG 2.2, 1.4.11 non-text contrast).
TEST_F(DateFormTest, FocusFramesStandOutAtLeastThreeToOne) {
    startOn(2023, 10, 2);
    QTest::mouseClick(DateCalc->aboutButton->Handle(), Qt::LeftButton);
    QApplication::setActiveWindow(AboutBox->Handle());
    struct Case {
        gui::TControl* control;
        int inset;  // where the frame is drawn
    };
    for (const Case& c : {Case{AboutBox->OKButton, 3}, Case{AboutBox->aboutURLLabel, 0},
                          Case{AboutBox->aboutMailLabel, 0}}) {
        QWidget* widget = c.control->Handle();
        SCOPED_TRACE(widget->metaObject()->className());
        widget->setFocus();
        const QImage shown = widget->grab().toImage();
        // The frame's left edge, and the corner just inside it, clear of any text.
        const QColor frame = shown.pixelColor(c.inset, shown.height() / 2);
        const QColor inside = shown.pixelColor(c.inset + 1, c.inset + 1);
        EXPECT_GE(contrast(frame, inside), 3.0)
            << frame.name().toStdString() << " on " << inside.name().toStdString();
    }
}

}  // namespace
