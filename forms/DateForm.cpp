#include "forms/DateForm.h"

#include <algorithm>
#include <memory>
#include <variant>

#include "forms/KVAbout.h"
#include "gui/application.h"
#include "gui/background.h"
#include "gui/clipbrd.h"
#include "gui/dialogs.h"
#include "gui/ini_files.h"
#include "kv_build_info.h"
#include "rtl/date_time.h"
#include "rtl/exceptions.h"
#include "rtl/float_format.h"

TDateCalc* DateCalc = nullptr;

namespace {

constexpr const char* kStartDateMoved = "Start date modified to next valid business date";

// A list that reports no selected item (the user typed text of their own) leaves the value as
// it was. True when the value changed: text typed on the way to an item's name, or the item's
// name typed again in other letters, changes nothing and costs no recalculation.
template <class Value>
bool takeSelected(const gui::TComboBox& list, Value& value) {
    const int index = list.ItemIndex();
    if (index < 0 || static_cast<Value>(list.ItemValue(index)) == value) return false;
    value = static_cast<Value>(list.ItemValue(index));
    return true;
}

// Deals start on business days: a start on a weekend or a holiday moves on to the next
// business day, or after a step down back to the one before, so that stepping down from a
// Monday reaches the Friday.
void moveToBusinessDay(kelvarn::KVDate& date, const kelvarn::HolidayCalendar& holidays, bool back) {
    if (back)
        date.previousBusinessDay(holidays);
    else
        date.nextBusinessDay(holidays);
}

// The text the window's lists show for a value.
template <class Value>
std::string itemText(Value value) {
    return std::string(kelvarn::findTermName(value)->text);
}

// The program's settings file, where the choice of holidays is remembered.
gui::TIniFile settingsFile() {
    return gui::TIniFile(gui::UserSettingsFileName("kvdatecalc"));
}

kelvarn::HolidayChoice readHolidayChoice(const gui::TIniFile& settings) {
    return kelvarn::holidayChoiceFromSettings([&](const std::string& key) {
        return settings.ReadString(kelvarn::kHolidaySettingsSection, key, "");
    });
}

// False when the file could not be written.
bool writeHolidayChoice(gui::TIniFile& settings, const kelvarn::HolidayChoice& choice) {
    for (const auto& [key, value] : kelvarn::holidaySettingsOf(choice))
        settings.WriteString(kelvarn::kHolidaySettingsSection, key, value);
    return settings.UpdateFile();
}

std::string isoDate(const kelvarn::KVDate& date) {
    return rtl::FormatDateTime("yyyy-mm-dd", rtl::EncodeDate(date.year, date.month, date.day));
}

}  // namespace

TDateCalc::TDateCalc() {
    LoadForm(Description());
}

void TDateCalc::FormCreate(gui::TObject*) {
    conventionCB->SetItemIndex(0);
    tenorCB->SetItemIndex(0);
    dayCountCB->SetItemIndex(0);
    takeSelected(*conventionCB, convention_);
    takeSelected(*dayCountCB, basis_);
    takeSelected(*tenorCB, tenor_);

    // The holidays chosen in an earlier run: the centres at once, the files' holidays when
    // they have been read.
    const kelvarn::HolidayChoice remembered = readHolidayChoice(settingsFile());
    holidayChoice_ = {.centres = remembered.centres, .files = {}};
    holidays_ = holidayChoice_.calendar();
    showHolidayChoice();
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    startDate_ = std::make_unique<kelvarn::KVDate>(day, month, year);
    moveToBusinessDay(*startDate_, holidays_, false);
    setPickerToStartDate();
    const bool moved = startDate_->day != day;
    if (moved) showStatus(kStartDateMoved);
    recalculate(!moved);
    if (!remembered.files.empty()) loadHolidays(remembered, HolidaySource::Settings);
}

void TDateCalc::FormDestroy(gui::TObject*) {
    startDate_.reset();
}

