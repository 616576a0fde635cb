#include "tests/soak/soak_driver.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string_view>
#include <utility>

#include "kelvarn/period.h"
#include "tests/soak/junk_text.h"

namespace {

constexpr const char* kWeekendPicked = "weekend date picked";
constexpr const char* kSteppedBack = "start moved back to the Friday after a step down";
constexpr const char* kHeldWhileTyping = "moved start held back while typing";
constexpr const char* kTypedRefused = "typed date refused when the edit ended";
constexpr const char* kLastWeek = "start date in the last week of 9999";
constexpr const char* kPickerRoad = "end of the range on the picker: status line";
constexpr const char* kListRoad = "end of the range on a list: error box";
constexpr const char* kTextEdited = "list text edited";
constexpr const char* kItemTyped = "item's exact text typed";
constexpr const char* kCalendarTaken = "calendar closed with Return";
constexpr const char* kCalendarEscaped = "calendar closed with Escape";
constexpr const char* kAboutShown = "About box shown";
constexpr const char* kAboutHidden = "About box hidden";

std::string nameOf(List list) {
    constexpr std::array<const char*, 3> kNames = {"convention list", "day-count list",
                                                   "tenor list"};
    return kNames[static_cast<std::size_t>(list)];
}

std::string pickedName(List list, int index) {
    return "picked " + std::string(WindowModel::items(list)[static_cast<std::size_t>(index)].text) +
           " in the " + nameOf(list);
}

gui::TComboBox* listOf(List list) {
    switch (list) {
        case List::Convention:
            return DateCalc->conventionCB;
        case List::DayCount:
            return DateCalc->dayCountCB;
        case List::Tenor:
            break;
    }
    return DateCalc->tenorCB;
}

civil::Ymd ymdOf(QDate date) {
    return {date.year(), date.month(), date.day()};
}
QDate qdateOf(civil::Ymd day) {
    return {day.year, day.month, day.day};
}
std::string textOf(civil::Ymd day) {
    return qdateOf(day).toString(Qt::ISODate).toStdString();
}
std::string utf8(const std::u32string& text) {
    return QString::fromStdU32String(text).toStdString();
}

struct Section {
    QDateTimeEdit::Section section;
    const char* name;
};
constexpr std::array<Section, 3> kSections = {{{QDateTimeEdit::DaySection, "day"},
                                               {QDateTimeEdit::MonthSection, "month"},
                                               {QDateTimeEdit::YearSection, "year"}}};

std::string joined(const Results& results) {
    return results[0] + " | " + results[1] + " | " + results[2];
}
std::string joined(const std::vector<RecordedError>& errors) {
    std::string text;
    for (const RecordedError& e : errors) text += "[" + e.title + ": " + e.text + "]";
    return text;
}

// Reports the focus leaving a widget.
class FocusOutWatch : public QObject {
public:
    FocusOutWatch(QObject* parent, std::function<void()> left)
        : QObject(parent), left_(std::move(left)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) left_();
        return false;
    }

private:
    std::function<void()> left_;
};

}  // namespace

void WindowSoak::startSoak(std::uint32_t seed) {
    random_.seed(seed);
    const int year = uniform(1900, 9968);
    const int month = uniform(1, 12);
    const civil::Ymd today{year, month, uniform(1, civil::daysInMonth(year, month))};
    startOn(today.year, today.month, today.day);
    model_.emplace(today);
    // Active, as on a desktop, so that moving between fields delivers focus-out events.
    QApplication::setActiveWindow(DateCalc->Handle());
    // The dates a step reaches are the field's own (stepPicker); typed dates are the model's.
    // While the calendar is open the picker's date follows it, and nothing counts until it
    // closes (useCalendar).
    QObject::connect(picker(), &QDateEdit::dateChanged, picker(), [this](QDate date) {
        if (QApplication::activePopupWidget() == nullptr) pickerDates_.push_back(date);
    });
    // Leaving the picker ends a typed edit, whatever took the focus.
    picker()->installEventFilter(new FocusOutWatch(picker(), [this] { pickerEditEnded(); }));
}

