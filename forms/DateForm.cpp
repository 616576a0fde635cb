#include "forms/DateForm.h"

#include <algorithm>
#include <array>
#include <span>

#include "forms/HolidaySettings.h"
#include "forms/KVAbout.h"
#include "gui/application.h"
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

// The lists' items, in their order, and the library codes they stand for. The window offers
// the three everyday conventions (IMM dates are for futures, not deposits), the five fixed
// bases, and the sixteen tenors "1D" to "30Y", whose codes are their item indexes.
// The conventions' codes: Modified Following 0, Preceding 2, Following 1.
constexpr std::array<std::uint8_t, 3> kConventionCodes = {0, 2, 1};
constexpr std::array<std::uint8_t, 5> kDayCountCodes = {1, 2, 3, 4, 5};
constexpr std::array<std::uint8_t, 16> kTenorCodes = {0, 1, 2,  3,  4,  5,  6,  7,
                                                      8, 9, 10, 11, 12, 13, 14, 15};

// A list that reports no selected item (the user typed text of their own) leaves the code as
// it was.
void takeSelectedCode(const gui::TComboBox& list, std::span<const std::uint8_t> codes,
                      std::uint8_t& code) {
    const int index = list.ItemIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < codes.size()) code = codes[index];
}

// The program's settings file, where the choice of holidays is remembered.
gui::TIniFile settingsFile() {
    return gui::TIniFile(gui::UserSettingsFileName("kvdatecalc"));
}

// The text of the item a code stands for, whatever the list's field shows.
std::string itemOf(const gui::TComboBox& list, std::span<const std::uint8_t> codes,
                   std::uint8_t code) {
    const auto found = std::find(codes.begin(), codes.end(), code);
    return list.ItemText(static_cast<int>(found - codes.begin()));
}

std::string isoDate(const kelvarn::KVDate& date) {
    return rtl::FormatDateTime("yyyy-mm-dd", rtl::EncodeDate(date.year, date.month, date.day));
}

}  // namespace

TDateCalc::TDateCalc() {
    LoadForm(Description());
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres()) {
        const std::string caption = std::string(centre.code) + "  " + std::string(centre.name);
        gui::TMenuItem& item = contextMenu.Add({.caption = caption, .autoCheck = true});
        item.OnClick = [this](gui::TObject* sender) { centreItemClick(sender); };
        centreItems.push_back(&item);
    }
    holidaysFileItem = &contextMenu.Add({.caption = "Holidays from file\u2026", .autoCheck = true});
    holidaysFileItem->OnClick = [this](gui::TObject* sender) { holidaysFileItemClick(sender); };
    noHolidaysItem = &contextMenu.Add({.caption = "No holidays", .autoCheck = true});
    noHolidaysItem->OnClick = [this](gui::TObject* sender) { noHolidaysItemClick(sender); };
    contextMenu.AddSeparator();
    copyResultsItem = &contextMenu.Add({.caption = "Copy results", .shortCut = "Ctrl+Shift+C"});
    copyResultsItem->OnClick = [this](gui::TObject* sender) { copyResultsItemClick(sender); };
    SetPopupMenu(&contextMenu);
}

void TDateCalc::FormCreate(gui::TObject*) {
    conventionCB->SetItemIndex(0);
    tenorCB->SetItemIndex(0);
    dayCountCB->SetItemIndex(0);
    conventionCode = 0;
    dayCountCode = 1;
    tenorCode = 0;

    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    startDate = std::make_unique<kelvarn::KVDate>(day, month, year);
    // Deals start on business days: a weekend start moves on to the Monday.
    startDate->skipWeekendForward();
    setPickerToStartDate();
    // The holidays chosen in an earlier run; a file that can no longer be read leaves none.
    try {
        holidayChoice = readHolidayChoice(settingsFile());
        holidays = holidayChoice.calendar();
    } catch (const kelvarn::KVException& e) {
        holidayChoice = {};
        gui::Application->ShowException(e.message());
    }
    showHolidayChoice();
    const bool moved = startDate->day != day;
    if (moved) showStatus(kStartDateMoved);
    recalculate(!moved);
}

void TDateCalc::FormDestroy(gui::TObject*) {
    startDate.reset();
}