void TDateCalc::startDatePickerChange(gui::TObject*) {
    try {
        int year = 0, month = 0, day = 0;
        rtl::DecodeDate(startDatePicker->Date(), year, month, day);
        // A date the library refuses leaves the previous start date in force.
        startDate_ = std::make_unique<kelvarn::KVDate>(day, month, year);
        moveToBusinessDay(*startDate_, holidays_, startDatePicker->LastStep() < 0);
        if (startDate_->day != day) {
            setPickerToStartDate();
            showStatus(kStartDateMoved);
            recalculate(false);
        } else {
            recalculate(true);
        }
    } catch (const rtl::Exception& e) {
        showStatus(e.Message());
    }
}

// A date typed whole, such as 31 February, that is no date: the start date stays.
void TDateCalc::startDatePickerInvalidDate(gui::TObject*) {
    showStatus(startDatePicker->InvalidDateReason());
}

void TDateCalc::conventionCBChange(gui::TObject*) {
    if (takeSelected(*conventionCB, convention_)) recalculate(true);
}

void TDateCalc::dayCountCBChange(gui::TObject*) {
    if (takeSelected(*dayCountCB, basis_)) recalculate(true);
}

void TDateCalc::tenorCBChange(gui::TObject*) {
    if (takeSelected(*tenorCB, tenor_)) recalculate(true);
}

void TDateCalc::aboutButtonClick(gui::TObject*) {
    // The box is made the first time it is asked for: most runs never open it.
    if (AboutBox == nullptr) gui::Application->CreateForm(AboutBox);
    AboutBox->Show();
}

void TDateCalc::centreItemClick(gui::TObject* sender) {
    kelvarn::HolidayChoice choice = holidayChoice_;
    const auto index =
        std::find(centreItems.begin(), centreItems.end(), sender) - centreItems.begin();
    const std::string code(kelvarn::businessCentres()[static_cast<std::size_t>(index)].code);
    const auto found = std::find(choice.centres.begin(), choice.centres.end(), code);
    if (found != choice.centres.end()) {
        choice.centres.erase(found);
    } else {
        choice = kelvarn::holidayChoiceOf(
            choice.centreList() + (choice.centres.empty() ? "" : "+") + code, choice.files);
    }
    chooseHolidays(choice);
}

void TDateCalc::holidaysFileItemClick(gui::TObject*) {
    gui::TOpenDialog dialog;
    dialog.Title = "Holidays from file";
    dialog.Filter =
        "Holiday files (*.ics *.txt)|*.ics;*.txt|iCalendar files (*.ics)|*.ics|"
        "Date lists (*.txt)|*.txt|All files|*";
    if (!dialog.Execute()) {
        showHolidayChoice();
        return;
    }
    kelvarn::HolidayChoice choice = holidayChoice_;
    choice.files = {dialog.FileName};
    chooseHolidays(choice);
}

void TDateCalc::noHolidaysItemClick(gui::TObject*) {
    chooseHolidays({});
}

// One line for a spreadsheet: start, convention, basis, tenor, calendar, end, days, years.
void TDateCalc::copyResultsItemClick(gui::TObject*) {
    const std::string fields[] = {
        isoDate(*startDate_),
        itemText(convention_),
        itemText(basis_),
        itemText(tenor_),
        holidayChoice_.empty() ? "none" : holidayChoice_.name(),
        isoDate(shownEnd_),
        numDaysEdit->Text(),
        numYearsEdit->Text(),
    };
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    gui::Clipboard().SetAsText(line);
}

void TDateCalc::useHolidays(const kelvarn::HolidayChoice& choice) {
    loadHolidays(choice, HolidaySource::CommandLine);
}

// A choice from the menu is remembered for the next run.
void TDateCalc::chooseHolidays(const kelvarn::HolidayChoice& choice) {
    loadHolidays(choice, HolidaySource::Menu);
}