void WindowSoak::act() {
    using Action = std::string (WindowSoak::*)();
    struct Weighted {
        Action action;
        int weight;
    };
    static constexpr std::array<Weighted, 8> kActions = {{
        {&WindowSoak::chooseItem, 14},
        {&WindowSoak::stepClosedList, 14},
        {&WindowSoak::typeJunk, 14},
        {&WindowSoak::typeDate, 18},
        {&WindowSoak::stepPickerSection, 10},
        {&WindowSoak::typeIntoPickerSection, 6},
        {&WindowSoak::useCalendar, 10},
        {&WindowSoak::useAboutBox, 6},
    }};
    static std::discrete_distribution<std::size_t> pick = [] {
        std::array<int, kActions.size()> weights{};
        for (std::size_t i = 0; i < kActions.size(); ++i) weights[i] = kActions[i].weight;
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }();
    const Action action = kActions[pick(random_)].action;
    recent_[actionCount_ % recent_.size()] = (this->*action)();
    ++actionCount_;
    tallyPicker();
    // Back in the calculator, as the user clicks into it after the About box came up, so that
    // the focus moves within it as on a desktop, and the list's drop-down hands the focus back
    // to it when it closes.
    DateCalc->Handle()->activateWindow();
    QApplication::setActiveWindow(DateCalc->Handle());
}

void WindowSoak::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

