#include "gui/com_ctrls.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "gui/detail/accessibility.h"
#include "gui/detail/date_draft.h"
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
//
// Typing is the field's own, not the spin box's, which refuses a day the month shown lacks and
// cuts the day down when another month is typed. Typed digits or letters are taken as one value
// once their section is complete: when it holds as many digits as it can, when no further digit
// could make a day of any month (4 for a day, never 3, which may become 31), when a month's name
// is unambiguous, or when the user moves to another section or leaves the field. Until then the
// date stays as it was, so that the program never sees a half-typed day: typing 2 then 5 into
// the day must not pass through the 2nd, which a weekend rule could move away. A typed day the
// month shown lacks (31 while it says February) waits for the month and the year; a field left
// with no date keeps the date in force and reports why.
//
// A typed edit lasts until the field is left, Enter, a step or the calendar: meanwhile the
// program's dates are held back (see TDateTimePicker::SetDate), so the text never changes under
// the user's fingers.
class PickerEdit : public QDateEdit {
public:
    struct Hooks {
        std::function<void()> beforeCalendar;  // the calendar is built only when first needed
        std::function<void()> editEnded;
        std::function<void(const QString& why)> refused;
    };

    PickerEdit(QWidget* parent, Hooks hooks) : QDateEdit(parent), hooks_(std::move(hooks)) {
        setKeyboardTracking(false);
        lineEdit()->installEventFilter(this);
    }

