#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/com_ctrls.h"
#include "gui/ext_ctrls.h"
#include "gui/form_description.h"
#include "gui/forms.h"
#include "gui/menus.h"
#include "gui/std_ctrls.h"
#include "kelvarn/import/holiday_choice.h"
#include "kelvarn/kelvarn.h"

// The calculator window: a start date, a business-day convention, a day-count basis and a
// tenor in; the end date, the number of days and the year fraction out, recalculated at once
// on every change. The tenor list also takes a tenor of the user's own or a broken end date typed
// in its field. Its context menu chooses the holidays counted besides weekends, a currency whose
// conventions to take, and the end-of-month rule (all remembered between runs), and copies the
// results.
class TDateCalc : public gui::TForm {
public:
    gui::TStatusBar* statusBar;
    gui::TPanel* topPanel;
    gui::TPanel* bottomPanel;
    gui::TLabel* Label1;
    gui::TComboBox* tenorCB;
    gui::TLabel* Label4;
    gui::TLabel* Label2;
    gui::TLabel* Label3;
    gui::TComboBox* conventionCB;
    gui::TComboBox* dayCountCB;
    gui::TDateTimePicker* startDatePicker;
    gui::TLabel* Label5;
    gui::TLabel* Label6;
    gui::TLabel* Label7;
    gui::TEdit* endEdit;
    gui::TEdit* numDaysEdit;
    gui::TEdit* numYearsEdit;
    gui::TButton* aboutButton;

    gui::TPopupMenu contextMenu;
    gui::TMenuItem* holidaysMenu;
    std::vector<gui::TMenuItem*> centreItems;  // in the order of kelvarn::businessCentres()
    gui::TMenuItem* holidaysFileItem;
    gui::TMenuItem* noHolidaysItem;
    gui::TMenuItem* currencyMenu;
    gui::TMenuItem* noCurrencyItem;
    std::vector<gui::TMenuItem*> currencyItems;  // in the order of kelvarn::currencies()
    gui::TMenuItem* endOfMonthItem;
    gui::TMenuItem* copyResultsItem;

    TDateCalc();

    // Counts the holidays of the choice from now on, without remembering it (the command line's
    // choice for one run). Files are read in the background; one that can't be read is
    // reported in an error box and changes nothing.
    void useHolidays(const kelvarn::HolidayChoice& choice);

    static const gui::TFormSpec<TDateCalc>& Description();

private:
    void FormCreate(gui::TObject* sender);
    void FormDestroy(gui::TObject* sender);
    void startDatePickerChange(gui::TObject* sender);
    void startDatePickerInvalidDate(gui::TObject* sender);
    void conventionCBChange(gui::TObject* sender);
    void dayCountCBChange(gui::TObject* sender);
    void tenorCBChange(gui::TObject* sender);
    void tenorCBTypedText(gui::TObject* sender);
    void aboutButtonClick(gui::TObject* sender);
    void centreItemClick(gui::TObject* sender);
    void holidaysFileItemClick(gui::TObject* sender);
    void noHolidaysItemClick(gui::TObject* sender);
    void copyResultsItemClick(gui::TObject* sender);
    void noCurrencyItemClick(gui::TObject* sender);
    void currencyItemClick(gui::TObject* sender);
    void endOfMonthItemClick(gui::TObject* sender);

    void showStatus(const std::string& text);
    void recalculate(bool clearStatus);
    void setPickerToStartDate();
    // Where a choice of holidays comes from: what is remembered after it, and what a file that
    // can't be read leaves behind.
    enum class HolidaySource { Settings, Menu, CommandLine };

    void chooseHolidays(const kelvarn::HolidayChoice& choice);
    void loadHolidays(const kelvarn::HolidayChoice& choice, HolidaySource source);
    void takeHolidays(const kelvarn::HolidayChoice& choice, kelvarn::HolidayCalendar calendar,
                      HolidaySource source);
    void saveHolidayChoice(const kelvarn::HolidayChoice& choice);
    void showHolidayChoice();

    // The tenor in force: a typed period or broken date, else the list's item.
    kelvarn::Period periodInForce() const;
    std::string tenorInForce() const;
    // The currency and the end-of-month rule as the settings file holds them; true when a
    // remembered currency put the start at spot.
    bool restoreDealChoices();
    void saveDealChoices();
    void takeCurrency(const kelvarn::Currency& currency);
    // A hand-made change of the holidays or the basis leaves no currency's conventions in force.
    void forgetCurrency();
    void showCurrency();
    void moveStartToSpot();

    kelvarn::Convention convention_ = kelvarn::Convention::ModFollowing;
    kelvarn::Tenor tenor_ = kelvarn::Tenor::OneDay;
    // A tenor typed in the list's field in place of an item: a period or a broken end date.
    std::optional<kelvarn::Period> typedPeriod_;
    std::optional<kelvarn::KVDate> brokenEnd_;
    bool endOfMonth_ = false;
    const kelvarn::Currency* currency_ = nullptr;  // none: no currency's conventions
    std::unique_ptr<kelvarn::KVDate> startDate_;
    kelvarn::Basis basis_ = kelvarn::Basis::Actual365;
    kelvarn::HolidayCalendar holidays_;
    kelvarn::HolidayChoice holidayChoice_;
    unsigned holidayRequest_ = 0;  // the newest choice of holidays asked for
    // Files read in the background come back only while this lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    kelvarn::KVDate shownEnd_ = kelvarn::KVDate::fromYearMonthDay(2000, 1, 1);  // in the results
};

extern TDateCalc* DateCalc;