::testing::AssertionResult WindowSoak::showsModel() {
    std::ostringstream differences;
    if (results() != model_->results())
        differences << "\n  results " << joined(results()) << ", expected "
                    << joined(model_->results());
    if (status() != model_->status())
        differences << "\n  status \"" << status() << "\", expected \"" << model_->status() << "\"";
    // The start date, but the date typed while a typed edit lasts.
    if (pickerDate() != qdateOf(model_->pickerDate()))
        differences << "\n  picker " << textOf(ymdOf(pickerDate())) << ", expected "
                    << textOf(model_->pickerDate()) << " (start date "
                    << textOf(model_->startDate()) << (model_->pickerTyping() ? ", typing)" : ")");
    for (List list : kLists) {
        const QString shown = comboOf(listOf(list))->currentText();
        if (shown != QString::fromStdU32String(model_->text(list)))
            differences << "\n  " << nameOf(list) << " shows \"" << shown.toStdString()
                        << "\", expected \"" << utf8(model_->text(list)) << "\"";
    }
    if (RecordedErrors != model_->errors())
        differences << "\n  error boxes " << joined(RecordedErrors) << ", expected "
                    << joined(model_->errors());
    // The box is made the first time About is pressed.
    const bool aboutShown = AboutBox != nullptr && AboutBox->Visible();
    if (aboutShown != model_->aboutVisible())
        differences << "\n  About box " << (aboutShown ? "shown" : "hidden");
    if (!DateCalc->Visible()) differences << "\n  the calculator window is hidden";
    RecordedErrors.clear();
    model_->clearErrors();
    if (differences.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences.str();
}

std::string WindowSoak::recentActions() const {
    std::ostringstream text;
    const std::size_t first = actionCount_ > recent_.size() ? actionCount_ - recent_.size() : 0;
    for (std::size_t i = first; i < actionCount_; ++i)
        text << "  " << i + 1 << ": " << recent_[i % recent_.size()] << "\n";
    return text.str();
}

std::vector<std::string> WindowSoak::eventsToReach() {
    std::vector<std::string> events = {
        kWeekendPicked,   kSteppedBack, kHeldWhileTyping, kTypedRefused, kLastWeek,
        kPickerRoad,      kListRoad,    kTextEdited,      kItemTyped,    kCalendarTaken,
        kCalendarEscaped, kAboutShown,  kAboutHidden};
    for (List list : kLists)
        for (std::size_t i = 0; i < WindowModel::items(list).size(); ++i)
            events.push_back(pickedName(list, static_cast<int>(i)));
    return events;
}

// Opens the list with F4 and goes to an item with the arrow keys; takes it with Return, or
// now and then leaves the list with Escape, which takes nothing.
std::string WindowSoak::chooseItem() {
    const List list = randomList();
    const auto items = WindowModel::items(list);
    const int index = uniform(0, static_cast<int>(items.size()) - 1);
    const std::string item = items[static_cast<std::size_t>(index)].text;
    moveFocus(list);
    if (uniform(0, 4) > 0) {
        choose(listOf(list), item.c_str());
        itemPicked(list, index);
        return "choose " + item + " in the " + nameOf(list) + " (F4, arrows, Return)";
    }
    QComboBox* combo = comboOf(listOf(list));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    return "open the " + nameOf(list) + " with F4, Down x" + std::to_string(index) + ", Escape";
}

// One step up or down the closed list: the mouse wheel over it, or an arrow key; or Home or
// End in its text field, which pick the first or the last item.
std::string WindowSoak::stepClosedList() {
    const List list = randomList();
    const int step = uniform(0, 1) == 0 ? -1 : 1;
    QComboBox* combo = comboOf(listOf(list));
    const Qt::Key key = step < 0 ? Qt::Key_Up : Qt::Key_Down;
    std::string how;
    switch (uniform(0, 3)) {
        case 0: {
            const QPointF at = combo->rect().center();
            QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120 * step),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(combo, &wheel);
            how = step < 0 ? "wheel up" : "wheel down";
            break;
        }
        case 1:
            QTest::keyClick(combo, key);
            how = step < 0 ? "Up" : "Down";
            break;
        case 2:
            moveFocus(list);
            combo->lineEdit()->setFocus();
            QTest::keyClick(combo->lineEdit(), key);
            how = step < 0 ? "Up in its text field" : "Down in its text field";
            break;
        default: {
            moveFocus(list);
            combo->setFocus();
            QTest::keyClick(combo, step < 0 ? Qt::Key_Home : Qt::Key_End);
            itemPicked(list, step < 0 ? 0 : static_cast<int>(WindowModel::items(list).size()) - 1);
            return std::string(step < 0 ? "Home" : "End") + " in the " + nameOf(list);
        }
    }
    stepped(list, step);
    return how + " on the closed " + nameOf(list);
}

// Random text over the field's text or after it, Backspace, or an item's text, sometimes in
// small letters.
std::string WindowSoak::typeJunk() {
    const List list = randomList();
    QLineEdit* field = comboOf(listOf(list))->lineEdit();
    moveFocus(list);
    field->setFocus();
    std::string how;
    switch (uniform(0, 3)) {
        case 0:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            for (int i = 0, n = uniform(1, 8); i < n; ++i)
                typeCharacter(list, junkCharacter(random_), i == 0);
            how = "Ctrl+A, junk";
            break;
        case 1:
            toEndOfText(list);
            for (int i = 0, n = model_->text(list).size() < 40 ? uniform(1, 4) : 0; i < n; ++i)
                typeCharacter(list, junkCharacter(random_), false);
            how = "cursor to the end, junk";
            break;
        case 2:
            toEndOfText(list);
            for (int i = 0, n = uniform(1, 3); i < n; ++i) eraseCharacter(list);
            how = "cursor to the end, Backspace";
            break;
        default: {
            const auto items = WindowModel::items(randomList());
            QString text = QString::fromUtf8(
                items[static_cast<std::size_t>(uniform(0, static_cast<int>(items.size()) - 1))]
                    .text);
            if (uniform(0, 3) == 0) text = text.toLower();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            for (qsizetype i = 0; i < text.size(); ++i)
                typeCharacter(list, text[i].unicode(), i == 0);
            how = "Ctrl+A, an item's text";
            break;
        }
    }
    // Text that names no item yet reads as a tenor of its own would be taken as one when the
    // edit ends, which the model leaves out: a '!' makes it none.
    const std::string typed = utf8(model_->text(list));
    const auto named = WindowModel::items(list);
    const bool namesItem = std::any_of(named.begin(), named.end(), [&](const ListItem& item) {
        return QString::fromUtf8(item.text).compare(QString::fromStdString(typed).trimmed(),
                                                    Qt::CaseInsensitive) == 0;
    });
    const std::size_t first = typed.find_first_not_of(' ');
    const std::size_t last = typed.find_last_not_of(' ');
    const std::string_view word = first == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(typed).substr(first, last - first + 1);
    if (list == List::Tenor && !namesItem && kelvarn::Period::parse(word).has_value())
        typeCharacter(list, U'!', false);
    return "type into the " + nameOf(list) + " (" + how + "): now \"" + utf8(model_->text(list)) +
           "\"";
}

