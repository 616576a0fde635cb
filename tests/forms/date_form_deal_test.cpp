// The calculator window's deal beyond the lists' items, driven by keys as a user would: tenors and
// broken end dates typed in the tenor list's field, the end-of-month rule, and a currency whose
// conventions the window takes, each remembered between runs. Every expected date is worked by
// hand from the calendar of the year and the holidays named beside it.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "gui/ini_files.h"
#include "kv_build_info.h"
#include "tests/forms/date_form_driver.h"

namespace {

// The context menu's items, in their order, and the currencies' places in their submenu.
constexpr int kHolidaysMenu = 0;
constexpr int kCurrencyMenu = 1;
constexpr int kEndOfMonthItem = 2;
constexpr int kGbloItem = 1;
constexpr int kNoCurrency = 0;
constexpr int kEur = 1;

class DateFormDealTest : public DateFormTest {
protected:
    // Types into the tenor list's field and ends the edit with the key, as a user would.
    static void typeTenor(const char* text, Qt::Key end = Qt::Key_Return) {
        QApplication::setActiveWindow(DateCalc->Handle());
        typeInto(DateCalc->tenorCB, text);
        press(end);
    }
    static std::string tenorField() {
        return comboOf(DateCalc->tenorCB)->lineEdit()->text().toStdString();
    }
    static std::string caption() { return DateCalc->Caption(); }
    void restartOn(int year, int month, int day) {
        gui::Application->DestroyForms();
        startOn(year, month, day);
    }
};

// Friday 30 June 2023, Modified Following, Actual/365, no holidays. 18 months on is Monday 30
// December 2024: 366 days to 30 June 2024 (29 February on the way) and 183 more, 549 days,
// 549/365 years. 1Y6M is the same step; 2W is Friday 14 July, 14 days.
TEST_F(DateFormDealTest, ATypedTenorIsTakenWhenTheEditEndsAndTheFieldKeepsIt) {
    struct Case {
        const char* typed;
        Qt::Key end;
        Results expected;
    };
    const std::vector<Case> cases = {
        {"18M", Qt::Key_Return, {"30 December 2024", "549", "1.504110"}},
        {"1y6m", Qt::Key_Tab, {"30 December 2024", "549", "1.504110"}},
        {"2w", Qt::Key_Return, {"14 July 2023", "14", "0.038356"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        startOn(2023, 6, 30);
        typeTenor(c.typed, c.end);
        EXPECT_EQ(results(), c.expected);
        EXPECT_EQ(tenorField(), c.typed);
        EXPECT_EQ(DateCalc->tenorCB->ItemIndex(), -1);
        EXPECT_EQ(status(), "");
        EXPECT_TRUE(RecordedErrors.empty());
        gui::Application->DestroyForms();
    }
}

// Monday 3 April 2023 under London's holidays: Good Friday (7 April) and Easter Monday (10
// April) are no business days, so the tenth business day is Wednesday 19 April, 16 days on;
// without holidays it is Monday 17 April.
TEST_F(DateFormDealTest, BusinessDaysStepOverTheHolidays) {
    startOn(2023, 4, 3);
    typeTenor("10B");
    EXPECT_EQ(results(), (Results{"17 April 2023", "14", "0.038356"}));
    chooseFromMenu(kHolidaysMenu, kGbloItem);
    EXPECT_EQ(results(), (Results{"19 April 2023", "16", "0.043836"}));
    EXPECT_EQ(tenorField(), "10B");
}

// From Friday 30 June 2023: a broken date in ISO form or as the picker writes dates. Saturday 30
// September moves, Modified Following, back to Friday 29 September (Monday is October): 91 days.
TEST_F(DateFormDealTest, ABrokenEndDateIsAdjustedByTheConvention) {
    for (const char* typed :
         {"2023-09-29", "29 September 2023", "30 sep 2023", "September 30, 2023"}) {
        SCOPED_TRACE(typed);
        startOn(2023, 6, 30);
        typeTenor(typed);
        EXPECT_EQ(results(), (Results{"29 September 2023", "91", "0.249315"}));
        EXPECT_EQ(tenorField(), typed);
        EXPECT_EQ(status(), "");
        gui::Application->DestroyForms();
    }
}

// Each refusal leaves the tenor in force (here 3M from Friday 30 June 2023, or the typed 18M),
// shows it again in the field and says why in the status line.
TEST_F(DateFormDealTest, TextThatIsNoTenorOrNoDateToCountToLeavesTheTenorInForce) {
    struct Case {
        const char* typed;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"2X",
         "\"2X\" is neither a tenor such as 18M, 2W, 1Y6M or 10B nor an end date such as "
         "2023-09-29"},
        {"0M",
         "\"0M\" is neither a tenor such as 18M, 2W, 1Y6M or 10B nor an end date such as "
         "2023-09-29"},
        {"2023-06-29", "The end date 29 June 2023 is before the start date"},
        {"10000-01-01", "\"10000-01-01\" is after 31 December 9999, the last date there is"},
        {"31 September 2023", "\"31 September 2023\": September 2023 has 30 days"},
        {"2023-13-01", "\"2023-13-01\": there is no month 13"},
        {"8000Y", "Invalid argument to date encode"},
    };
    const Results threeMonths{"29 September 2023", "91", "0.249315"};
    const Results eighteenMonths{"30 December 2024", "549", "1.504110"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        startOn(2023, 6, 30);
        choose(DateCalc->tenorCB, "3M");
        typeTenor(c.typed, Qt::Key_Tab);
        EXPECT_EQ(tenorField(), "3M");
        EXPECT_EQ(results(), threeMonths);
        EXPECT_EQ(status(), c.status);

        typeTenor("18M");
        typeTenor(c.typed, Qt::Key_Return);
        EXPECT_EQ(tenorField(), "18M");
        EXPECT_EQ(results(), eighteenMonths);
        EXPECT_EQ(status(), c.status);
        EXPECT_TRUE(RecordedErrors.empty());
        gui::Application->DestroyForms();
    }
}

// An item typed or picked replaces a typed tenor, and a start moved past a broken date is
// refused in the status line like any start the deal cannot be calculated from.
TEST_F(DateFormDealTest, AnItemReplacesATypedTenorAndAStartPastTheBrokenDateIsRefused) {
    startOn(2023, 6, 30);
    typeTenor("2023-07-14");
    EXPECT_EQ(results(), (Results{"14 July 2023", "14", "0.038356"}));
    // Up in the month: Sunday 30 July, which moves on to Monday 31 July.
    picker()->setFocus();
    picker()->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(picker(), Qt::Key_Up);
    EXPECT_EQ(status(), "The end date 14 July 2023 is before the start date");
    EXPECT_EQ(results(), (Results{"14 July 2023", "14", "0.038356"}));
    typeInto(DateCalc->tenorCB, "1m");
    EXPECT_EQ(DateCalc->tenorCB->ItemIndex(), comboOf(DateCalc->tenorCB)->findText("1M"));
    EXPECT_EQ(results(), (Results{"31 August 2023", "31", "0.084932"}));
}

// Friday 28 April 2023 is April's last business day (the 29th and 30th are a weekend). One month
// on, 28 May is a Sunday and Modified Following gives Monday 29 May; with the end-of-month rule
// the deal ends on May's last business day, Wednesday 31 May. The rule is remembered.
TEST_F(DateFormDealTest, TheEndOfMonthRuleEndsOnTheLastBusinessDayAndIsRemembered) {
    startOn(2023, 4, 28);
    choose(DateCalc->tenorCB, "1M");
    EXPECT_EQ(results(), (Results{"29 May 2023", "31", "0.084932"}));
    EXPECT_FALSE(DateCalc->endOfMonthItem->Checked());

    chooseFromMenu(kEndOfMonthItem);
    EXPECT_TRUE(DateCalc->endOfMonthItem->Checked());
    EXPECT_EQ(results(), (Results{"31 May 2023", "33", "0.090411"}));

    restartOn(2023, 4, 28);
    choose(DateCalc->tenorCB, "1M");
    EXPECT_TRUE(DateCalc->endOfMonthItem->Checked());
    EXPECT_EQ(results(), (Results{"31 May 2023", "33", "0.090411"}));

    chooseFromMenu(kEndOfMonthItem);
    EXPECT_EQ(results(), (Results{"29 May 2023", "31", "0.084932"}));
    restartOn(2023, 4, 28);
    EXPECT_FALSE(DateCalc->endOfMonthItem->Checked());
}

// The euro on Thursday 6 April 2023: TARGET is closed on Good Friday and Easter Monday (7 and 10
// April), so spot, two TARGET days on, is Wednesday 12 April. Deposits count Actual/360.
TEST_F(DateFormDealTest, ChoosingACurrencyTakesItsCentreBasisRuleAndSpotAndIsRemembered) {
    const std::string title = kv::kApplicationTitle;
    startOn(2023, 4, 6);
    chooseFromMenu(kCurrencyMenu, kEur);
    EXPECT_EQ(caption(), title + " \u2014 EUR (EUTA)");
    EXPECT_EQ(pickerDate(), QDate(2023, 4, 12));
    EXPECT_EQ(DateCalc->dayCountCB->ItemText(DateCalc->dayCountCB->ItemIndex()), "Actual/360");
    EXPECT_TRUE(DateCalc->centreItems[0]->Checked());
    EXPECT_TRUE(DateCalc->endOfMonthItem->Checked());
    EXPECT_TRUE(DateCalc->currencyItems[0]->Checked());
    EXPECT_FALSE(DateCalc->noCurrencyItem->Checked());
    // 1D from Wednesday 12 April: Thursday 13 April, 1/360.
    EXPECT_EQ(results(), (Results{"13 April 2023", "1", "0.002778"}));

    // A program started with the euro opens at spot from its own today: Friday 29 December 2023
    // is followed by New Year's Day, a TARGET holiday, so spot is Wednesday 3 January 2024.
    restartOn(2023, 12, 29);
    EXPECT_EQ(caption(), title + " \u2014 EUR (EUTA)");
    EXPECT_EQ(pickerDate(), QDate(2024, 1, 3));
    EXPECT_EQ(DateCalc->dayCountCB->ItemText(DateCalc->dayCountCB->ItemIndex()), "Actual/360");
    EXPECT_TRUE(DateCalc->currencyItems[0]->Checked());
    EXPECT_EQ(status(), "");

    // None forgets the currency; the holidays, basis and rule it set stay until changed.
    chooseFromMenu(kCurrencyMenu, kNoCurrency);
    EXPECT_EQ(caption(), title + " \u2014 EUTA");
    EXPECT_TRUE(DateCalc->noCurrencyItem->Checked());
    restartOn(2023, 12, 29);
    EXPECT_EQ(pickerDate(), QDate(2023, 12, 29));
    EXPECT_EQ(caption(), title + " \u2014 EUTA");
}

// Holidays or a basis chosen by hand are no longer the currency's conventions: the currency
// goes back to None, and the caption names the calendar alone.
TEST_F(DateFormDealTest, HolidaysOrABasisChosenByHandClearTheCurrency) {
    const std::string title = kv::kApplicationTitle;
    startOn(2023, 4, 6);
    chooseFromMenu(kCurrencyMenu, kEur);
    chooseFromMenu(kHolidaysMenu, kGbloItem);
    EXPECT_EQ(caption(), title + " \u2014 EUTA+GBLO");
    EXPECT_TRUE(DateCalc->noCurrencyItem->Checked());

    chooseFromMenu(kCurrencyMenu, kEur);
    ASSERT_EQ(caption(), title + " \u2014 EUR (EUTA)");
    choose(DateCalc->dayCountCB, "Actual/365");
    EXPECT_EQ(caption(), title + " \u2014 EUTA");
    EXPECT_TRUE(DateCalc->noCurrencyItem->Checked());
    restartOn(2023, 4, 6);
    EXPECT_TRUE(DateCalc->noCurrencyItem->Checked());
    EXPECT_EQ(pickerDate(), QDate(2023, 4, 6));
}

}  // namespace
