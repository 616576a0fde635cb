#include "forms/DateForm.h"

#include <array>
#include <span>

#include "forms/KVAbout.h"
#include "gui/date_time.h"
#include "gui/exceptions.h"
#include "gui/float_format.h"

TDateCalc* DateCalc = nullptr;

namespace {

constexpr const char* kStartDateMoved = "Start date modified to next valid business date";

// The lists' items, in their order, and the library codes they stand for. The window offers
// the three everyday conventions (IMM dates are for futures, not deposits), the five fixed
// bases, and the sixteen tenors "1D" to "30Y", whose codes are their item indexes.
constexpr std::array<std::uint8_t, 3> kConventionCodes = {0, 2,
                                                          1};  // ModFollowing, Preceding, Following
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

}  // namespace

TDateCalc::TDateCalc() {
    LoadForm(Description(),
             {
                 {"FormCreate", Handler(&TDateCalc::FormCreate)},
                 {"FormDestroy", Handler(&TDateCalc::FormDestroy)},
                 {"startDatePickerChange", Handler(&TDateCalc::startDatePickerChange)},
                 {"conventionCBChange", Handler(&TDateCalc::conventionCBChange)},
                 {"dayCountCBChange", Handler(&TDateCalc::dayCountCBChange)},
                 {"tenorCBChange", Handler(&TDateCalc::tenorCBChange)},
                 {"aboutButtonClick", Handler(&TDateCalc::aboutButtonClick)},
             });
    statusBar = Find<gui::TStatusBar>("statusBar");
    topPanel = Find<gui::TPanel>("topPanel");
    bottomPanel = Find<gui::TPanel>("bottomPanel");
    Label1 = Find<gui::TLabel>("Label1");
    tenorCB = Find<gui::TComboBox>("tenorCB");
    Label4 = Find<gui::TLabel>("Label4");
    Label2 = Find<gui::TLabel>("Label2");
    Label3 = Find<gui::TLabel>("Label3");
    conventionCB = Find<gui::TComboBox>("conventionCB");
    dayCountCB = Find<gui::TComboBox>("dayCountCB");
    startDatePicker = Find<gui::TDateTimePicker>("startDatePicker");
    Label5 = Find<gui::TLabel>("Label5");
    Label6 = Find<gui::TLabel>("Label6");
    Label7 = Find<gui::TLabel>("Label7");
    endEdit = Find<gui::TEdit>("endEdit");
    numDaysEdit = Find<gui::TEdit>("numDaysEdit");
    numYearsEdit = Find<gui::TEdit>("numYearsEdit");
    aboutButton = Find<gui::TButton>("aboutButton");
}

void TDateCalc::FormCreate(gui::TObject*) {
    conventionCB->SetItemIndex(0);
    tenorCB->SetItemIndex(0);
    dayCountCB->SetItemIndex(0);
    conventionCode = 0;
    dayCountCode = 1;
    tenorCode = 0;

    int year = 0, month = 0, day = 0;
    gui::DecodeDate(gui::Date(), year, month, day);
    startDate = std::make_unique<kelvarn::KVDate>(day, month, year);
    // Deals start on business days: a weekend start moves on to the Monday.
    startDate->skipWeekendForward();
    setPickerToStartDate();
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
        gui::DecodeDate(startDatePicker->Date(), year, month, day);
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
    } catch (const gui::Exception& e) {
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
    AboutBox->Show();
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

    const gui::TDateTime end = gui::EncodeDate(endDate.year, endDate.month, endDate.day);
    endEdit->SetText(gui::FormatDateTime("dd mmmm yyyy", end));
    numDaysEdit->SetText(gui::FloatToStrF(days, gui::ffGeneral, 15, 0));
    numYearsEdit->SetText(gui::FloatToStrF(years, gui::ffNumber, 11, 6));
    if (clearStatus) showStatus("");
}

void TDateCalc::setPickerToStartDate() {
    startDatePicker->SetDate(gui::EncodeDate(startDate->year, startDate->month, startDate->day));
}