// The year and the day typed, the month stepped with the arrow keys. Intermediate dates count
// as the user's too, and a weekend on the way moves the picker, so the date reached may differ.
std::string WindowSoak::typeDate() {
    const civil::Ymd target = randomTarget();
    moveFocus(std::nullopt);
    typeIntoPicker(2, QString::number(target.year));
    for (int i = 0; i < 12 && pickerDate().month() != target.month; ++i) {
        if (!model_->pickerDrafted()) picker()->setSelectedSection(QDateTimeEdit::MonthSection);
        stepPicker(pickerDate().month() < target.month, false);
    }
    typeIntoPicker(0, QStringLiteral("%1").arg(target.day, 2, 10, QChar('0')));
    return "type the date " + textOf(target) + " into the picker, now showing " +
           textOf(ymdOf(pickerDate()));
}

std::string WindowSoak::stepPickerSection() {
    moveFocus(std::nullopt);
    const auto& [section, name] = kSections[static_cast<std::size_t>(uniform(0, 2))];
    const bool up = uniform(0, 1) == 0;
    const int presses = uniform(1, 3);
    const bool wheel = uniform(0, 3) == 0;
    picker()->setFocus();
    // A draft of the field's own has no parts the spin box knows; the step ends the draft and
    // steps the part last selected.
    const bool drafted = model_->pickerDrafted();
    if (!drafted) picker()->setSelectedSection(section);
    for (int i = 0; i < presses; ++i) stepPicker(up, wheel);
    return std::string(wheel ? (up ? "wheel up" : "wheel down") : (up ? "Up" : "Down")) + " x" +
           std::to_string(presses) + " on the picker's " + (drafted ? "draft" : name) +
           ", now showing " + textOf(ymdOf(pickerDate()));
}

// Digits into any section, or the start of a month's name into the month.
std::string WindowSoak::typeIntoPickerSection() {
    moveFocus(std::nullopt);
    const std::size_t part = static_cast<std::size_t>(uniform(0, 2));
    const auto& [section, name] = kSections[part];
    QString text;
    if (section == QDateTimeEdit::MonthSection && uniform(0, 1) == 0) {
        text = QLocale(QLocale::English).monthName(uniform(1, 12)).left(uniform(1, 3));
        if (uniform(0, 1) == 0) text = text.toLower();
    } else {
        for (int i = 0, n = uniform(1, 4); i < n; ++i) text += QChar('0' + uniform(0, 9));
    }
    const bool drafted = model_->pickerDrafted();
    typeIntoPicker(part, text);
    return "type \"" + text.toStdString() + "\" into the picker's " + (drafted ? "draft" : name) +
           ", now showing " + textOf(ymdOf(pickerDate()));
}

