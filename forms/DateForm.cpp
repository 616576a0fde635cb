#include "forms/DateForm.h"

#include <array>
#include <span>

#include "forms/KVAbout.h"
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

}  // namespace

TDateCalc::TDateCalc() {
    LoadForm(Description());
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

    const rtl::TDateTime end = rtl::EncodeDate(endDate.year, endDate.month, endDate.day);
    endEdit->SetText(rtl::FormatDateTime("dd mmmm yyyy", end));
    numDaysEdit->SetText(rtl::FloatToStrF(days, rtl::ffGeneral, 15, 0));
    numYearsEdit->SetText(rtl::FloatToStrF(years, rtl::ffNumber, 11, 6));
    if (clearStatus) showStatus("");
}

void TDateCalc::setPickerToStartDate() {
    startDatePicker->SetDate(rtl::EncodeDate(startDate->year, startDate->month, startDate->day));
}
