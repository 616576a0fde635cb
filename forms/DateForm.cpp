#include "forms/DateForm.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <variant>

#include "forms/KVAbout.h"
#include "forms/tenor_text.h"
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

// A date as the end date box shows it: "29 September 2023".
std::string shownDate(const kelvarn::KVDate& date) {
    return rtl::FormatDateTime("dd mmmm yyyy", rtl::EncodeDate(date.year, date.month, date.day));
}

// A broken date must not come before the start: a deal runs forwards.
std::string endBeforeStart(const kelvarn::KVDate& end) {
    return "The end date " + shownDate(end) + " is before the start date";
}

// How the deal's choices are remembered: the end-of-month rule ("1" for on) and the currency's
// ISO code (empty for none).
constexpr const char* kDealSection = "Deal";
constexpr const char* kEndOfMonthKey = "EndOfMonth";
constexpr const char* kCurrencyKey = "Currency";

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
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    startDate_ = std::make_unique<kelvarn::KVDate>(day, month, year);
    moveToBusinessDay(*startDate_, holidays_, false);
    setPickerToStartDate();
    // A remembered currency chooses its centre and opens at spot.
    const bool atSpot = restoreDealChoices();
    showHolidayChoice();
    const bool moved = !atSpot && startDate_->day != day;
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
    if (!takeSelected(*dayCountCB, basis_)) return;
    forgetCurrency();  // the basis is no longer the currency's
    recalculate(true);
}

void TDateCalc::tenorCBChange(gui::TObject*) {
    const bool typedInForce = typedPeriod_ || brokenEnd_;
    const bool item = tenorCB->ItemIndex() >= 0;
    if (item) {  // an item replaces a typed tenor
        typedPeriod_.reset();
        brokenEnd_.reset();
    }
    // The item in force before a tenor was typed is a change back to it.
    if (takeSelected(*tenorCB, tenor_) || (item && typedInForce)) recalculate(true);
}

// Text that names no item, once the edit ends: a period or a broken date is taken when the deal
// can be calculated with it (a broken date before the start cannot), and the field keeps it;
// anything else leaves the tenor in force and the status line says why.
void TDateCalc::tenorCBTypedText(gui::TObject*) {
    const std::string text = tenorCB->Text();
    const TenorText read = readTenorText(text, rtl::FormatSettings);
    if (!read.refusal.empty()) {
        showStatus(read.refusal);
        return;
    }
    const std::optional<kelvarn::Period> period = typedPeriod_;
    const std::optional<kelvarn::KVDate> end = brokenEnd_;
    typedPeriod_ = read.period;
    brokenEnd_ = read.end;
    std::string failure;
    try {
        recalculate(true);
    } catch (const rtl::Exception& e) {
        failure = e.Message();
    } catch (const kelvarn::KVException& e) {
        failure = e.message();
    }
    if (!failure.empty()) {
        typedPeriod_ = period;
        brokenEnd_ = end;
        showStatus(failure);
        return;
    }
    tenorCB->SetText(text);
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
        tenorInForce(),
        holidayChoice_.empty() ? "none" : holidayChoice_.name(),
        isoDate(shownEnd_),
        numDaysEdit->Text(),
        numYearsEdit->Text(),
    };
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    gui::Clipboard().SetAsText(line);
}

// The command line's holidays are no currency's: the currency remembered waits for the next run.
void TDateCalc::useHolidays(const kelvarn::HolidayChoice& choice) {
    currency_ = nullptr;
    showCurrency();
    loadHolidays(choice, HolidaySource::CommandLine);
}

// A choice from the menu is remembered for the next run.
void TDateCalc::chooseHolidays(const kelvarn::HolidayChoice& choice) {
    forgetCurrency();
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
    std::string named = holidayChoice_.name();
    if (currency_ != nullptr) named = std::string(currency_->code) + " (" + named + ")";
    SetCaption(named.empty() ? title : title + " \u2014 " + named);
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
    if (brokenEnd_ && brokenEnd_->serial < startDate_->serial)
        throw rtl::EConvertError(endBeforeStart(*brokenEnd_));
    const kelvarn::DealResult result = kelvarn::calculateDeal({.start = *startDate_,
                                                               .period = periodInForce(),
                                                               .end = brokenEnd_,
                                                               .endOfMonth = endOfMonth_,
                                                               .convention = convention_,
                                                               .basis = basis_},
                                                              holidays_);

    endEdit->SetText(shownDate(result.end));
    numDaysEdit->SetText(rtl::FloatToStrF(static_cast<double>(result.days), rtl::ffGeneral, 15, 0));
    numYearsEdit->SetText(rtl::FloatToStrF(result.years, rtl::ffNumber, 11, 6));
    shownEnd_ = result.end;
    // A result past the horizon of a centre chosen rests on holidays not yet published.
    const std::array<kelvarn::KVDate, 2> used = {*startDate_, result.end};
    if (const std::optional<std::string> beyond = holidayChoice_.horizonWarning(used))
        showStatus(*beyond);
    else if (clearStatus)
        showStatus("");
}