// Opens the drop-down calendar with F4 or Alt+Down, moves about in it, and closes it with
// Return, taking the date, or with Escape.
std::string WindowSoak::useCalendar() {
    moveFocus(std::nullopt);
    const bool f4 = uniform(0, 1) == 0;
    picker()->setFocus();
    pressInPicker(f4 ? Qt::Key_F4 : Qt::Key_Down, f4 ? Qt::NoModifier : Qt::AltModifier);
    std::string how = std::string("calendar: ") + (f4 ? "F4" : "Alt+Down");
    QCalendarWidget* calendar = picker()->calendarWidget();
    QWidget* view = calendar->focusWidget();
    if (!calendar->window()->isVisible() || view == nullptr) {
        ADD_FAILURE() << "the calendar did not open";
        return how;
    }
    EXPECT_EQ(calendar->selectedDate(), qdateOf(model_->startDate()))
        << "the calendar opens on the start date in use";

    static constexpr std::array<std::pair<Qt::Key, const char*>, 8> kKeys = {
        {{Qt::Key_Left, "Left"},
         {Qt::Key_Right, "Right"},
         {Qt::Key_Up, "Up"},
         {Qt::Key_Down, "Down"},
         {Qt::Key_PageUp, "PageUp"},
         {Qt::Key_PageDown, "PageDown"},
         {Qt::Key_Home, "Home"},
         {Qt::Key_End, "End"}}};
    for (int i = 0, n = uniform(0, 6); i < n; ++i) {
        const auto& [key, name] = kKeys[static_cast<std::size_t>(uniform(0, 7))];
        QTest::keyClick(view, key);
        how += std::string(", ") + name;
    }
    EXPECT_EQ(results(), model_->results()) << "nothing is recalculated while the calendar is open";
    EXPECT_EQ(status(), model_->status()) << "the status line waits for the calendar to close";

    const bool take = uniform(0, 1) == 0;
    const civil::Ymd closedOn = take ? ymdOf(calendar->selectedDate()) : model_->startDate();
    QTest::keyClick(view, take ? Qt::Key_Return : Qt::Key_Escape);
    EXPECT_FALSE(calendar->window()->isVisible()) << "the calendar stays open";
    ++tally_[take ? kCalendarTaken : kCalendarEscaped];
    pickerChanged(closedOn, false);
    return how + (take ? ", Return on " + textOf(closedOn) : std::string(", Escape"));
}

