#include "gui/forms.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "gui/application.h"
#include "gui/detail/accessibility.h"
#include "gui/detail/widget_helpers.h"
#include "gui/menus.h"
#include "gui/std_ctrls.h"

namespace gui {

// The native window of a form: it presses the default button on Enter and turns a close
// request (and Escape in a dialog) into the platform's behaviour (the main form ends the
// program, others hide).
class FormWindow : public QWidget {
public:
    FormWindow(TForm& form, TBorderStyle style)
        : form_(form), dialog_(style == TBorderStyle::bsDialog) {
        setAccessibleRole(this, dialog_ ? QAccessible::Dialog : QAccessible::Window);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = event->modifiers() == Qt::NoModifier;
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && plain && form_.PressDefaultButton()) return;
        // Escape closes a dialog, as its close button does.
        if (dialog_ && plain && event->key() == Qt::Key_Escape) {
            form_.CloseRequested();
            return;
        }
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
            // The keyboard's way to the context menu opens it at the control in use.
            const QWidget* focus = QApplication::focusWidget();
            const QWidget* at = focus != nullptr && isAncestorOf(focus) ? focus : this;
            const QPoint point = at->mapToGlobal(at->rect().center());
            if (form_.OpenPopupMenu(point.x(), point.y())) return;
        }
        QWidget::keyPressEvent(event);
    }
    // Right clicks and the Menu key anywhere on the form end here: the controls defer their
    // context menus to it.
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!form_.OpenPopupMenu(event->globalPos().x(), event->globalPos().y())) event->ignore();
    }
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        form_.CloseRequested();
    }

private:
    TForm& form_;
    bool dialog_;
};

namespace {

Qt::WindowFlags flagsFor(TBorderStyle style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style == TBorderStyle::bsSingle) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// Lays out docked children of one parent in creation order: top and bottom strips take the
// parent's width, a client-aligned control the rest.
void alignChildren(const std::vector<TControl*>& children, QWidget* parent) {
    QRect free = parent->contentsRect();
    for (TControl* child : children) {
        QWidget* w = child->Handle();
        switch (child->Align()) {
            case TAlign::alTop:
                w->setGeometry(free.left(), free.top(), free.width(), w->height());
                free.setTop(free.top() + w->height());
                break;
            case TAlign::alBottom:
                w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(),
                               w->height());
                free.setBottom(free.bottom() - w->height());
                break;
            case TAlign::alClient:
                w->setGeometry(free);
                break;
            case TAlign::alNone:
                break;
        }
    }
}

}  // namespace

TForm::TForm() = default;

TForm::~TForm() {
    // The widgets go first, while the controls that forward their events still exist.
    window_.reset();
}

void TForm::CreateWindow(const TFormDesign& design) {
    window_ = std::make_unique<FormWindow>(*this, design.borderStyle);
    QWidget* window = window_.get();
    window->setWindowFlags(flagsFor(design.borderStyle));
    window->setWindowTitle(toQString(design.caption));
    window->setFont(fontFor(design.font));
    window->setFixedSize(design.clientWidth, design.clientHeight);
    window->move(design.left, design.top);
    const TIconPixels& icon = design.icon;
    if (icon.size > 0 && icon.argb.size() == static_cast<std::size_t>(icon.size) * icon.size) {
        const QImage pixels(reinterpret_cast<const uchar*>(icon.argb.data()), icon.size, icon.size,
                            QImage::Format_ARGB32);
        window->setWindowIcon(QIcon(QPixmap::fromImage(pixels)));
    }
    position_ = design.position;
}

void TForm::AddControl(std::unique_ptr<TControl> control) {
    if (auto* button = dynamic_cast<TButton*>(control.get());
        button != nullptr && button->IsDefault())
        defaultButton_ = button;
    controls_.push_back(std::move(control));
}

void TForm::NameAfter(TControl& control, std::string_view caption) {
    control.Handle()->setAccessibleName(toQString(caption));
}

