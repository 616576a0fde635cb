#include "gui/std_ctrls.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <utility>

#include "gui/detail/accessibility.h"
#include "gui/detail/widget_helpers.h"

namespace gui {

namespace {

// Draws the focus frame inside a widget that has the focus, whatever the style would do: the
// desktop style draws it only after a focus change by keyboard, faint (a fifth of the highlight
// colour's strength), and a default button looks the same with and without the focus. The frame
// is a solid line in the widget's text colour, which every palette sets well apart from the
// background (WCAG 2.2, 1.4.11: at least 3:1 for what shows the focus).
void drawFocusFrame(QWidget& widget, int inset) {
    if (!widget.hasFocus()) return;
    QPainter painter(&widget);
    painter.setPen(QPen(widget.palette().color(widget.foregroundRole()), 1));
    painter.drawRect(widget.rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

// A label that sizes itself to its caption (a word-wrapping one keeps its width and grows
// downwards) and reports left-button clicks; one that takes the focus serves as a link, shows
// the focus and is opened by Enter or Space too. A hidden label sizes itself when first shown,
// so that a window that is not on screen yet loads no fonts for it.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {}

    void setCaption(const QString& caption) {
        setText(caption);
        fitPending_ = true;
        if (isVisible()) fit();
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (fitPending_) fit();
        QLabel::showEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
        QLabel::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space;
        if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            clicked_();
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        drawFocusFrame(*this, 0);
    }

private:
    void fit() {
        fitPending_ = false;
        if (wordWrap())
            resize(width(), heightForWidth(width()));
        else
            adjustSize();
    }

    std::function<void()> clicked_;
    bool fitPending_ = false;
};

// A push button whose focus shows.
class FocusButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        drawFocusFrame(*this, 3);
    }
};

// The keys and the focus of a list and its text field, as the list handles them: Enter belongs
// to the form (it presses the default button), where the list itself would take it as a pick of
// the item whose text the field holds; Home and End pick the first and the last item; leaving
// the field ends the edit. The list holds the focus and hands keys on to its field directly, so
// both are watched.
class ListFieldWatch : public QObject {
public:
    ListFieldWatch(QComboBox* list, std::function<void()> editEnded,
                   std::function<void(bool last)> pickEnd)
        : QObject(list),
          list_(list),
          editEnded_(std::move(editEnded)),
          pickEnd_(std::move(pickEnd)) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            // The edit goes on while the list's own drop-down has the focus for a moment, and
            // while another window is active: the focus stays in the list within its window.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const QWidget* to = QApplication::focusWidget();
            const bool stays = reason == Qt::PopupFocusReason ||
                               reason == Qt::ActiveWindowFocusReason || withinList(to);
            if (!stays) editEnded_();
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            editEnded_();
            QCoreApplication::sendEvent(list_->window(), event);
            return true;
        }
        if (plain && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            pickEnd_(key->key() == Qt::Key_End);
            return true;
        }
        return false;
    }

private:
    // The drop-down is a window of its own whose parent is the list; asking the list for it
    // would build it.
    bool withinList(const QWidget* widget) const {
        for (; widget != nullptr; widget = widget->parentWidget())
            if (widget == list_) return true;
        return false;
    }

    QComboBox* list_;
    std::function<void()> editEnded_;
    std::function<void(bool last)> pickEnd_;
};

}  // namespace

TLabel::TLabel(const Design& design, QWidget* parent)
    : TControl(design, new CaptionLabel(parent, [this] { Raise(OnClick); })),
      label_(static_cast<QLabel*>(Handle())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(design.wordWrap);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (design.handPointCursor) label_->setCursor(Qt::PointingHandCursor);
    SetCaption(std::string(design.caption));
}

// A label that is clicked and has a place in the tab order is a link: it takes the focus and
// is announced as a link, by its caption.
void TLabel::MakeLink() {
    label_->setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(label_, QAccessible::Link);
    // Underlined in the link colour, as links are everywhere.
    QFont font = label_->font();
    font.setUnderline(true);
    label_->setFont(font);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label_->setPalette(palette);
}

std::string TLabel::Caption() const {
    return label_->text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    static_cast<CaptionLabel*>(label_)->setCaption(QString::fromStdString(caption));
}

TEdit::TEdit(const Design& design, QWidget* parent)
    : TControl(design, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Handle())) {
    edit_->setText(toQString(design.text));
    edit_->setReadOnly(design.readOnly);
}

std::string TEdit::Text() const {
    return edit_->text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    edit_->setText(QString::fromStdString(text));
    edit_->setCursorPosition(0);
}

