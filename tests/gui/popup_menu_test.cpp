// A form's context menu: opened from anywhere on the form by mouse and keyboard, in place of the
// controls' own menus, with items that run their handlers once and check items that flip; and a
// menu made from the form's description, its items in the members and handlers it names.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/forms.h"
#include "gui/menus.h"
#include "gui/std_ctrls.h"
#include "tests/support/error_boxes.h"

namespace {

// The test forms' window: small, with one or two controls.
constexpr gui::TFormDesign kMenuFormDesign{.caption = "Menu",
                                           .borderStyle = gui::TBorderStyle::bsSingle,
                                           .position = gui::TPosition::poDesigned,
                                           .left = 10,
                                           .top = 10,
                                           .clientWidth = 200,
                                           .clientHeight = 80,
                                           .font = {.name = "Arial", .height = -13}};

class MenuForm : public gui::TForm {
public:
    gui::TEdit* edit;
    gui::TComboBox* list;
    gui::TPopupMenu menu;
    gui::TMenuItem& copy = menu.Add({.caption = "Copy results", .shortCut = "Ctrl+Shift+C"});
    gui::TMenuItem& london = menu.Add({.caption = "GBLO", .autoCheck = true});

    MenuForm() {
        LoadForm(gui::TFormSpec<MenuForm>{
            .design = kMenuFormDesign,
            .controls = {
                gui::Control(&MenuForm::edit, {.design = {.left = 8,
                                                          .top = 8,
                                                          .width = 137,
                                                          .height = 24,
                                                          .tabOrder = 0,
                                                          .readOnly = true}}),
                gui::Control(&MenuForm::list, {.design = {.left = 8,
                                                          .top = 40,
                                                          .width = 137,
                                                          .height = 24,
                                                          .tabOrder = 1,
                                                          .items = {{"One", 1}, {"Two", 2}}}}),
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
    QTest::keyClick(menu(), Qt::Key_Return);  // the first item is active as the menu opens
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

// A form whose menu comes from its description: a run of check items from a list, a separator
// and a command with a shortcut.
class DescribedMenuForm : public gui::TForm {
public:
    gui::TEdit* edit;
    gui::TPopupMenu menu;
    std::vector<gui::TMenuItem*> centreItems;
    gui::TMenuItem* copyItem;
    std::vector<gui::TObject*> centreSenders;
    int copies = 0;

    DescribedMenuForm() {
        LoadForm(gui::TFormSpec<DescribedMenuForm>{
            .design = kMenuFormDesign,
            .controls = {gui::Control(
                &DescribedMenuForm::edit,
                {.design = {.left = 8, .top = 8, .width = 137, .height = 24, .tabOrder = 0}})},
            .popupMenu = {.field = &DescribedMenuForm::menu,
                          .items = {
                              gui::MenuItems(&DescribedMenuForm::centreItems,
                                             {.captions = {"GBLO  London", "USNY  New York"},
                                              .autoCheck = true,
                                              .onClick = &DescribedMenuForm::centreItemClick}),
                              gui::TMenuSeparator{},
                              gui::MenuItem(&DescribedMenuForm::copyItem,
                                            {.design = {.caption = "Copy results",
                                                        .shortCut = "Ctrl+Shift+C"},
                                             .onClick = &DescribedMenuForm::copyItemClick}),
                          }}});
    }

private:
    void centreItemClick(gui::TObject* sender) { centreSenders.push_back(sender); }
    void copyItemClick(gui::TObject*) { ++copies; }
};

TEST(DescribedPopupMenu, ItemsLandInTheirMembersInOrderAndCallTheirHandlers) {
    DescribedMenuForm form;
    form.Show();
    QApplication::setActiveWindow(form.Handle());

    struct Shown {
        const char* text;
        bool checkable;
        const char* shortcut;
        bool separator;
    };
    // clang-format off
    const std::vector<Shown> expected = {
        {"GBLO  London",   true,  "",             false},
        {"USNY  New York", true,  "",             false},
        {"",               false, "",             true},
        {"Copy results",   false, "Ctrl+Shift+C", false},
    };
    // clang-format on
    const std::vector<QAction*>& actions = form.menu.Actions();
    ASSERT_EQ(actions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actions[i]->text().toStdString(), expected[i].text) << i;
        EXPECT_EQ(actions[i]->isCheckable(), expected[i].checkable) << i;
        EXPECT_EQ(actions[i]->shortcut().toString().toStdString(), expected[i].shortcut) << i;
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].separator) << i;
    }
    ASSERT_EQ(form.centreItems.size(), 2u);
    EXPECT_EQ(form.centreItems[0]->Handle(), actions[0]);
    EXPECT_EQ(form.centreItems[1]->Handle(), actions[1]);
    EXPECT_EQ(form.copyItem->Handle(), actions[3]);

    // The second centre, chosen with the keyboard: the run's handler hears which item it was.
    QWidget* edit = form.edit->Handle();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = static_cast<QMenu*>(form.menu.Handle());
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(form.centreSenders, (std::vector<gui::TObject*>{form.centreItems[1]}));
    EXPECT_TRUE(form.centreItems[1]->Checked());
    EXPECT_FALSE(form.centreItems[0]->Checked());

    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.copies, 1);
}

// A form whose menu holds a submenu: a command, then a run of check items, from the description.
class SubmenuForm : public gui::TForm {
public:
    gui::TEdit* edit;
    gui::TPopupMenu menu;
    gui::TMenuItem* currencyMenu;
    gui::TMenuItem* noneItem;
    std::vector<gui::TMenuItem*> currencyItems;
    gui::TMenuItem* copyItem;
    std::vector<gui::TObject*> senders;

