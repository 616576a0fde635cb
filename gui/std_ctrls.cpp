#include "gui/std_ctrls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <utility>

#include "gui/detail/widget_helpers.h"

namespace gui {

namespace {

// A label that sizes itself to its caption (a word-wrapping one keeps its width and grows
// downwards) and reports left-button clicks. A hidden label sizes itself when first shown, so
// that a window that is not on screen yet loads no fonts for it.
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

// Enter in a list's text field belongs to the form (it presses the default button): the list
// itself would take it as a pick of the item whose text the field holds.
class EnterToForm : public QObject {
public:
    explicit EnterToForm(QWidget* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        QCoreApplication::sendEvent(field_->window(), event);
        return true;
    }

private:
    QWidget* field_;
};

}  // namespace

TLabel::TLabel(const TControlDesign& design, QWidget* parent)
    : TControl(design, new CaptionLabel(parent, [this] { Raise(OnClick); })),
      label_(static_cast<QLabel*>(Handle())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(design.wordWrap);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(std::string(design.text));
}

void TLabel::BindEvents(TControlEvents events) {
    OnClick = std::exchange(events.onClick, {});
    TControl::BindEvents(std::move(events));
}

std::string TLabel::Caption() const {
    return label_->text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    static_cast<CaptionLabel*>(label_)->setCaption(QString::fromStdString(caption));
}

TEdit::TEdit(const TControlDesign& design, QWidget* parent)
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

TComboBox::TComboBox(const TControlDesign& design, QWidget* parent)
    : TControl(design, new QComboBox(parent)), combo_(static_cast<QComboBox*>(Handle())) {
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setMaxVisibleItems(design.dropDownCount);
    for (std::string_view item : design.items) combo_->addItem(toQString(item));
    // An item list holds no selection until the program selects one.
    combo_->setCurrentIndex(-1);
    new EnterToForm(combo_->lineEdit());
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) { Raise(OnChange); });
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_,
                     [this](const QString&) { Raise(OnChange); });
}

int TComboBox::ItemIndex() const {
    return combo_->findText(combo_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TComboBox::SetItemIndex(int index) {
    combo_->setCurrentIndex(index);
}

int TComboBox::ItemCount() const {
    return combo_->count();
}

void TComboBox::BindEvents(TControlEvents events) {
    OnChange = std::exchange(events.onChange, {});
    TControl::BindEvents(std::move(events));
}

TButton::TButton(const TControlDesign& design, QWidget* parent)
    : TControl(design, new QPushButton(parent)),
      button_(static_cast<QPushButton*>(Handle())),
      isDefault_(design.isDefault) {
    button_->setText(toQString(design.text));
    // Enter on a focused button presses that button; elsewhere the form presses its default.
    button_->setAutoDefault(true);
    button_->setDefault(design.isDefault);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Raise(OnClick); });
}

void TButton::Click() {
    button_->click();
}

void TButton::BindEvents(TControlEvents events) {
    OnClick = std::exchange(events.onClick, {});
    TControl::BindEvents(std::move(events));
}

}  // namespace gui
