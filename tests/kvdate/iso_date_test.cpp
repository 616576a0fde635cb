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
    const kelvarn::KVDate first = kvdate::parseIsoDate("0001-01-01");
    EXPECT_EQ(first.year, 1);
    EXPECT_EQ(kvdate::formatIsoDate(first), "0001-01-01");
    // The constructor would read 68 and 1899 as 1968 and 3799.
    EXPECT_EQ(kvdate::parseIsoDate("0068-03-01").year, 68);
    EXPECT_EQ(kvdate::parseIsoDate("1899-12-31").serial, civil::serialOf({1899, 12, 31}));
}

TEST(IsoDateTest, DaysTheLibraryCannotHoldAreRefusedNotMoved) {
    // Below the year 301 the library's calendar skips 1 March 300.
    EXPECT_THROW(kvdate::parseIsoDate("0300-03-01"), kvdate::InputError);
}

TEST(IsoDateTest, NoFourDigitYearAfter9999) {
    kelvarn::KVDate date = kvdate::parseIsoDate("9999-12-31");
    date.addDays(1);
    EXPECT_THROW(kvdate::formatIsoDate(date), kvdate::CalculationError);
}

}  // namespace