TComboBox::TComboBox(const Design& design, QWidget* parent)
    : TControl(design, new QComboBox(parent)), combo_(static_cast<QComboBox*>(Handle())) {
    // A field of its own makes the list editable without building its drop-down, which
    // setEditable would build at once; the drop-down is built when it first opens.
    combo_->setLineEdit(new QLineEdit(combo_));
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setMaxVisibleItems(design.dropDownCount);
    for (const TListItem& item : design.items) {
        combo_->addItem(toQString(item.text));
        values_.push_back(item.value);
    }
    // An item list holds no selection until the program selects one.
    combo_->setCurrentIndex(-1);
    new ListFieldWatch(
        combo_, [this] { EndEdit(); }, [this](bool last) { Pick(last ? combo_->count() - 1 : 0); });
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) { Raise(OnChange); });
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_, [this](const QString&) {
        edited_ = true;
        HoldTypedItem();
        Raise(OnChange);
    });
}

// An item's text typed with other letter case or with spaces around it still names the item.
int TComboBox::ItemIndex() const {
    const QString typed = combo_->currentText().trimmed();
    for (int index = 0; index < combo_->count(); ++index)
        if (combo_->itemText(index).compare(typed, Qt::CaseInsensitive) == 0) return index;
    return -1;
}

void TComboBox::SetItemIndex(int index) {
    textInForce_.clear();
    combo_->setCurrentIndex(index);
}

std::string TComboBox::Text() const {
    return combo_->lineEdit()->text().toStdString();
}

void TComboBox::SetText(const std::string& text) {
    const QSignalBlocker blocker(combo_);
    combo_->lineEdit()->setText(QString::fromStdString(text));
    const int index = ItemIndex();
    textInForce_ = index < 0 ? text : std::string();
    combo_->setCurrentIndex(index);
    ShowItemInForce();
}

int TComboBox::ItemCount() const {
    return combo_->count();
}

std::string TComboBox::ItemText(int index) const {
    return combo_->itemText(index).toStdString();
}

int TComboBox::ItemValue(int index) const {
    return values_.at(static_cast<std::size_t>(index));
}

int TComboBox::IndexOfValue(int value) const {
    const auto found = std::find(values_.begin(), values_.end(), value);
    return found == values_.end() ? -1 : static_cast<int>(found - values_.begin());
}

void TComboBox::Pick(int index) {
    if (index < 0) return;
    SetItemIndex(index);
    Raise(OnChange);
}

// The list's current item is the item in force: the last one picked, set, or typed. Typed text
// that names an item makes it current at once (so that the arrow keys step on from it), while
// the field keeps the text as typed. Left behind, the list would take the typed text as a pick
// of its own when its field next finishes an edit, which happens when an error box takes the
// focus from it: one edit would be reported twice, with two error boxes.
void TComboBox::HoldTypedItem() {
    const int index = ItemIndex();
    if (index < 0 || index == combo_->currentIndex()) return;
    QLineEdit* field = combo_->lineEdit();
    const QString typed = field->text();
    const int cursor = field->cursorPosition();
    const QSignalBlocker blocker(combo_);
    combo_->setCurrentIndex(index);
    field->setText(typed);
    field->setCursorPosition(cursor);
}

// The flag is cleared first: an error box from the handler takes the focus from the field,
// which ends the same edit again.
void TComboBox::EndEdit() {
    const bool typed = edited_ && ItemIndex() < 0;
    edited_ = false;
    if (typed) Raise(OnTypedText);
    ShowItemInForce();
}

// Once the edit ends the field shows the item in force in the item's own text, so that it never
// shows an entry the results were not computed from.
void TComboBox::ShowItemInForce() {
    const int index = combo_->currentIndex();
    if (index < 0 && textInForce_.empty()) return;
    const QSignalBlocker blocker(combo_);
    combo_->lineEdit()->setText(index < 0 ? QString::fromStdString(textInForce_)
                                          : combo_->itemText(index));
}

TButton::TButton(const Design& design, QWidget* parent)
    : TControl(design, new FocusButton(parent)),
      button_(static_cast<QPushButton*>(Handle())),
      isDefault_(design.isDefault) {
    button_->setText(toQString(design.caption));
    // Enter on a focused button presses that button; elsewhere the form presses its default.
    button_->setAutoDefault(true);
    button_->setDefault(design.isDefault);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Raise(OnClick); });
}

void TButton::Click() {
    button_->click();
}

}  // namespace gui
