#include "gui/com_ctrls.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <functional>
#include <utility>

#include "gui/detail/widget_helpers.h"
#include "rtl/exceptions.h"

namespace gui {

namespace {

const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(9999, 12, 31);

// The locale's long date format less its weekday: the weekday does not fit the field and a
// weekday section stops the day and year from being typed as digits.
QString longDateWithoutWeekday(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::LongFormat);
    const auto separator = [](QChar c) { return c.isSpace() || c == u',' || c == u'.'; };
    QString kept;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 0;
        while (i + run < format.size() && format[i + run] == u'd') ++run;
        if (run >= 3) {  // a weekday name, with the separators after it
            i += run;
            while (i < format.size() && separator(format[i])) ++i;
        } else {
            const qsizetype length = std::max<qsizetype>(run, 1);
            kept += format.mid(i, length);
            i += length;
        }
    }
    qsizetype first = 0, last = kept.size();
    while (first < last && (kept[first].isSpace() || kept[first] == u',')) ++first;
    while (last > first && (kept[last - 1].isSpace() || kept[last - 1] == u',')) --last;
    return kept.mid(first, last - first);
}

QRect fieldPart(const QDateEdit& edit, QStyle::SubControl part) {
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return edit.style()->subControlRect(QStyle::CC_ComboBox, &option, part, &edit);
}

// The long format where every month's name fits the field, else the same with short month
// names, so that the whole date stays readable.
QString fittingDateFormat(const QDateEdit& edit) {
    const QString format = longDateWithoutWeekday(edit.locale());
    const int room = fieldPart(edit, QStyle::SC_ComboBoxEditField).width() - 4;
    const QFontMetrics metrics(edit.font());
    for (int month = 1; month <= 12; ++month) {
        const QString widest = edit.locale().toString(QDate(2000, month, 28), format);
        if (metrics.horizontalAdvance(widest) > room) return QString(format).replace("MMMM", "MMM");
    }
    return format;
}

QDate toQDate(rtl::TDateTime date) {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(date, year, month, day);
    return QDate(year, month, day);
}

// The field itself: F4 and Alt+Down open the calendar, and Tab leaves the field rather than
// walking through its day, month and year sections (the arrow keys move between those).
class PickerEdit : public QDateEdit {
public:
    // beforeCalendar runs before anything can open the calendar: the calendar is built only
    // when first needed, which keeps it out of the program's start-up.
    PickerEdit(QWidget* parent, std::function<void()> beforeCalendar)
        : QDateEdit(parent), beforeCalendar_(std::move(beforeCalendar)) {}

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
    void mousePressEvent(QMouseEvent* event) override {
        beforeCalendar_();
        QDateEdit::mousePressEvent(event);
    }
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    // The calendar opens on a press on the field's arrow; there is no other way in.
    void OpenCalendar() {
        const QPoint arrow = fieldPart(*this, QStyle::SC_ComboBoxArrow).center();
        QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
    }

    std::function<void()> beforeCalendar_;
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
        picker_.knownDay_ = edit_->date().toJulianDay();
        picker_.Raise(picker_.OnCloseUp);
    }

    TDateTimePicker& picker_;
    QDateEdit* edit_;
    QWidget* popup_;
    bool open_ = false;
    bool escaped_ = false;
    QDate dateAtOpen_;
};

TDateTimePicker::TDateTimePicker(const TControlDesign& design, QWidget* parent)
    : TControl(design, new PickerEdit(parent, [this] { WatchCalendar(); })),
      edit_(static_cast<QDateEdit*>(Handle())) {
    edit_->setCalendarPopup(true);
    edit_->setDateRange(kFirstDate, kLastDate);
    edit_->setDisplayFormat(fittingDateFormat(*edit_));
    knownDay_ = edit_->date().toJulianDay();
    QObject::connect(edit_, &QDateEdit::dateChanged, edit_, [this](QDate date) {
        if ((watch_ != nullptr && watch_->open()) || date.toJulianDay() == knownDay_) return;
        knownDay_ = date.toJulianDay();
        Raise(OnChange);
    });
}

void TDateTimePicker::WatchCalendar() {
    if (watch_ == nullptr) watch_ = new CalendarWatch(*this, edit_);
}

void TDateTimePicker::BindEvents(TControlEvents events) {
    OnChange = std::exchange(events.onChange, {});
    OnCloseUp = std::exchange(events.onCloseUp, {});
    TControl::BindEvents(std::move(events));
}

rtl::TDateTime TDateTimePicker::Date() const {
    const QDate date = edit_->date();
    return rtl::EncodeDate(date.year(), date.month(), date.day());
}

void TDateTimePicker::SetDate(rtl::TDateTime date) {
    const QDate wanted = toQDate(date);
    if (wanted < kFirstDate || wanted > kLastDate)
        throw rtl::EConvertError("Date outside the range of the date picker");
    const QSignalBlocker blocker(edit_);
    edit_->setDate(wanted);
    knownDay_ = wanted.toJulianDay();
}

TStatusBar::TStatusBar(const TControlDesign& design, QWidget* parent)
    : TControl(design, new QStatusBar(parent)), text_(new QLabel) {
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