void TDateCalc::setPickerToStartDate() {
    startDatePicker->SetDate(rtl::EncodeDate(startDate_->year, startDate_->month, startDate_->day));
}

kelvarn::Period TDateCalc::periodInForce() const {
    return typedPeriod_ ? *typedPeriod_ : kelvarn::Period::of(tenor_);
}

// As "Copy results" writes it: "3M", "18M", or a broken date as YYYY-MM-DD.
std::string TDateCalc::tenorInForce() const {
    if (brokenEnd_) return isoDate(*brokenEnd_);
    return typedPeriod_ ? typedPeriod_->name() : itemText(tenor_);
}

void TDateCalc::endOfMonthItemClick(gui::TObject*) {
    endOfMonth_ = endOfMonthItem->Checked();
    saveDealChoices();
    recalculate(true);
}

void TDateCalc::noCurrencyItemClick(gui::TObject*) {
    currency_ = nullptr;
    showCurrency();
    showHolidayChoice();
    saveDealChoices();
}

void TDateCalc::currencyItemClick(gui::TObject* sender) {
    const auto index =
        std::find(currencyItems.begin(), currencyItems.end(), sender) - currencyItems.begin();
    takeCurrency(kelvarn::currencies()[static_cast<std::size_t>(index)]);
}

// A currency's deposits: its centre's holidays alone, its deposit basis, the end-of-month rule
// for month and year steps, and a start at spot from today.
void TDateCalc::takeCurrency(const kelvarn::Currency& currency) {
    currency_ = &currency;
    endOfMonth_ = true;
    endOfMonthItem->SetChecked(true);
    basis_ = currency.basis;
    dayCountCB->SetItemIndex(dayCountCB->IndexOfValue(static_cast<int>(basis_)));
    moveStartToSpot();
    showCurrency();
    saveDealChoices();
    // Recalculates, names the currency in the caption and remembers the holidays.
    loadHolidays(kelvarn::holidayChoiceOf(currency.centre, {}), HolidaySource::Menu);
}

void TDateCalc::forgetCurrency() {
    if (currency_ == nullptr) return;
    currency_ = nullptr;
    showCurrency();
    showHolidayChoice();
    saveDealChoices();
}

void TDateCalc::showCurrency() {
    noCurrencyItem->SetChecked(currency_ == nullptr);
    for (std::size_t i = 0; i < currencyItems.size(); ++i)
        currencyItems[i]->SetChecked(currency_ == &kelvarn::currencies()[i]);
}

// Spot is counted from today, the trade date, in the currency's own centre.
void TDateCalc::moveStartToSpot() {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market market(currency_->code, calendars);
    startDate_ = std::make_unique<kelvarn::KVDate>(market.spot(kelvarn::KVDate(day, month, year)));
    setPickerToStartDate();
}

bool TDateCalc::restoreDealChoices() {
    const gui::TIniFile settings = settingsFile();
    endOfMonth_ = settings.ReadString(kDealSection, kEndOfMonthKey, "") == "1";
    endOfMonthItem->SetChecked(endOfMonth_);
    // A code this version does not know reads as no currency.
    currency_ = kelvarn::findCurrency(settings.ReadString(kDealSection, kCurrencyKey, ""));
    showCurrency();
    if (currency_ == nullptr) return false;
    basis_ = currency_->basis;
    dayCountCB->SetItemIndex(dayCountCB->IndexOfValue(static_cast<int>(basis_)));
    moveStartToSpot();
    return true;
}

void TDateCalc::saveDealChoices() {
    gui::TIniFile settings = settingsFile();
    settings.WriteString(kDealSection, kEndOfMonthKey, endOfMonth_ ? "1" : "0");
    settings.WriteString(kDealSection, kCurrencyKey,
                         currency_ != nullptr ? std::string(currency_->code) : "");
    if (!settings.UpdateFile())
        showStatus("The choice of currency and end-of-month rule could not be saved in " +
                   gui::UserSettingsFileName("kvdatecalc"));
}
