#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "gui/classes.h"

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace gui {

// One command of a popup menu, or a submenu: an item that holds items of its own (Add,
// AddSeparator) opens them beside the menu, from the mouse or with Right or Enter. OnClick runs
// when the user chooses the item, from the menu or by its shortcut, inside the application's
// dispatch boundary; SetChecked from the program raises nothing.
class TMenuItem : public TObject {
public:
    struct Design {
        std::string_view caption;
        bool autoCheck = false;          // a check item: a click flips its tick before OnClick runs
        std::string_view shortCut = {};  // such as "Ctrl+Shift+C": works anywhere in the form
    };
    template <class Form>
    struct Entry {
        Design design = {};
        THandler<Form> onClick = nullptr;
    };

    ~TMenuItem() override;

    bool Checked() const;
    void SetChecked(bool checked);
    TNotifyEvent OnClick;

    // Makes the item a submenu: the items it holds, in their order.
    TMenuItem& Add(const Design& design);
    void AddSeparator();
    // The items' actions, separators included, in their order; empty for a command.
    const std::vector<QAction*>& Actions() const { return actions_; }

    // The native action: for the layer itself and for tests.
    QAction* Handle() const { return action_; }
    // The native submenu, built with the menu that shows the item; null for a command.
    QWidget* SubmenuHandle() const;

private:
    friend class TPopupMenu;
    TMenuItem(QObject& owner, const Design& design);
    void ShowAdded(QAction* action);
    // Builds the native submenus of this item and of the items it holds.
    void BuildSubmenu();
    // Submenus are windows of their own: they show the menu's font.
    void ShareFont(const QWidget& menu);

    QAction* action_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
    std::vector<QAction*> actions_;
    std::unique_ptr<QMenu> submenu_;
};

// A form's context menu: a right click anywhere on the form, the Menu key or Shift+F10 opens it,
// and its items' shortcuts work in the form (see TForm::SetPopupMenu). The native menu is built
// when it first opens, so that a menu costs the program's start-up next to nothing.
class TPopupMenu : public TObject {
public:
    TPopupMenu();
    ~TPopupMenu() override;

    TMenuItem& Add(const TMenuItem::Design& design);
    void AddSeparator();
    // Opens the menu at a point of the screen without waiting for the choice.
    void Popup(int x, int y);

    // The native menu, built on first use: for the layer itself and for tests.
    QWidget* Handle();
    // The items' actions, separators included, in their order.
    const std::vector<QAction*>& Actions() const { return actions_; }

private:
    std::unique_ptr<QObject> owner_;  // owns the actions
    std::vector<std::unique_ptr<TMenuItem>> items_;
    std::vector<QAction*> actions_;
    std::unique_ptr<QMenu> menu_;
};

}  // namespace gui
