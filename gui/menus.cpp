#include "gui/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "gui/application.h"
#include "gui/detail/widget_helpers.h"

namespace gui {

TMenuItem::TMenuItem(QMenu& menu, const TMenuItemDesign& design)
    : action_(menu.addAction(toQString(design.caption))) {
    action_->setCheckable(design.autoCheck);
    if (!design.shortCut.empty()) action_->setShortcut(QKeySequence(toQString(design.shortCut)));
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (OnClick) Application->Dispatch([this] { OnClick(this); });
    });
}

std::string TMenuItem::Caption() const {
    return action_->text().toStdString();
}

bool TMenuItem::Checked() const {
    return action_->isChecked();
}

void TMenuItem::SetChecked(bool checked) {
    const QSignalBlocker blocker(action_);
    action_->setChecked(checked);
}

TPopupMenu::TPopupMenu() : menu_(std::make_unique<QMenu>()) {}

// The actions go with the menu, and a deleted action leaves every window that offered it.
TPopupMenu::~TPopupMenu() = default;

TMenuItem& TPopupMenu::Add(const TMenuItemDesign& design) {
    items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*menu_, design)));
    return *items_.back();
}

void TPopupMenu::AddSeparator() {
    menu_->addSeparator();
}

void TPopupMenu::Popup(int x, int y) {
    menu_->popup(QPoint(x, y));
}

QWidget* TPopupMenu::Handle() const {
    return menu_.get();
}

}  // namespace gui