void TForm::ArrangeControls() {
    for (const auto& parent : controls_) {
        std::vector<TControl*> children;
        for (const auto& c : controls_)
            if (c->Handle()->parentWidget() == parent->Handle()) children.push_back(c.get());
        alignChildren(children, parent->Handle());
    }
    std::vector<TControl*> topLevel;
    for (const auto& c : controls_)
        if (c->Handle()->parentWidget() == window_.get()) topLevel.push_back(c.get());
    alignChildren(topLevel, window_.get());
    SetTabOrder();
}

// The keyboard visits controls container by container, each in its tab order, the way the
// form's designer numbered them.
void TForm::SetTabOrder() {
    std::vector<QWidget*> order;
    auto visit = [&](auto&& self, QWidget* parent) -> void {
        std::vector<TControl*> children;
        for (const auto& c : controls_)
            if (c->Handle()->parentWidget() == parent && c->TabOrder() >= 0)
                children.push_back(c.get());
        std::stable_sort(children.begin(), children.end(),
                         [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
        for (TControl* child : children) {
            if (child->Handle()->focusPolicy() & Qt::TabFocus) order.push_back(child->Handle());
            self(self, child->Handle());
        }
    };
    visit(visit, window_.get());
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.empty()) order.front()->setFocus();
}

// The toolkit asks to polish every new widget from the event loop, which would load the fonts
// and style of a form that stays hidden at start-up; showing a window polishes it and all its
// widgets anyway, so nothing is lost by dropping those requests.
void TForm::PolishWhenShown() {
    if (window_->isVisible()) return;
    QCoreApplication::removePostedEvents(window_.get(), QEvent::PolishRequest);
    for (QWidget* child : window_->findChildren<QWidget*>())
        QCoreApplication::removePostedEvents(child, QEvent::PolishRequest);
}

std::string TForm::Caption() const {
    return window_->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}

bool TForm::Visible() const {
    return window_->isVisible();
}

void TForm::Show() {
    if (OnShow) Application->Dispatch([this] { OnShow(this); });
    if (!shownOnce_) PlaceOnScreen();
    shownOnce_ = true;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// The designed place (or the centre of the screen) when the whole window fits the screen's
// available area there; else the nearest place where it does, at its own size, for a window
// that cannot be resized must not hang off the screen with its buttons out of reach. A window
// larger than the area keeps its top left corner, with the title bar, on it.
void TForm::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::screenAt(window_->geometry().center());
    if (screen == nullptr) screen = window_->screen();
    const QRect area = screen->availableGeometry();
    QRect frame = window_->frameGeometry();
    if (position_ == TPosition::poScreenCenter) frame.moveCenter(area.center());
    const auto onArea = [](int start, int length, int first, int last) {
        return std::max(first, std::min(start, last + 1 - length));
    };
    window_->move(onArea(frame.left(), frame.width(), area.left(), area.right()),
                  onArea(frame.top(), frame.height(), area.top(), area.bottom()));
}

void TForm::Hide() {
    window_->hide();
}

QWidget* TForm::Handle() const {
    return window_.get();
}

void TForm::SetPopupMenu(TPopupMenu* menu) {
    if (popupMenu_ != nullptr) {
        for (QAction* action : popupMenu_->Actions()) window_->removeAction(action);
    }
    popupMenu_ = menu;
    const Qt::ContextMenuPolicy policy = menu ? Qt::NoContextMenu : Qt::DefaultContextMenu;
    for (QWidget* child : window_->findChildren<QWidget*>()) {
        if (!child->isWindow()) child->setContextMenuPolicy(policy);
    }
    if (menu == nullptr) return;
    // The items' shortcuts work anywhere in the form, with the menu closed.
    for (QAction* action : menu->Actions()) {
        if (!action->shortcut().isEmpty()) window_->addAction(action);
    }
}

bool TForm::OpenPopupMenu(int x, int y) {
    if (popupMenu_ == nullptr) return false;
    popupMenu_->Handle()->setFont(window_->font());
    popupMenu_->Popup(x, y);
    return true;
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TForm::DoDestroy() {
    if (OnDestroy) OnDestroy(this);
}

bool TForm::PressDefaultButton() {
    if (defaultButton_ == nullptr || !defaultButton_->Handle()->isVisible() ||
        !defaultButton_->Handle()->isEnabled())
        return false;
    defaultButton_->Click();
    return true;
}

void TForm::CloseRequested() {
    Hide();
    if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

}  // namespace gui