// Shows the About box with its button or with Enter in a result box (the window's default
// button); hides it with OK, Enter or its close button, or asks for it again while it is open.
std::string WindowSoak::useAboutBox() {
    if (!model_->aboutVisible()) {
        ++tally_[kAboutShown];
        model_->setAboutVisible(true);
        if (uniform(0, 3) > 0) {
            moveFocus(std::nullopt);
            QTest::mouseClick(DateCalc->aboutButton->Handle(), Qt::LeftButton);
            return "click About";
        }
        const std::array<std::pair<QWidget*, const char*>, 6> fields = {{
            {DateCalc->endEdit->Handle(), "endEdit"},
            {DateCalc->numDaysEdit->Handle(), "numDaysEdit"},
            {DateCalc->numYearsEdit->Handle(), "numYearsEdit"},
            {picker(), "startDatePicker"},
            {comboOf(DateCalc->tenorCB)->lineEdit(), "tenorCB"},
            {comboOf(DateCalc->conventionCB)->lineEdit(), "conventionCB"},
        }};
        const std::size_t chosen = static_cast<std::size_t>(uniform(0, 5));
        const auto& [field, name] = fields[chosen];
        // The last two are lists: Enter there ends the edit too.
        const std::optional<List> list = chosen == 4   ? std::optional(List::Tenor)
                                         : chosen == 5 ? std::optional(List::Convention)
                                                       : std::nullopt;
        moveFocus(list);
        field->setFocus();
        if (field == picker())
            pressInPicker(Qt::Key_Return);
        else
            QTest::keyClick(field, Qt::Key_Return);
        if (list) model_->editEnded(*list);
        return std::string("Enter in ") + name;
    }
    switch (uniform(0, 3)) {
        case 0:
            QTest::mouseClick(AboutBox->OKButton->Handle(), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(AboutBox->Handle(), Qt::Key_Return);
            break;
        case 2:
            AboutBox->Handle()->close();
            break;
        default:
            moveFocus(std::nullopt);
            QTest::mouseClick(DateCalc->aboutButton->Handle(), Qt::LeftButton);
            return "click About while the About box is open";
    }
    ++tally_[kAboutHidden];
    model_->setAboutVisible(false);
    return "hide the About box";
}

void WindowSoak::pickerChanged(civil::Ymd picked, bool steppedDown) {
    model_->pickerChanged(picked, steppedDown);
    if (steppedDown && model_->startDate() != picked) ++tally_[kSteppedBack];
    tallyPicker();
}

void WindowSoak::tallyPicker() {
    for (const civil::Ymd& picked : model_->takePicks()) {
        const std::int32_t weekday = civil::weekdayOf(picked);
        if (weekday == 2 || weekday == 3) ++tally_[kWeekendPicked];
    }
    const civil::Ymd start = model_->startDate();
    if (start.year == 9999 && start.month == 12 && start.day >= 25) ++tally_[kLastWeek];
    if (model_->status() == kOutOfRange) ++tally_[kPickerRoad];
    if (model_->pickerTyping() && model_->pickerDate() != start) ++tally_[kHeldWhileTyping];
}

void WindowSoak::pickerEditEnded() {
    if (model_->pickerEditEnded().refused) ++tally_[kTypedRefused];
}

// The edit ends in the model as the key ends it in the field, before the step; the field
// reports the date its edit took first, then the one its step reached, if either changed.
void WindowSoak::stepPicker(bool up, bool wheel) {
    const WindowModel::EditEnd end = model_->pickerEditEnded();
    if (end.refused) ++tally_[kTypedRefused];
    pickerDates_.clear();
    if (wheel) {
        const QPointF at = picker()->rect().center();
        QWheelEvent turn(at, picker()->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(picker(), &turn);
    } else {
        QTest::keyClick(picker(), up ? Qt::Key_Up : Qt::Key_Down);
    }
    const std::size_t fromStep = end.dateTaken ? 1 : 0;
    if (pickerDates_.size() > fromStep && pickerDates_.back() != qdateOf(model_->startDate()))
        pickerChanged(ymdOf(pickerDates_.back()), !up);
}

void WindowSoak::pressInPicker(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    pickerEditEnded();
    QTest::keyClick(picker(), key, modifiers);
}

// A click in the middle of the part's text, draft or date: day, month and year, separated by
// spaces in the English (United Kingdom) long date.
void WindowSoak::clickPickerSection(std::size_t part) {
    QLineEdit* field = picker()->findChild<QLineEdit*>();
    const QString text = field->text();
    qsizetype start = 0;
    for (std::size_t i = 0; i < part; ++i) start = text.indexOf(u' ', start) + 1;
    qsizetype end = text.indexOf(u' ', start);
    if (end < 0) end = text.size();
    const QFontMetrics metrics(field->font());
    const int x = 2 + metrics.horizontalAdvance(text.left(start)) +
                  metrics.horizontalAdvance(text.mid(start, end - start)) / 2;
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
}

void WindowSoak::typeIntoPicker(std::size_t part, const QString& text) {
    picker()->setFocus();
    // A click takes a part still being typed, and the text it reflows may put the click into
    // another part than the one aimed at: typing then goes on in the draft's part.
    if (!model_->pickerSectionPending()) {
        clickPickerSection(part);
        model_->pickerSectionClicked(static_cast<int>(part));
    }
    for (const QChar c : text) {
        const int into = model_->pickerTypingSection();
        QTest::keyClick(picker(), c.toLatin1());
        model_->pickerKey(c.unicode());
        // After a part taken into a date, the field does not always move on to the next part
        // (5 typed over 21 in the day, 7 over Sept in the month: the next key goes into the same
        // part again), so typing stops there until the field is mended. A draft moves on.
        if (model_->pickerTypingSection() != into && !model_->pickerDrafted()) break;
    }
}

void WindowSoak::itemPicked(List list, int index) {
    const std::size_t errors = model_->errors().size();
    model_->itemPicked(list, index);
    ++tally_[pickedName(list, index)];
    countListRoad(errors);
}

void WindowSoak::stepped(List list, int step) {
    const std::size_t errors = model_->errors().size();
    if (model_->stepped(list, step)) ++tally_[pickedName(list, model_->pickedRow(list))];
    countListRoad(errors);
}

void WindowSoak::edited(List list, const std::u32string& text) {
    const std::size_t errors = model_->errors().size();
    model_->edited(list, text);
    ++tally_[kTextEdited];
    for (const ListItem& item : WindowModel::items(list))
        if (QString::fromStdU32String(text) == QString::fromUtf8(item.text)) ++tally_[kItemTyped];
    countListRoad(errors);
}

void WindowSoak::moveFocus(std::optional<List> list) {
    if (focusedList_ && focusedList_ != list) model_->editEnded(*focusedList_);
    focusedList_ = list;
}

void WindowSoak::countListRoad(std::size_t errorsBefore) {
    if (model_->errors().size() > errorsBefore) ++tally_[kListRoad];
}

// A character typed over the whole text, or at its end. Characters beyond the Basic
// Multilingual Plane come as an input method's commit, as a keyboard cannot send them.
void WindowSoak::typeCharacter(List list, char32_t c, bool replaceAll) {
    QLineEdit* field = comboOf(listOf(list))->lineEdit();
    const QString text = QString::fromUcs4(&c, 1);
    if (c > 0xffff) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(field, &commit);
    } else if (c < 0x80) {
        QTest::keyClick(field, static_cast<char>(c));
    } else {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
    }
    edited(list, (replaceAll ? std::u32string() : model_->text(list)) + c);
}

// The cursor to the end of the text, as a click after it puts it: End picks the list's last
// item, and the arrow keys move by what is seen, which in right-to-left text is not the end.
void WindowSoak::toEndOfText(List list) {
    comboOf(listOf(list))->lineEdit()->end(false);
}

// Backspace at the end of the text takes one character; on an empty field it changes nothing.
void WindowSoak::eraseCharacter(List list) {
    QTest::keyClick(comboOf(listOf(list))->lineEdit(), Qt::Key_Backspace);
    const std::u32string& text = model_->text(list);
    if (!text.empty()) edited(list, text.substr(0, text.size() - 1));
}

// Any day of the range, with extra weight on December 9999, the last forty years, 1900,
// weekends and month ends.
civil::Ymd WindowSoak::randomTarget() {
    const auto anyDayOf = [this](int year, int month) {
        return civil::Ymd{year, month, uniform(1, civil::daysInMonth(year, month))};
    };
    const int draw = uniform(0, 19);
    if (draw < 3) return civil::Ymd{9999, 12, uniform(uniform(0, 1) == 0 ? 24 : 1, 31)};
    if (draw < 5) return anyDayOf(uniform(9960, 9999), uniform(1, 12));
    if (draw < 7) return anyDayOf(1900, uniform(1, 12));
    if (draw < 11) {
        civil::Ymd day = anyDayOf(uniform(1900, 9998), uniform(1, 12));
        while (civil::weekdayOf(day) != 2) day = civil::nextDay(day);
        return uniform(0, 1) == 0 ? day : civil::nextDay(day);
    }
    if (draw < 14) {
        const int year = uniform(1900, 9999);
        const int month = uniform(1, 12);
        return {year, month, civil::daysInMonth(year, month)};
    }
    return anyDayOf(uniform(1900, 9999), uniform(1, 12));
}
