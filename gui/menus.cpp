#include "gui/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QObject>

#include "gui/application.h"
#include "gui/detail/widget_helpers.h"

namespace gui {

TMenuItem::TMenuItem(QObject& owner, const Design& design)
    : action_(new QAction(toQString(design.caption), &owner)) {
    action_->setCheckable(design.autoCheck);
    if (!design.shortCut.empty()) action_->setShortcut(QKeySequence(toQString(design.shortCut)));
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (OnClick) Application->Dispatch([this] { OnClick(this); });
    });
}

// The submenu goes before the actions it shows, which its popup menu owns.
TMenuItem::~TMenuItem() {
    if (submenu_) action_->setMenu(static_cast<QMenu*>(nullptr));
    submenu_.reset();
}

bool TMenuItem::Checked() const {
    return action_->isChecked();
}

void TMenuItem::SetChecked(bool checked) {
    const QSignalBlocker blocker(action_);
    action_->setChecked(checked);
}

TMenuItem& TMenuItem::Add(const Design& design) {
    items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*action_->parent(), design)));
    actions_.push_back(items_.back()->Handle());
    ShowAdded(actions_.back());
    return *items_.back();
}

void TMenuItem::AddSeparator() {
    auto* separator = new QAction(action_->parent());
    separator->setSeparator(true);
    actions_.push_back(separator);
    ShowAdded(separator);
}

// An item added to a submenu already built shows at once; the first added to an item that a
// menu already shows builds its submenu.
void TMenuItem::ShowAdded(QAction* action) {
    if (submenu_) {
        submenu_->addAction(action);
    } else if (!action_->associatedObjects().isEmpty()) {
        BuildSubmenu();
    }
}

QWidget* TMenuItem::SubmenuHandle() const {
    return submenu_.get();
}

void TMenuItem::BuildSubmenu() {
    if (actions_.empty() || submenu_) return;
    submenu_ = std::make_unique<QMenu>();
    for (QAction* action : actions_) submenu_->addAction(action);
    for (const auto& item : items_) item->BuildSubmenu();
    action_->setMenu(submenu_.get());
}

void TMenuItem::ShareFont(const QWidget& menu) {
    if (!submenu_) return;
    submenu_->setFont(menu.font());
    for (const auto& item : items_) item->ShareFont(menu);
}

TPopupMenu::TPopupMenu() : owner_(std::make_unique<QObject>()) {}

// The menu goes before the actions it shows; a deleted action leaves every window that
// offered it.
TPopupMenu::~TPopupMenu() {
    menu_.reset();
}

TMenuItem& TPopupMenu::Add(const TMenuItem::Design& design) {
    items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*owner_, design)));
    actions_.push_back(items_.back()->Handle());
    if (menu_) menu_->addAction(actions_.back());
    return *items_.back();
}

void TPopupMenu::AddSeparator() {
    auto* separator = new QAction(owner_.get());
    separator->setSeparator(true);
    actions_.push_back(separator);
    if (menu_) menu_->addAction(separator);
}

// The menu opens with its first item active, so that the keyboard and a screen reader start
// on an item rather than on the menu as a whole. The item is chosen as the Down key chooses it:
// made active from elsewhere, an item that holds a submenu would open it at once.
void TPopupMenu::Popup(int x, int y) {
    auto* menu = static_cast<QMenu*>(Handle());
    for (const auto& item : items_) item->ShareFont(*menu);
    menu->popup(QPoint(x, y));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
}

QWidget* TPopupMenu::Handle() {
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        for (QAction* action : actions_) menu_->addAction(action);
        for (const auto& item : items_) item->BuildSubmenu();
    }
    return menu_.get();
}

}  // namespace gui
