#include "gui/com_ctrls.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "gui/control_factory.h"
#include "gui/exceptions.h"

namespace gui {

namespace {

const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(9999, 12, 31);

// The locale's long date format less its weekday: the weekday does not fit the field and a
// weekday section stops the day and year from being typed as digits.
QString LongDateWithoutWeekday(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("d{3,}[\\s,.]*")));
    format.remove(QRegularExpression(QStringLiteral("^[\\s,]+|[\\s,]+$")));
    return format;
}

QRect FieldPart(const QDateEdit& edit, QStyle::SubControl part) {
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return edit.style()->subControlRect(QStyle::CC_ComboBox, &option, part, &edit);
}

// The long format where every month's name fits the field, else the same with short month
// names, so that the whole date stays readable.
QString FittingDateFormat(const QDateEdit& edit) {
    const QString format = LongDateWithoutWeekday(edit.locale());
    const int room = FieldPart(edit, QStyle::SC_ComboBoxEditField).width() - 4;
    const QFontMetrics metrics(edit.font());
    for (int month = 1; month <= 12; ++month) {
        const QString widest = edit.locale().toString(QDate(2000, month, 28), format);
        if (metrics.horizontalAdvance(widest) > room) return QString(format).replace("MMMM", "MMM");
    }
    return format;
}

QDate ToQDate(TDateTime date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return QDate(year, month, day);
}

// The field itself: F4 and Alt+Down open the calendar, and Tab leaves the field rather than
// walking through its day, month and year sections (the arrow keys move between those).
class PickerEdit : public QDateEdit {
public:
    explicit PickerEdit(QWidget* parent) : QDateEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
        const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
        if (f4 || altDown) {
            OpenCalendar();
            return;
        }
        QDateEdit::keyPressEvent(event);
    }
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    // The calendar opens on a press on the field's arrow; there is no other way in.
    void OpenCalendar() {
        QStyleOptionComboBox option;
        option.initFrom(this);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QPoint arrow =
            style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
                .center();
        QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
    }
};

}  // namespace

// Watches the drop-down calendar so that the picker raises nothing while it is open, raises
// one close-up when it closes, and restores the opening date after Escape.
class TDateTimePicker::CalendarWatch : public QObject {
public:
    CalendarWatch(TDateTimePicker& picker, QDateEdit* edit)
        : QObject(edit), picker_(picker), edit_(edit) {
        QCalendarWidget* calendar = edit->calendarWidget();
        popup_ = calendar->window();
        popup_->installEventFilter(this);
        calendar->installEventFilter(this);
        for (QWidget* child : calendar->findChildren<QWidget*>()) child->installEventFilter(this);
    }
    bool open() const { return open_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == popup_ && event->type() == QEvent::Show) Opened();
        if (watched == popup_ && event->type() == QEvent::Hide) Closed();
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            escaped_ = true;
        return false;
    }

private:
    void Opened() {
        open_ = true;
        escaped_ = false;
        dateAtOpen_ = edit_->date();
    }
    void Closed() {
        open_ = false;
        if (escaped_) {
            const QSignalBlocker blocker(edit_);
            edit_->setDate(dateAtOpen_);
        }
        picker_.Raise(picker_.OnCloseUp);
    }

    TDateTimePicker& picker_;
    QDateEdit* edit_;
    QWidget* popup_;
    bool open_ = false;
    bool escaped_ = false;
    QDate dateAtOpen_;
};

TDateTimePicker::TDateTimePicker(const TControlSpec& spec, QWidget* parent)
    : TControl(spec, new PickerEdit(parent)), edit_(static_cast<QDateEdit*>(Handle())) {
    edit_->setCalendarPopup(true);
    edit_->setDateRange(kFirstDate, kLastDate);
    edit_->setDisplayFormat(FittingDateFormat(*edit_));
    watch_ = new CalendarWatch(*this, edit_);
    QObject::connect(edit_, &QDateEdit::dateChanged, edit_, [this](QDate) {
        if (!watch_->open()) Raise(OnChange);
    });
}

TDateTime TDateTimePicker::Date() const {
    const QDate date = edit_->date();
    return EncodeDate(date.year(), date.month(), date.day());
}

void TDateTimePicker::SetDate(TDateTime date) {
    const QDate wanted = ToQDate(date);
    if (wanted < kFirstDate || wanted > kLastDate)
        throw EConvertError("Date outside the range of the date picker");
    const QSignalBlocker blocker(edit_);
    edit_->setDate(wanted);
}

TStatusBar::TStatusBar(const TControlSpec& spec, QWidget* parent)
    : TControl(spec, new QStatusBar(parent)), text_(new QLabel) {
    auto* bar = static_cast<QStatusBar*>(Handle());
    bar->setSizeGripEnabled(false);
    text_->setTextFormat(Qt::PlainText);
    bar->addWidget(text_, 1);
}

std::string TStatusBar::SimpleText() const {
    return text_->text().toStdString();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    text_->setText(QString::fromStdString(text));
}

}  // namespace gui
