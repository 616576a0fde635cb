// Spot, FX spot, short dates and value dates from spot, worked by hand from the centres'
// published holidays (the coronation on 8 May 2023 in London, 4 July in New York, Easter in
// TARGET and Zurich, Golden Week in Tokyo, Canada's Truth and Reconciliation day and Canada
// Day, Sweden's Midsummer Eve, Poland's Christmas Eve).

#include "kelvarn/value_dates.h"

#include <gtest/gtest.h>

#include "tests/kelvarn/date_testing.h"

namespace {

using civil::Ymd;
using kelvarn::Market;
using kelvarn::ShortDate;

kelvarn::CentreCalendars& calendars() {
    static kelvarn::CentreCalendars built;
    return built;
}

struct SpotCase {
    const char* market;
    Ymd trade;
    Ymd spot;
};

TEST(Spot, CurrenciesAndPairs) {
    // clang-format off
    const SpotCase cases[] = {
        {"EUR",     {2023, 5, 4},  {2023, 5, 8}},   // Thursday: Friday, Monday
        {"GBP",     {2023, 5, 4},  {2023, 5, 4}},   // sterling settles the same day
        {"gbp",     {2023, 5, 8},  {2023, 5, 9}},   // ... or the next business day
        {"USD",     {2023, 7, 3},  {2023, 7, 6}},   // 4 July does not count
        {"JPY",     {2023, 4, 28}, {2023, 5, 2}},   // Monday 1 May and Tuesday 2 May
        {"CHF",     {2023, 4, 6},  {2023, 4, 12}},  // Good Friday and Easter Monday
        {"EUR",     {2023, 4, 6},  {2023, 4, 12}},
        {"EUR/GBP", {2023, 5, 4},  {2023, 5, 9}},   // London's two days end on Tuesday
        {"GBPUSD",  {2023, 7, 3},  {2023, 7, 5}},   // a New York holiday on T+1 does not count
        {"EURUSD",  {2023, 6, 30}, {2023, 7, 5}},   // ... but spot is never a dollar holiday
        {"EURGBP",  {2023, 6, 30}, {2023, 7, 5}},   // not for a cross either
        {"USD/JPY", {2023, 4, 28}, {2023, 5, 2}},
        {"usdchf",  {2023, 4, 6},  {2023, 4, 12}},
        {"CAD",     {2022, 9, 30}, {2022, 10, 3}},  // same day, or the next business day
        {"EUR/SEK", {2023, 6, 22}, {2023, 6, 27}},  // Midsummer Eve is the krona's first day
        {"USD/PLN", {2025, 12, 23}, {2025, 12, 30}},  // 24 to 26 December closed in Warsaw
        {"EUR/CAD", {2022, 9, 29}, {2022, 10, 4}},  // a cross with the Canadian dollar is T+2
    };
    // clang-format on
    for (const SpotCase& c : cases) {
        const Market market(c.market, calendars());
        EXPECT_EQ(ymdOf(market.spot(dateOf(c.trade))), c.spot) << c.market;
    }
}

// USD/CAD settles one business day after the trade, not two; a Canadian holiday on T+1 moves
// spot on, and so does a New York one, since spot must be a business day of both.
TEST(Spot, UsDollarAgainstCanadianDollarIsTPlusOne) {
    // clang-format off
    const SpotCase cases[] = {
        {"USD/CAD", {2023, 10, 10}, {2023, 10, 11}},  // Tuesday: Wednesday
        {"USD/CAD", {2022, 9, 29},  {2022, 10, 3}},   // Thursday before Truth and Reconciliation
        {"USDCAD",  {2023, 4, 6},   {2023, 4, 10}},   // Thursday before Good Friday
        {"cad/usd", {2023, 6, 30},  {2023, 7, 5}},    // Canada Day on Monday 3, then 4 July
        {"CADUSD",  {2024, 7, 3},   {2024, 7, 5}},    // 4 July: Toronto open, New York closed
    };
    // clang-format on
    for (const SpotCase& c : cases) {
        const Market market(c.market, calendars());
        EXPECT_EQ(ymdOf(market.spot(dateOf(c.trade))), c.spot) << c.market;
    }
}

struct DatesCase {
    const char* what;
    const char* market;
    Ymd trade;
    Ymd start;
    Ymd end;
};

void expectDates(const DatesCase& c, const kelvarn::ValueDates& dates) {
    EXPECT_EQ(ymdOf(dates.start), c.start) << c.what;
    EXPECT_EQ(ymdOf(dates.end), c.end) << c.what;
}

TEST(ShortDates, ForACurrencyAndForAPair) {
    // clang-format off
    const std::pair<ShortDate, DatesCase> cases[] = {
        {ShortDate::Overnight, {"GBP O/N", "GBP", {2023, 5, 4}, {2023, 5, 4}, {2023, 5, 5}}},
        {ShortDate::TomNext,   {"GBP T/N", "GBP", {2023, 5, 4}, {2023, 5, 5}, {2023, 5, 9}}},
        {ShortDate::SpotNext,  {"GBP S/N", "GBP", {2023, 5, 4}, {2023, 5, 4}, {2023, 5, 5}}},
        {ShortDate::SpotWeek,  {"GBP S/W", "GBP", {2023, 5, 4}, {2023, 5, 4}, {2023, 5, 11}}},
        {ShortDate::TomNext,   {"EUR T/N", "EUR", {2023, 5, 4}, {2023, 5, 5}, {2023, 5, 8}}},
        {ShortDate::SpotNext,  {"EUR S/N", "EUR", {2023, 5, 4}, {2023, 5, 8}, {2023, 5, 9}}},
        {ShortDate::SpotWeek,  {"EUR S/W", "EUR", {2023, 5, 4}, {2023, 5, 8}, {2023, 5, 15}}},
        {ShortDate::Overnight, {"EUR/USD O/N", "EURUSD", {2023, 6, 30}, {2023, 6, 30}, {2023, 7, 3}}},
        {ShortDate::TomNext,   {"EUR/USD T/N", "EURUSD", {2023, 6, 30}, {2023, 7, 3}, {2023, 7, 5}}},
        {ShortDate::SpotNext,  {"EUR/USD S/N", "EURUSD", {2023, 6, 30}, {2023, 7, 5}, {2023, 7, 6}}},
        {ShortDate::SpotWeek,  {"EUR/USD S/W", "EURUSD", {2023, 6, 30}, {2023, 7, 5}, {2023, 7, 12}}},
    };
    // clang-format on
    for (const auto& [which, c] : cases)
        expectDates(c, Market(c.market, calendars()).shortDate(which, dateOf(c.trade)));
    EXPECT_EQ(kelvarn::parseShortDate("t/n"), ShortDate::TomNext);
    EXPECT_EQ(kelvarn::parseShortDate("SW"), ShortDate::SpotWeek);
    EXPECT_EQ(kelvarn::parseShortDate("S/"), std::nullopt);
    EXPECT_EQ(kelvarn::parseShortDate("ON "), std::nullopt);
}

// EUR traded Thursday 4 May 2023 is spot Monday 8 May.
TEST(ValueDates, TenorsFraPeriodsAndBrokenDatesFromSpot) {
    const Market euro("EUR", calendars());
    const kelvarn::KVDate trade = dateOf({2023, 5, 4});
    // clang-format off
    const std::pair<kelvarn::Period, DatesCase> tenors[] = {
        {{.years = 1, .months = 6}, {"1Y6M", "EUR", {}, {2023, 5, 8}, {2024, 11, 8}}},
        {{.months = 18},            {"18M", "EUR", {}, {2023, 5, 8}, {2024, 11, 8}}},
        {{.businessDays = 10},      {"10B", "EUR", {}, {2023, 5, 8}, {2023, 5, 22}}},
        {{.weeks = 2},              {"2W", "EUR", {}, {2023, 5, 8}, {2023, 5, 22}}},
        {{.days = 5},               {"5D to a Saturday, Following", "EUR", {}, {2023, 5, 8}, {2023, 5, 15}}},
    };
    // clang-format on
    for (const auto& [period, c] : tenors) expectDates(c, euro.fromSpot(trade, period));

    // The end-of-month rule from a month-end spot: traded Wednesday 26 April 2023, spot Friday
    // 28 April, the last business day of April; 1M ends 31 May, 29 May without the rule.
    const kelvarn::KVDate april = dateOf({2023, 4, 26});
    EXPECT_EQ(ymdOf(euro.fromSpot(april, {.months = 1}).end), (Ymd{2023, 5, 31}));
    EXPECT_EQ(ymdOf(euro.fromSpot(april, {.months = 1}, false).end), (Ymd{2023, 5, 29}));

    expectDates({"3x6", "EUR", {}, {2023, 8, 8}, {2023, 11, 8}}, euro.fra(trade, 3, 6));
    // A broken date on a Saturday moves back into its month.
    expectDates({"broken", "EUR", {}, {2023, 5, 8}, {2023, 9, 29}},
                euro.broken(trade, dateOf({2023, 9, 30})));
}

TEST(Markets, NamesBasesAndRefusals) {
    EXPECT_EQ(Market("eur", calendars()).name(), "EUR");
    EXPECT_EQ(Market("gbpusd", calendars()).name(), "GBP/USD");
    EXPECT_EQ(Market("GBP", calendars()).basis(), kelvarn::Basis::Actual365);
    EXPECT_EQ(Market("USD/JPY", calendars()).basis(), kelvarn::Basis::Actual360);
    EXPECT_EQ(Market("CAD", calendars()).basis(), kelvarn::Basis::Actual365);
    EXPECT_EQ(Market("PLN", calendars()).basis(), kelvarn::Basis::Actual365);
    EXPECT_EQ(Market("NOK", calendars()).basis(), kelvarn::Basis::Actual360);
    EXPECT_EQ(thrownText([] { Market("XYZ", calendars()); }),
              "Unknown currency or currency pair \"XYZ\"");
    EXPECT_EQ(thrownText([] { Market("EUREUR", calendars()); }),
              "A pair of one currency twice \"EUREUR\"");
    EXPECT_EQ(thrownText([] { Market("EUR/XYZ", calendars()); }),
              "Unknown currency in the pair \"EUR/XYZ\"");
    EXPECT_EQ(thrownText([] { Market("EUR-USD", calendars()); }),
              "Not a currency pair \"EUR-USD\"");
    EXPECT_EQ(thrownText([] { Market("", calendars()); }), "Not a currency pair \"\"");
    for (const kelvarn::Currency& currency : kelvarn::currencies())
        EXPECT_NE(kelvarn::findCurrency(currency.code), nullptr);
}

}  // namespace
