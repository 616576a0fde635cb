#include "gui/com_ctrls.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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

// The field itself. F4 and Alt+Down open the calendar; Tab leaves the field rather than walking
// through its day, month and year sections, which Left, Right and the separators move between.
// Typed digits or letters are taken as one value once their section is complete: when it holds
// as many digits as it can, when no further digit could make a valid value, when a month's name
// is unambiguous, or when the user moves to another section or leaves the field. Until then the
// date stays as it was, so that the program never sees a half-typed day: typing 2 then 5 into
// the day must not pass through the 2nd, which a weekend rule could move away.
class PickerEdit : public QDateEdit {
public:
    // beforeCalendar runs before anything can open the calendar: the calendar is built only
    // when first needed, which keeps it out of the program's start-up.
    PickerEdit(QWidget* parent, std::function<void()> beforeCalendar)
        : QDateEdit(parent), beforeCalendar_(std::move(beforeCalendar)) {
        setKeyboardTracking(false);
        // A click or the program selecting another section moves on from the typed one.
        connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this] {
            if (!inKey_ && typedSection_ >= 0 && currentSectionIndex() != typedSection_)
                takeTyped();
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
        const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
        const QString text = event->text();
        const bool typed = plain && text.size() == 1 && text[0].isLetterOrNumber();
        const bool erase = plain && event->key() == Qt::Key_Backspace;
        if (!typed && !erase) takeTyped();
        if (f4 || altDown) {
            openCalendar();
        } else if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
            selectSection(currentSectionIndex() + (event->key() == Qt::Key_Left ? -1 : 1));
        } else if (plain && text.size() == 1 && text[0].isPrint() && !typed) {
            selectSection(currentSectionIndex() + 1);  // a separator moves to the next section
        } else if (typed || erase) {
            typeInto(event);
        } else {
            QDateEdit::keyPressEvent(event);
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        takeTyped();
        QDateEdit::focusOutEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        beforeCalendar_();
        QDateEdit::mousePressEvent(event);
    }
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    void typeInto(QKeyEvent* event) {
        const int section = currentSectionIndex();
        const QString before = text();
        {
            const QScopedValueRollback<bool> busy(inKey_, true);
            QDateEdit::keyPressEvent(event);
        }
        if (text() == before) return;  // refused: no value of the section starts so
        if (typedSection_ != section) typed_.clear();
        typedSection_ = section;
        if (event->key() == Qt::Key_Backspace)
            typed_.chop(1);
        else
            typed_ += event->text();
        if (isComplete(sectionAt(section), typed_)) {
            takeTyped();
            if (currentSectionIndex() == section) selectSection(section + 1);
        } else if (currentSectionIndex() != section) {
            takeTyped();
        }
    }

    // Whether the typed text settles its section: no further character could change it.
    bool isComplete(Section section, const QString& typed) const {
        bool number = false;
        const int value = typed.toInt(&number);
        switch (section) {
            case DaySection:
                return number && (typed.size() >= 2 || value * 10 > shownMonthLength());
            case MonthSection:
                if (number) return typed.size() >= 2 || value * 10 > 12;
                return monthsStartingWith(typed).size() == 1;
            case YearSection:
                return number && typed.size() >= 4;
            default:
                return false;
        }
    }
    int shownMonthLength() const {
        const QDate shown = dateTimeFromText(text()).date();
        return (shown.isValid() ? shown : date()).daysInMonth();
    }
    // The months whose name, as the field shows it, starts with the typed letters.
    std::vector<int> monthsStartingWith(const QString& typed) const {
        const QLocale::FormatType format = displayFormat().contains(QStringLiteral("MMMM"))
                                               ? QLocale::LongFormat
                                               : QLocale::ShortFormat;
        std::vector<int> months;
        for (int month = 1; month <= 12; ++month)
            if (locale().monthName(month, format).startsWith(typed, Qt::CaseInsensitive))
                months.push_back(month);
        return months;
    }

    // The typed value becomes the date; a change is reported once, as one step would be. The
    // start of a month's name stands for the first month it fits, on the same day or the last
    // day of that month.
    void takeTyped() {
        if (typedSection_ < 0) return;
        const bool monthName =
            sectionAt(typedSection_) == MonthSection && !typed_.isEmpty() && !typed_[0].isDigit();
        const std::vector<int> months = monthName ? monthsStartingWith(typed_) : std::vector<int>{};
        typedSection_ = -1;
        typed_.clear();
        if (months.empty()) {
            interpretText();
            return;
        }
        const QDate shown = date();
        const QDate first(shown.year(), months.front(), 1);
        setDate(first.addDays(std::min(shown.day(), first.daysInMonth()) - 1));
    }

    void selectSection(int index) {
        if (index < 0 || index >= sectionCount()) return;
        setSelectedSection(sectionAt(index));
    }

    // The calendar opens on a press on the field's arrow; there is no other way in.
    void openCalendar() {
        const QPoint arrow = fieldPart(*this, QStyle::SC_ComboBoxArrow).center();
        QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
    }

    std::function<void()> beforeCalendar_;
    int typedSection_ = -1;  // the section being typed into, if any
    QString typed_;
    bool inKey_ = false;  // a key is being handled, which may move the cursor on its own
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

TDateTimePicker::TDateTimePicker(const Design& design, QWidget* parent)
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

TStatusBar::TStatusBar(const Design& design, QWidget* parent)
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