void TDateCalc::startDatePickerChange(gui::TObject*) {
    try {
        int year = 0, month = 0, day = 0;
        rtl::DecodeDate(startDatePicker->Date(), year, month, day);
        // A date the library refuses leaves the previous start date in force.
        startDate = std::make_unique<kelvarn::KVDate>(day, month, year);
        startDate->skipWeekendForward();
        if (startDate->day != day) {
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

void TDateCalc::conventionCBChange(gui::TObject*) {
    takeSelectedCode(*conventionCB, kConventionCodes, conventionCode);
    recalculate(true);
}

void TDateCalc::dayCountCBChange(gui::TObject*) {
    takeSelectedCode(*dayCountCB, kDayCountCodes, dayCountCode);
    recalculate(true);
}

void TDateCalc::tenorCBChange(gui::TObject*) {
    takeSelectedCode(*tenorCB, kTenorCodes, tenorCode);
    recalculate(true);
}

void TDateCalc::aboutButtonClick(gui::TObject*) {
    // The box is made the first time it is asked for: most runs never open it.
    if (AboutBox == nullptr) gui::Application->CreateForm(AboutBox);
    AboutBox->Show();
}

void TDateCalc::centreItemClick(gui::TObject* sender) {
    HolidayChoice choice = holidayChoice;
    const auto index =
        std::find(centreItems.begin(), centreItems.end(), sender) - centreItems.begin();
    const std::string code(kelvarn::businessCentres()[static_cast<std::size_t>(index)].code);
    const auto found = std::find(choice.centres.begin(), choice.centres.end(), code);
    if (found != choice.centres.end()) {
        choice.centres.erase(found);
    } else {
        choice = holidayChoiceOf(choice.centreList() + (choice.centres.empty() ? "" : "+") + code,
                                 choice.file);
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
    HolidayChoice choice = holidayChoice;
    choice.file = dialog.FileName;
    chooseHolidays(choice);
}

void TDateCalc::noHolidaysItemClick(gui::TObject*) {
    chooseHolidays({});
}

// One line for a spreadsheet: start, convention, basis, tenor, calendar, end, days, years.
void TDateCalc::copyResultsItemClick(gui::TObject*) {
    const std::string fields[] = {
        isoDate(*startDate),
        itemOf(*conventionCB, kConventionCodes, conventionCode),
        itemOf(*dayCountCB, kDayCountCodes, dayCountCode),
        itemOf(*tenorCB, kTenorCodes, tenorCode),
        holidayChoice.empty() ? "none" : holidayChoice.name(),
        isoDate(shownEnd),
        numDaysEdit->Text(),
        numYearsEdit->Text(),
    };
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    gui::Clipboard().SetAsText(line);
}

void TDateCalc::useHolidays(const HolidayChoice& choice) {
    try {
        holidays = choice.calendar();
    } catch (...) {
        showHolidayChoice();  // the ticks the user flipped go back to the choice in force
        throw;
    }
    holidayChoice = choice;
    showHolidayChoice();
    recalculate(true);
}

// A choice from the menu is remembered for the next run.
void TDateCalc::chooseHolidays(const HolidayChoice& choice) {
    useHolidays(choice);
    gui::TIniFile settings = settingsFile();
    writeHolidayChoice(settings, holidayChoice);
}

// The caption names the calendar in force, and the menu ticks its parts.
void TDateCalc::showHolidayChoice() {
    const std::string title = kv::kApplicationTitle;
    SetCaption(holidayChoice.empty() ? title : title + " \u2014 " + holidayChoice.name());
    const auto centres = kelvarn::businessCentres();
    for (std::size_t i = 0; i < centreItems.size(); ++i) {
        centreItems[i]->SetChecked(std::find(holidayChoice.centres.begin(),
                                             holidayChoice.centres.end(),
                                             centres[i].code) != holidayChoice.centres.end());
    }
    holidaysFileItem->SetChecked(!holidayChoice.file.empty());
    noHolidaysItem->SetChecked(holidayChoice.empty());
}

void TDateCalc::showStatus(const std::string& text) {
    statusBar->SetSimpleText(text);
}

// All library work is done before the first box is written, so a failure (an end date past
// the year 9999 cannot be shown) leaves all three boxes as they were.
void TDateCalc::recalculate(bool clearStatus) {
    kelvarn::KVDate endDate = *startDate;
    const auto convention = kelvarn::makeDateConvention(conventionCode);
    kelvarn::addTenor(endDate, *convention, static_cast<kelvarn::Tenor>(tenorCode), holidays);
    const auto dayCount = kelvarn::makeDayCount(dayCountCode, 0);
    const double days = static_cast<double>(dayCount->days(*startDate, endDate));
    const double years = static_cast<double>(dayCount->yearFraction(*startDate, endDate));

    const rtl::TDateTime end = rtl::EncodeDate(endDate.year, endDate.month, endDate.day);
    endEdit->SetText(rtl::FormatDateTime("dd mmmm yyyy", end));
    numDaysEdit->SetText(rtl::FloatToStrF(days, rtl::ffGeneral, 15, 0));
    numYearsEdit->SetText(rtl::FloatToStrF(years, rtl::ffNumber, 11, 6));
    shownEnd = endDate;
    if (clearStatus) showStatus("");
}

void TDateCalc::setPickerToStartDate() {
    startDatePicker->SetDate(rtl::EncodeDate(startDate->year, startDate->month, startDate->day));
}
