#include "gui/std_ctrls.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "gui/control_factory.h"

namespace gui {

namespace {

// A label raises its click event when the left button is released over it.
class ClickWatch : public QObject {
public:
    ClickWatch(QLabel* label, std::function<void()> clicked)
        : QObject(label), label_(label), clicked_(std::move(clicked)) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                label_->rect().contains(mouse->position().toPoint()))
                clicked_();
        }
        return false;
    }

private:
    QLabel* label_;
    std::function<void()> clicked_;
};

}  // namespace

TLabel::TLabel(const TControlSpec& spec, QWidget* parent)
    : TControl(spec, new QLabel(parent)), label_(static_cast<QLabel*>(Handle())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(spec.wordWrap);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(std::string(spec.text));
    new ClickWatch(label_, [this] { Raise(OnClick); });
}

std::string TLabel::Caption() const {
    return label_->text().toStdString();
}

// Labels size themselves to their caption; a word-wrapping label keeps its width and grows
// downwards.
void TLabel::SetCaption(const std::string& caption) {
    label_->setText(QString::fromStdString(caption));
    if (label_->wordWrap())
        label_->resize(label_->width(), label_->heightForWidth(label_->width()));
    else
        label_->adjustSize();
}

TEdit::TEdit(const TControlSpec& spec, QWidget* parent)
    : TControl(spec, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Handle())) {
    edit_->setText(ToQString(spec.text));
    edit_->setReadOnly(spec.readOnly);
}

std::string TEdit::Text() const {
    return edit_->text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    edit_->setText(QString::fromStdString(text));
    edit_->setCursorPosition(0);
}

TComboBox::TComboBox(const TControlSpec& spec, QWidget* parent)
    : TControl(spec, new QComboBox(parent)), combo_(static_cast<QComboBox*>(Handle())) {
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setMaxVisibleItems(spec.dropDownCount);
    for (std::string_view item : spec.items) combo_->addItem(ToQString(item));
    // An item list holds no selection until the program selects one.
    combo_->setCurrentIndex(-1);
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

std::string TComboBox::Text() const {
    return combo_->currentText().toStdString();
}

int TComboBox::ItemCount() const {
    return combo_->count();
}

TButton::TButton(const TControlSpec& spec, QWidget* parent)
    : TControl(spec, new QPushButton(parent)),
      button_(static_cast<QPushButton*>(Handle())),
      isDefault_(spec.isDefault) {
    button_->setText(ToQString(spec.text));
    // Enter on a focused button presses that button; elsewhere the form presses its default.
    button_->setAutoDefault(true);
    button_->setDefault(spec.isDefault);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Raise(OnClick); });
}

void TButton::Click() {
    button_->click();
}

}  // namespace gui
