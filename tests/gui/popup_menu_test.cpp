// A form's context menu: opened from anywhere on the form by mouse and keyboard, in place of the
// controls' own menus, with items that run their handlers once and check items that flip.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <stdexcept>

#include "gui/forms.h"
#include "gui/menus.h"
#include "gui/std_ctrls.h"
#include "tests/support/error_boxes.h"

namespace {

class MenuForm : public gui::TForm {
public:
    gui::TEdit* edit;
    gui::TComboBox* list;
    gui::TPopupMenu menu;
    gui::TMenuItem& copy = menu.Add({.caption = "Copy results", .shortCut = "Ctrl+Shift+C"});
    gui::TMenuItem& london = menu.Add({.caption = "GBLO", .autoCheck = true});

    MenuForm() {
        LoadForm(gui::TFormSpec<MenuForm>{.design = {.caption = "Menu",
                                                     .borderStyle = gui::TBorderStyle::bsSingle,
                                                     .position = gui::TPosition::poDesigned,
                                                     .left = 10,
                                                     .top = 10,
                                                     .clientWidth = 200,
                                                     .clientHeight = 80,
                                                     .font = {.name = "Arial", .height = -13}},
                                          .controls = {
                                              {.field = &MenuForm::edit,
                                               .design = {.left = 8,
                                                          .top = 8,
                                                          .width = 137,
                                                          .height = 24,
                                                          .tabOrder = 0,
                                                          .readOnly = true}},
                                              {.field = &MenuForm::list,
                                               .design = {.left = 8,
                                                          .top = 40,
                                                          .width = 137,
                                                          .height = 24,
                                                          .items = {{"One", 1}, {"Two", 2}},
                                                          .tabOrder = 1}},
                                          }});
        SetPopupMenu(&menu);
    }
};

class PopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordedErrors.clear();
        form.Show();
        QApplication::setActiveWindow(form.Handle());
        form.copy.OnClick = [this](gui::TObject*) { ++copies; };
    }
    void TearDown() override {
        menu()->close();
        RecordedErrors.clear();
    }
    QMenu* menu() { return static_cast<QMenu*>(form.menu.Handle()); }
    // What the platform sends for a right click or the Menu key on a widget.
    static void contextMenuOn(QWidget* widget, QContextMenuEvent::Reason reason) {
        QContextMenuEvent event(reason, widget->rect().center(),
                                widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &event);
    }

    MenuForm form;
    int copies = 0;
};

TEST_F(PopupMenuTest, OpensFromEveryControlInPlaceOfItsOwnMenu) {
    QWidget* places[] = {form.edit->Handle(),
                         static_cast<QComboBox*>(form.list->Handle())->lineEdit(), form.Handle()};
    for (QWidget* place : places) {
        for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            contextMenuOn(place, reason);
            EXPECT_TRUE(menu()->isVisible()) << place->metaObject()->className();
            menu()->close();
        }
    }
    QWidget* field = static_cast<QComboBox*>(form.list->Handle())->lineEdit();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(PopupMenuTest, ChoosingAnItemRunsItsHandlerOnceAndAShortcutWorksWithTheMenuClosed) {
    contextMenuOn(form.Handle(), QContextMenuEvent::Keyboard);
    QTest::keyClick(menu(), Qt::Key_Down);
    QTest::keyClick(menu(), Qt::Key_Return);
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(menu()->isVisible());

    form.edit->Handle()->setFocus();
    QTest::keyClick(form.edit->Handle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(copies, 2);
}

TEST_F(PopupMenuTest, ACheckItemFlipsWhenChosenAndNotWhenTheProgramSetsIt) {
    int clicks = 0;
    bool checkedInHandler = false;
    form.london.OnClick = [&](gui::TObject*) {
        ++clicks;
        checkedInHandler = form.london.Checked();
    };
    form.london.SetChecked(true);
    EXPECT_EQ(clicks, 0);
    form.london.Handle()->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(checkedInHandler);
    EXPECT_FALSE(form.london.Checked());
}

TEST_F(PopupMenuTest, AnExceptionFromAnItemEndsInOneErrorBox) {
    form.copy.OnClick = [](gui::TObject*) { throw std::runtime_error("Clipboard busy"); };
    form.copy.Handle()->trigger();
    ASSERT_EQ(RecordedErrors.size(), 1u);
    EXPECT_EQ(RecordedErrors[0].text, "Clipboard busy.");
}

}  // namespace
