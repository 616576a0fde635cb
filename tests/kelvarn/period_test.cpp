// Any tenor: the parser and names, the tenor codes' periods, business-day tenors and the
// end-of-month rule, against hand-worked dates.

#include "kelvarn/period.h"

#include <gtest/gtest.h>

#include "tests/kelvarn/date_testing.h"

namespace {

using civil::Ymd;
using kelvarn::Period;

TEST(PeriodParse, TakesEveryUnitAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<Period> period;
        const char* name;
    };
    // clang-format off
    const Case cases[] = {
        {"3M", Period{.months = 3}, "3M"},        {"1y6m", Period{.years = 1, .months = 6}, "1Y6M"},
        {"18M", Period{.months = 18}, "18M"},     {"10b", Period{.businessDays = 10}, "10B"},
        {"2W", Period{.weeks = 2}, "2W"},         {"1D", Period{.days = 1}, "1D"},
        {"10000Y", Period{.years = 10000}, "10000Y"},
        {"120000M", Period{.months = 120000}, "120000M"},
        {"0M", {}, ""}, {"M", {}, ""}, {"3", {}, ""}, {"-3M", {}, ""}, {" 3M", {}, ""},
        {"3M ", {}, ""}, {"1Y6", {}, ""}, {"6M1Y", {}, ""}, {"1Y0M", {}, ""}, {"1Y1Y", {}, ""},
        {"1D2M", {}, ""}, {"3X", {}, ""}, {"12345678D", {}, ""}, {"10001Y", {}, ""},
        {"120001M", {}, ""}, {"10000Y1M", {}, ""}, {"", {}, ""}, {"+3M", {}, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(Period::parse(c.text), c.period) << c.text;
        if (c.period) {
            EXPECT_EQ(c.period->name(), c.name);
        }
    }
}

// Each tenor code's period lands where addTenor lands, under every convention, over four years
// of start dates against a calendar of London holidays.
TEST(PeriodOfTenor, LandsWhereTheTenorLands) {
    const kelvarn::HolidayCalendar london = kelvarn::businessCentreCalendar("GBLO", 2019, 2060);
    for (int code = 0; code < kelvarn::kTenorCount; ++code) {
        const auto tenor = static_cast<kelvarn::Tenor>(code);
        if (tenor <= kelvarn::Tenor::ThirtyYears) {
            EXPECT_EQ(Period::of(tenor).name(), kelvarn::tenorName(tenor));
        }
        for (const auto convention :
             {kelvarn::Convention::ModFollowing, kelvarn::Convention::Following,
              kelvarn::Convention::Preceding}) {
            const auto rule = kelvarn::makeDateConvention(convention);
            for (kelvarn::KVDate start = dateOf({2020, 1, 1}); start.year < 2024;
                 start.addDays(5)) {
                kelvarn::KVDate byTenor = start;
                kelvarn::addTenor(byTenor, *rule, tenor, london);
                kelvarn::KVDate byPeriod = start;
                kelvarn::addPeriod(byPeriod, Period::of(tenor), *rule, london, false);
                ASSERT_EQ(byPeriod.serial, byTenor.serial) << kelvarn::tenorName(tenor);
            }
        }
    }
    EXPECT_EQ(Period::of(kelvarn::Tenor::F4), Period{.months = 12});
    EXPECT_EQ(Period::of(kelvarn::Tenor::Fra7), Period{.months = 7});
    EXPECT_EQ(thrownText([] { Period::of(static_cast<kelvarn::Tenor>(40)); }), "Unknown tenor");
}

struct StepCase {
    const char* what;
    Ymd start;
    Period period;
    bool endOfMonth;
    std::vector<Ymd> holidays;
    Ymd end;
};

TEST(AddPeriod, EndOfMonthRuleAndBusinessDays) {
    // clang-format off
    const StepCase cases[] = {
        {"last business day of April, a Friday", {2023, 4, 28}, {.months = 1}, true, {}, {2023, 5, 31}},
        {"the same without the rule", {2023, 4, 28}, {.months = 1}, false, {}, {2023, 5, 29}},
        {"not the month's last business day", {2023, 4, 27}, {.months = 1}, true, {}, {2023, 5, 29}},
        {"from the end of February", {2023, 2, 28}, {.months = 1}, true, {}, {2023, 3, 31}},
        {"into February of a leap year", {2024, 1, 31}, {.months = 1}, true, {}, {2024, 2, 29}},
        {"month end on a weekend", {2023, 9, 29}, {.months = 3}, true, {}, {2023, 12, 29}},
        {"month end before a holiday", {2024, 5, 30}, {.months = 1}, true, {{2024, 5, 31}}, {2024, 6, 28}},
        {"a holiday ends the end month", {2024, 4, 30}, {.months = 1}, true, {{2024, 5, 31}}, {2024, 5, 30}},
        {"years and months", {2023, 2, 28}, {.years = 1, .months = 6}, true, {}, {2024, 8, 30}},
        {"ten business days over a holiday", {2023, 5, 8}, {.businessDays = 10}, true, {{2023, 5, 18}}, {2023, 5, 23}},
        {"one business day from a Friday", {2023, 5, 5}, {.businessDays = 1}, false, {}, {2023, 5, 8}},
        {"two weeks, the rule not for weeks", {2023, 4, 28}, {.weeks = 2}, true, {}, {2023, 5, 12}},
    };
    // clang-format on
    const kelvarn::ModFollowing modFollowing;
    for (const StepCase& c : cases) {
        kelvarn::KVDate date = dateOf(c.start);
        kelvarn::addPeriod(date, c.period, modFollowing, holidaysOn(c.holidays), c.endOfMonth);
        EXPECT_EQ(ymdOf(date), c.end) << c.what;
    }
}

}  // namespace
