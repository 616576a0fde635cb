// ISO dates against the independent integer calendar of the library's tests.

#include "kvdate/iso_date.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kvdate/input_error.h"
#include "tests/kelvarn/civil_calendar.h"

namespace {

std::string isoText(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Every day 1 to 31 of every month of the years where the library's calendar is the Gregorian
// one, in steps over the years that include every kind of leap rule.
TEST(IsoDateTest, ExactlyTheGregorianDaysParseToTheirSerialAndPrintBack) {
    for (int year = 301; year <= 9999; year += (year < 2500 ? 1 : 97)) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const std::string text = isoText(year, month, day);
                if (day > civil::daysInMonth(year, month)) {
                    EXPECT_THROW(kvdate::parseIsoDate(text), kvdate::InputError) << text;
                    continue;
                }
                const kelvarn::KVDate date = kvdate::parseIsoDate(text);
                ASSERT_EQ(date.serial, civil::serialOf({year, month, day})) << text;
                ASSERT_EQ(kvdate::formatIsoDate(date), text);
            }
        }
    }
}

TEST(IsoDateTest, TheFirstAndLastYearsAreTakenAsWritten) {
    EXPECT_EQ(kvdate::parseIsoDate("9999-12-31").serial, civil::serialOf({9999, 12, 31}));
    const kelvarn::KVDate first = kvdate::parseIsoDate("0301-01-01");
    EXPECT_EQ(first.serial, civil::serialOf({301, 1, 1}));
    EXPECT_EQ(kvdate::formatIsoDate(first), "0301-01-01");
    // The constructor would read 968 and 1899 as 2868 and 3799.
    EXPECT_EQ(kvdate::parseIsoDate("0968-03-01").year, 968);
    EXPECT_EQ(kvdate::parseIsoDate("1899-12-31").serial, civil::serialOf({1899, 12, 31}));
}

// Below the year 301 the library's calendar is not the Gregorian one: it skips 1 March 300 and
// has a 29 February 300. Those years are refused whole, whatever the day.
TEST(IsoDateTest, DaysBeforeTheLibrarysExactRangeAreRefused) {
    for (const char* text : {"0001-01-01", "0068-03-01", "0300-02-28", "0300-03-01", "0300-12-31"})
        EXPECT_THROW(kvdate::parseIsoDate(text), kvdate::InputError) << text;
    kelvarn::KVDate before = kvdate::parseIsoDate("0301-01-01");
    before.addDays(-1);
    EXPECT_THROW(kvdate::formatIsoDate(before), kvdate::CalculationError);
}

TEST(IsoDateTest, NoFourDigitYearAfter9999) {
    kelvarn::KVDate date = kvdate::parseIsoDate("9999-12-31");
    date.addDays(1);
    EXPECT_THROW(kvdate::formatIsoDate(date), kvdate::CalculationError);
}

}  // namespace