    bool typing() const { return typing_; }
    // +1 or -1 while a step up or down changes the date, 0 otherwise.
    int step() const { return step_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
        const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
        const QString text = event->text();
        const bool typed = plain && text.size() == 1 && text[0].isLetterOrNumber();
        const bool erase = plain && event->key() == Qt::Key_Backspace;
        const bool sideways =
            plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right);
        const bool separator = plain && text.size() == 1 && text[0].isPrint() && !typed;
        if (typed || erase) {
            typeInto(event->key() == Qt::Key_Backspace ? QString() : text);
        } else if (sideways || separator) {
            const int section = typingSection();
            takeTypedSection();
            selectSectionAt(section + (event->key() == Qt::Key_Left ? -1 : 1));
        } else {
            endEdit();
            if (f4 || altDown)
                openCalendar();
            else
                QDateEdit::keyPressEvent(event);
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        endEdit();
        QDateEdit::focusOutEvent(event);
    }
    // A press opens the calendar on the arrow only. Elsewhere it places the cursor, as in the
    // text itself: the spin box would step the date on a press near the field's top or bottom.
    void mousePressEvent(QMouseEvent* event) override {
        if (fieldPart(*this, QStyle::SC_ComboBoxArrow).contains(event->position().toPoint())) {
            endEdit();
            hooks_.beforeCalendar();
            QDateEdit::mousePressEvent(event);
            return;
        }
        setFocus(Qt::MouseFocusReason);
        placeCursor(lineEdit()->mapFrom(this, event->position().toPoint()));
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    // While a draft is shown the field places the cursor itself, by its own parts.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonDblClick;
        if (watched == lineEdit() && press && drafted_) {
            setFocus(Qt::MouseFocusReason);
            placeCursor(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return QDateEdit::eventFilter(watched, event);
    }
    void wheelEvent(QWheelEvent* event) override {
        endEdit();
        QDateEdit::wheelEvent(event);
    }
    void stepBy(int steps) override {
        endEdit();
        const QScopedValueRollback<int> stepping(step_, steps > 0 ? 1 : -1);
        QDateEdit::stepBy(steps);
    }
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    // A draft is the field's own text: the spin box would cut its day down to fit the month.
    QValidator::State validate(QString& input, int& position) const override {
        return drafted_ ? QValidator::Intermediate : QDateEdit::validate(input, position);
    }

private:
    // The part the cursor is in: the field's own while a draft is shown.
    int typingSection() const { return drafted_ ? draftSection_ : currentSectionIndex(); }

    void typeInto(const QString& key) {
        if (!typing_) {
            typing_ = true;
            dayTyped_ = false;
            draft_ = {date().day(), date().month(), date().year()};
        }
        const int part = typingSection();
        QString typed = typedSection_ == part ? typed_ : QString();
        if (key.isEmpty()) {
            typed.chop(1);
        } else {
            typed += key;
            if (!startsAValue(sectionAt(part), typed)) return;  // no value starts so
        }
        typed_ = typed;
        typedSection_ = part;
        draftSection_ = part;
        if (isComplete(sectionAt(part), typed_)) {
            takeTypedSection();
            selectSectionAt(part + 1);
        } else {
            showDraft(true);
        }
    }

    // Whether some value of the section starts with the typed text.
    bool startsAValue(Section section, const QString& typed) const {
        bool number = false;
        const int value = typed.toInt(&number);
        const bool leadingZeros = typed.size() >= 2 && value == 0;
        switch (section) {
            case DaySection:
                return number && value <= 31 && !leadingZeros;
            case MonthSection:
                if (number) return value <= 12 && !leadingZeros;
                return !monthsStartingWith(typed).empty();
            case YearSection:
                return number;
            default:
                return false;
        }
    }
    // Whether the typed text settles its section: no further character could change it.
    bool isComplete(Section section, const QString& typed) const {
        bool number = false;
        const int value = typed.toInt(&number);
        switch (section) {
            case DaySection:
                return number && (typed.size() >= 2 || value * 10 > 31);
            case MonthSection:
                if (number) return typed.size() >= 2 || value * 10 > 12;
                return monthsStartingWith(typed).size() == 1;
            case YearSection:
                return number && typed.size() >= 4;
            default:
                return false;
        }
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

    // The typed text becomes its part's value, and the draft the date when it names one. The
    // start of a month's name stands for the first month it fits. A day that was not typed
    // becomes the month's last when the month lacks it; a typed one waits.
    void takeTypedSection() {
        if (typedSection_ < 0) return;
        const Section section = sectionAt(typedSection_);
        const QString typed = typed_;
        typedSection_ = -1;
        typed_.clear();
        if (!typed.isEmpty()) {
            bool number = false;
            const int value = typed.toInt(&number);
            if (section == DaySection) dayTyped_ = true;
            if (section == DaySection) draft_.day = value;
            if (section == MonthSection)
                draft_.month = number ? value : monthsStartingWith(typed).front();
            if (section == YearSection) draft_.year = value;
        }
        const QDate month(draft_.year, draft_.month, 1);
        if (!dayTyped_ && month.isValid() && draft_.day > month.daysInMonth())
            draft_.day = month.daysInMonth();
        if (whyNoDate(draft_, minimumDate(), maximumDate()).isEmpty()) {
            drafted_ = false;
            setDate(draft_.date());  // shows the date as the spin box writes it
        } else {
            showDraft(false);
        }
    }

    // The draft in the field, with the cursor after the typed text or its part selected.
    void showDraft(bool cursorAfterTyped) {
        drafted_ = true;
        const DraftText shown = draftText(displayFormat(), locale(), draft_, typedSection_, typed_);
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(shown.text);
        const auto part = static_cast<std::size_t>(draftSection_);
        if (cursorAfterTyped)
            lineEdit()->setCursorPosition(shown.start[part] + shown.length[part]);
        else
            lineEdit()->setSelection(shown.start[part], shown.length[part]);
    }

    void selectSectionAt(int index) {
        if (index < 0 || index >= sectionCount()) return;
        if (!drafted_) {
            setSelectedSection(sectionAt(index));
            return;
        }
        draftSection_ = index;
        showDraft(false);
    }

    // Places the cursor at a point of the text; what is typed next replaces the part there.
    void placeCursor(QPoint inText) {
        takeTypedSection();
        const int position = lineEdit()->cursorPositionAt(inText);
        if (!drafted_) {
            lineEdit()->setCursorPosition(position);
            return;
        }
        const DraftText shown = draftText(displayFormat(), locale(), draft_, -1, {});
        draftSection_ = 0;
        for (std::size_t part = 1; part < shown.start.size(); ++part)
            if (position >= shown.start[part]) draftSection_ = static_cast<int>(part);
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setCursorPosition(position);
    }

    // The typed edit ends: its last part is taken, and a draft that names no date gives way to
    // the date in force, with the reason.
    void endEdit() {
        if (!typing_) return;
        takeTypedSection();
        typing_ = false;
        if (drafted_) {
            drafted_ = false;
            const QString why = whyNoDate(draft_, minimumDate(), maximumDate());
            setDate(date());  // shows the date in force again
            hooks_.refused(why);
        }
        hooks_.editEnded();
    }

    // The calendar opens on a press on the field's arrow; there is no other way in.
    void openCalendar() {
        const QPoint arrow = fieldPart(*this, QStyle::SC_ComboBoxArrow).center();
        QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
    }

    Hooks hooks_;
    bool typing_ = false;    // a typed edit is open
    bool dayTyped_ = false;  // in this edit
    bool drafted_ = false;   // the field shows a draft of its own, not the date
    DateDraft draft_;
    int draftSection_ = 0;   // the part the cursor is in while a draft is shown
    int typedSection_ = -1;  // the part being typed into, if any
    QString typed_;
    int step_ = 0;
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
        CellsTakeFocus(true);
        escaped_ = false;
        dateAtOpen_ = edit_->date();
    }
    void Closed() {
        open_ = false;
        CellsTakeFocus(false);
        if (escaped_) {
            const QSignalBlocker blocker(edit_);
            edit_->setDate(dateAtOpen_);
        }
        picker_.knownDay_ = edit_->date().toJulianDay();
        picker_.Raise(picker_.OnCloseUp);
    }

    // A closed calendar keeps its day cells, and the current one would still say it has the
    // focus, so a screen reader could follow it into a window that is gone: closed, the cells
    // take no focus and none is current. Opening makes the date the field shows current again.
    void CellsTakeFocus(bool open) {
        auto* cells = edit_->calendarWidget()->findChild<QAbstractItemView*>();
        if (cells == nullptr) return;
        cells->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
        if (!open) cells->selectionModel()->clearCurrentIndex();
    }

    TDateTimePicker& picker_;
    QDateEdit* edit_;
    QWidget* popup_;
    bool open_ = false;
    bool escaped_ = false;
    QDate dateAtOpen_;
};

TDateTimePicker::TDateTimePicker(const Design& design, QWidget* parent)
    : TControl(design, new PickerEdit(parent, {.beforeCalendar = [this] { WatchCalendar(); },
                                               .editEnded = [this] { ShowHeldDate(); },
                                               .refused =
                                                   [this](const QString& why) {
                                                       invalidDateReason_ = why.toStdString();
                                                       Raise(OnInvalidDate);
                                                   }})),
      edit_(static_cast<QDateEdit*>(Handle())) {
    edit_->setCalendarPopup(true);
    edit_->setDateRange(kFirstDate, kLastDate);
    edit_->setDisplayFormat(fittingDateFormat(*edit_));
    knownDay_ = edit_->date().toJulianDay();
    QObject::connect(edit_, &QDateEdit::dateChanged, edit_, [this](QDate date) {
        if ((watch_ != nullptr && watch_->open()) || date.toJulianDay() == knownDay_) return;
        knownDay_ = date.toJulianDay();
        heldDay_.reset();
        Raise(OnChange);
    });
}

void TDateTimePicker::WatchCalendar() {
    if (watch_ == nullptr) watch_ = new CalendarWatch(*this, edit_);
}

void TDateTimePicker::ShowHeldDate() {
    if (!heldDay_) return;
    const QSignalBlocker blocker(edit_);
    edit_->setDate(QDate::fromJulianDay(*heldDay_));
    heldDay_.reset();
}

rtl::TDateTime TDateTimePicker::Date() const {
    const QDate date = heldDay_ ? QDate::fromJulianDay(*heldDay_) : edit_->date();
    return rtl::EncodeDate(date.year(), date.month(), date.day());
}

void TDateTimePicker::SetDate(rtl::TDateTime date) {
    const QDate wanted = toQDate(date);
    if (wanted < kFirstDate || wanted > kLastDate)
        throw rtl::EConvertError("Date outside the range of the date picker");
    knownDay_ = wanted.toJulianDay();
    if (static_cast<const PickerEdit*>(edit_)->typing()) {
        heldDay_ = knownDay_;
        return;
    }
    const QSignalBlocker blocker(edit_);
    edit_->setDate(wanted);
}

int TDateTimePicker::LastStep() const {
    return static_cast<const PickerEdit*>(edit_)->step();
}

std::string TDateTimePicker::InvalidDateReason() const {
    return invalidDateReason_;
}

TStatusBar::TStatusBar(const Design& design, QWidget* parent)
    : TControl(design, new QStatusBar(parent)), text_(new QLabel) {
    auto* bar = static_cast<QStatusBar*>(Handle());
    bar->setSizeGripEnabled(false);
    text_->setTextFormat(Qt::PlainText);
    setAccessibleRole(text_, QAccessible::StatusBar);
    bar->addWidget(text_, 1);
}

std::string TStatusBar::SimpleText() const {
    return text_->text().toStdString();
}

// A screen reader is told of each new message, which is the status line's name, as it would be
// told of a new window title: the message may be the only sign that the input was changed
// (a start date moved off a weekend) or refused.
void TStatusBar::SetSimpleText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (shown == text_->text()) return;
    text_->setText(shown);
    QAccessibleEvent changed(text_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace gui