// The centres' holidays take a few milliseconds and are taken at once. A file may take long to
// read, so it is read on a thread of its own while the window goes on with the calendar in
// force; the newest choice wins over any still being read.
void TDateCalc::loadHolidays(const kelvarn::HolidayChoice& choice, HolidaySource source) {
    const unsigned request = ++holidayRequest_;
    if (choice.files.empty()) {
        takeHolidays(choice, choice.calendar(), source);
        return;
    }
    showHolidayChoice();  // the ticks show the choice in force until the new one is whole
    using Outcome = std::variant<kelvarn::HolidayCalendar, std::string>;
    const auto outcome = std::make_shared<Outcome>();
    const std::weak_ptr<int> alive = alive_;
    gui::RunInBackground(
        [choice, outcome] {
            try {
                *outcome = choice.calendar();
            } catch (const kelvarn::KVException& e) {
                *outcome = std::string(e.message());
            }
        },
        [this, alive, request, choice, outcome, source] {
            if (alive.expired() || request != holidayRequest_) return;
            if (const auto* message = std::get_if<std::string>(outcome.get())) {
                // A remembered file that can't be read is forgotten, so that the next start
                // is clean; the centres stay.
                if (source == HolidaySource::Settings)
                    saveHolidayChoice({.centres = choice.centres, .files = {}});
                gui::Application->ShowException(*message);
                return;
            }
            takeHolidays(choice, std::move(std::get<kelvarn::HolidayCalendar>(*outcome)), source);
        });
}

void TDateCalc::takeHolidays(const kelvarn::HolidayChoice& choice,
                             kelvarn::HolidayCalendar calendar, HolidaySource source) {
    holidays_ = std::move(calendar);
    holidayChoice_ = choice;
    showHolidayChoice();
    // Holidays read at start-up leave the start-up's message in the status line.
    recalculate(source != HolidaySource::Settings);
    if (source == HolidaySource::Menu) saveHolidayChoice(holidayChoice_);
}

void TDateCalc::saveHolidayChoice(const kelvarn::HolidayChoice& choice) {
    gui::TIniFile settings = settingsFile();
    if (!writeHolidayChoice(settings, choice))
        showStatus("The choice of holidays could not be saved in " +
                   gui::UserSettingsFileName("kvdatecalc"));
}

// The caption names the calendar in force, and the menu ticks its parts.
void TDateCalc::showHolidayChoice() {
    const std::string title = kv::kApplicationTitle;
    SetCaption(holidayChoice_.empty() ? title : title + " \u2014 " + holidayChoice_.name());
    const auto centres = kelvarn::businessCentres();
    for (std::size_t i = 0; i < centreItems.size(); ++i) {
        centreItems[i]->SetChecked(std::find(holidayChoice_.centres.begin(),
                                             holidayChoice_.centres.end(),
                                             centres[i].code) != holidayChoice_.centres.end());
    }
    holidaysFileItem->SetChecked(!holidayChoice_.files.empty());
    noHolidaysItem->SetChecked(holidayChoice_.empty());
}

void TDateCalc::showStatus(const std::string& text) {
    statusBar->SetSimpleText(text);
}

// All library work is done before the first box is written, so a failure (an end date past
// the year 9999 cannot be shown) leaves all three boxes as they were.
void TDateCalc::recalculate(bool clearStatus) {
    const kelvarn::DealResult result =
        kelvarn::calculateDeal({.start = *startDate_,
                                .period = kelvarn::Period::of(tenor_),
                                .convention = convention_,
                                .basis = basis_},
                               holidays_);

    const rtl::TDateTime end = rtl::EncodeDate(result.end.year, result.end.month, result.end.day);
    endEdit->SetText(rtl::FormatDateTime("dd mmmm yyyy", end));
    numDaysEdit->SetText(rtl::FloatToStrF(static_cast<double>(result.days), rtl::ffGeneral, 15, 0));
    numYearsEdit->SetText(rtl::FloatToStrF(result.years, rtl::ffNumber, 11, 6));
    shownEnd_ = result.end;
    if (clearStatus) showStatus("");
}

void TDateCalc::setPickerToStartDate() {
    startDatePicker->SetDate(rtl::EncodeDate(startDate_->year, startDate_->month, startDate_->day));
}