    SubmenuForm() {
        LoadForm<SubmenuForm>(
            {.design = kMenuFormDesign,
             .controls = {gui::Control(
                 &SubmenuForm::edit,
                 {.design = {.left = 8, .top = 8, .width = 137, .height = 24, .tabOrder = 0}})},
             .popupMenu =
                 {
                     .field = &SubmenuForm::menu,
                     .items =
                         {
                             gui::Submenu(&SubmenuForm::currencyMenu, {.caption = "Currency",
                                                                       .items =
                                                                           {
                                                                               gui::MenuItem(
                                                                                   &SubmenuForm::noneItem,
                                                                                   {.design = {.caption = "None"}, .onClick = &SubmenuForm::click}),
                                                                               gui::
                                                                                   MenuItems(
                                                                                       &SubmenuForm::currencyItems, {.captions = {"EUR",
                                                                                                                                  "USD"},
                                                                                                                     .autoCheck = true,
                                                                                                                     .onClick =
                                                                                                                         &SubmenuForm::click}),
                                                                           }}),
                             gui::MenuItem(&SubmenuForm::copyItem,
                                           {.design = {.caption = "Copy results"},
                                            .onClick = &SubmenuForm::click}),
                         }}});
    }

private:
    void click(gui::TObject* sender) { senders.push_back(sender); }
};

TEST(Submenu, ItsItemsLandInTheirMembersAndOpenBesideTheMenuFromTheKeyboard) {
    SubmenuForm form;
    form.Show();
    QApplication::setActiveWindow(form.Handle());

    ASSERT_EQ(form.menu.Actions().size(), 2u);
    EXPECT_EQ(form.currencyMenu->Handle(), form.menu.Actions()[0]);
    EXPECT_EQ(form.copyItem->Handle(), form.menu.Actions()[1]);
    std::vector<std::string> texts;
    for (QAction* action : form.currencyMenu->Actions())
        texts.push_back(action->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"None", "EUR", "USD"}));
    ASSERT_EQ(form.currencyItems.size(), 2u);
    EXPECT_EQ(form.currencyItems[1]->Handle(), form.currencyMenu->Actions()[2]);

    // Shift+F10 opens the menu on "Currency", Right opens it on its first item, Down twice to
    // "USD".
    QWidget* edit = form.edit->Handle();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = static_cast<QMenu*>(form.menu.Handle());
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Right);
    auto* submenu = static_cast<QMenu*>(form.currencyMenu->SubmenuHandle());
    ASSERT_NE(submenu, nullptr);
    ASSERT_TRUE(submenu->isVisible());
    EXPECT_EQ(submenu->font(), menu->font());
    QTest::keyClick(submenu, Qt::Key_Down);
    QTest::keyClick(submenu, Qt::Key_Down);
    QTest::keyClick(submenu, Qt::Key_Return);
    EXPECT_EQ(form.senders, (std::vector<gui::TObject*>{form.currencyItems[1]}));
    EXPECT_TRUE(form.currencyItems[1]->Checked());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(submenu->isVisible());

    // A command holds no items and opens nothing, until the first item added makes it a
    // submenu; an item added to a menu already built shows at once.
    EXPECT_TRUE(form.copyItem->Actions().empty());
    EXPECT_EQ(form.copyItem->SubmenuHandle(), nullptr);
    form.currencyMenu->Add({.caption = "CHF"});
    EXPECT_EQ(submenu->actions().size(), 4);
    form.copyItem->Add({.caption = "As CSV"});
    ASSERT_NE(form.copyItem->SubmenuHandle(), nullptr);
    EXPECT_EQ(form.copyItem->Handle()->menu(), form.copyItem->SubmenuHandle());
}

}  // namespace
