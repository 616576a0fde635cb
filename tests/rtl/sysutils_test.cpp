#include "rtl/sysutils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "gui/locale_settings.h"
#include "tests/kelvarn/civil_calendar.h"

namespace {

using rtl::TDateTime;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Runs f and returns the message of the EConvertError it throws, or "(nothing thrown)".
template <class F>
std::string convertErrorText(F&& f) {
    try {
        f();
    } catch (const rtl::EConvertError& e) {
        return e.Message();
    }
    return "(nothing thrown)";
}

civil::Ymd decoded(TDateTime value) {
    civil::Ymd d{};
    rtl::DecodeDate(value, d.year, d.month, d.day);
    return d;
}

TEST(Exception, CarriesItsMessageAndIsCaughtAsItsBase) {
    try {
        throw rtl::EConvertError("Invalid argument to date encode");
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid argument to date encode");
        EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
}

TEST(DateValue, EncodesKnownDates) {
    const struct {
        civil::Ymd date;
        TDateTime value;
    } cases[] = {
        {{1899, 12, 30}, 0},       {{1899, 12, 31}, 1},    {{1900, 1, 1}, 2},
        {{2024, 3, 16}, 45367},    {{1899, 12, 29}, -1},   {{1, 1, 1}, -693593},
        {{9999, 12, 31}, 2958465}, {{2000, 2, 29}, 36585},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::EncodeDate(c.date.year, c.date.month, c.date.day), c.value) << c.value;
    }
}

TEST(DateValue, RoundTripsEveryDayOfTheYears1To9999) {
    const std::int64_t dayZero = civil::daysFromCivil({1899, 12, 30});
    for (civil::Ymd d{1, 1, 1}; d.year <= 9999; d = civil::nextDay(d)) {
        const TDateTime value = rtl::EncodeDate(d.year, d.month, d.day);
        ASSERT_EQ(value, static_cast<TDateTime>(civil::daysFromCivil(d) - dayZero))
            << d.year << '-' << d.month << '-' << d.day;
        ASSERT_EQ(decoded(value), d) << value;
    }
}

TEST(DateValue, RefusesWhatIsNoDateOfTheYears1To9999) {
    const civil::Ymd refused[] = {
        {2023, 13, 1}, {2023, 0, 1}, {2023, 1, 0},  {2023, 4, 31}, {2001, 2, 29},
        {1900, 2, 29}, {0, 1, 1},    {10000, 1, 1}, {-1, 12, 31},  {2023, 1, 32},
    };
    for (const auto& d : refused) {
        EXPECT_EQ(convertErrorText([&] { rtl::EncodeDate(d.year, d.month, d.day); }),
                  "Invalid argument to date encode")
            << d.year << '-' << d.month << '-' << d.day;
    }
}

TEST(DateValue, DecodesTheIntegralPartTruncatedTowardZero) {
    EXPECT_EQ(decoded(45367.99), (civil::Ymd{2024, 3, 16}));
    EXPECT_EQ(decoded(-0.5), (civil::Ymd{1899, 12, 30}));
    EXPECT_EQ(decoded(-1.25), (civil::Ymd{1899, 12, 29}));
    EXPECT_EQ(decoded(-693593.9), (civil::Ymd{1, 1, 1}));
    EXPECT_EQ(decoded(2958465.9), (civil::Ymd{9999, 12, 31}));
}

TEST(DateValue, RefusesToDecodeValuesOutsideTheYears1To9999) {
    const double refused[] = {-693594, 2958466, 1e300, -1e300, kNaN, kInfinity, -kInfinity};
    for (const double value : refused) {
        int year = 0, month = 0, day = 0;
        EXPECT_EQ(convertErrorText([&] { rtl::DecodeDate(value, year, month, day); }),
                  "Invalid argument to date decode")
            << value;
    }
}

TEST(DateValue, TodayComesFromTheClockUnlessSetForTesting) {
    rtl::SetTodayForTesting(rtl::EncodeDate(2023, 10, 2) + 0.75);
    EXPECT_EQ(rtl::Date(), rtl::EncodeDate(2023, 10, 2));
    rtl::SetTodayForTesting(std::nullopt);

    // In UTC the local date is the day the system clock counts in; read around the call, so
    // that a midnight in between does not fail the test.
    const char* savedZone = std::getenv("TZ");
    const std::string saved = savedZone != nullptr ? savedZone : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    const auto utcToday = [] {
        const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        return static_cast<TDateTime>(civil::daysFromCivil({1970, 1, 1}) -
                                      civil::daysFromCivil({1899, 12, 30}) +
                                      days.time_since_epoch().count());
    };
    const TDateTime before = utcToday();
    const TDateTime today = rtl::Date();
    const TDateTime after = utcToday();
    if (savedZone != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_TRUE(today == before || today == after) << today;
}

TEST(FormatDateTime, ReadsThePictureUnderEnglishNames) {
    const rtl::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    const TDateTime monday = rtl::EncodeDate(2023, 10, 2);
    const std::map<std::string, std::string> cases = {
        {"dd mmmm yyyy", "02 October 2023"},
        {"d/m/yy", "2/10/23"},
        {"ddd d mmm yyyy", "Mon 2 Oct 2023"},
        {"dddd", "Monday"},
        {"DD-MM-YYYY", "02-10-2023"},
        {"'day' d \"of\" mmmm", "day 2 of October"},
        {"y yyy", "23 2023"},
        {"ddddd", "Monday2"},
        {"'unclosed d", "unclosed d"},
        {"", ""},
    };
    for (const auto& [picture, expected] : cases) {
        EXPECT_EQ(rtl::FormatDateTime(picture, monday, english), expected) << picture;
    }
    const TDateTime early = rtl::EncodeDate(5, 3, 1);
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy yy", early, english), "01/03/0005 05");
    EXPECT_EQ(rtl::FormatDateTime("dddd dd mmmm yyyy", rtl::EncodeDate(9999, 12, 31), english),
              "Friday 31 December 9999");
    EXPECT_EQ(rtl::FormatDateTime("dddd", 0, english), "Saturday");
    EXPECT_EQ(rtl::FormatDateTime("dddd", -1, english), "Friday");
}

TEST(FormatDateTime, UsesTheMonthAndDayNamesOfTheSettings) {
    const TDateTime monday = rtl::EncodeDate(2023, 10, 2);
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"en_GB", "Monday 02 October 2023"},
        {"de_DE", "Montag 02 Oktober 2023"},
        {"fr_FR", "lundi 02 octobre 2023"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            rtl::FormatDateTime("dddd dd mmmm yyyy", monday, gui::FormatSettingsFor(c.locale)),
            c.expected);
    }
    EXPECT_EQ(rtl::FormatDateTime("d mmmm", rtl::EncodeDate(2024, 3, 16),
                                  gui::FormatSettingsFor("de_DE")),
              "16 März");
    EXPECT_EQ(rtl::FormatDateTime("d mmmm", monday, gui::FormatSettingsFor("pl_PL")),
              "2 października");
}

TEST(FloatToStrF, GeneralFormWith15Digits) {
    const rtl::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {91, "91"},
        {10958, "10958"},
        {0, "0"},
        {-0.0, "0"},
        {-31, "-31"},
        {0.1 + 0.2, "0.3"},
        {1234567.5, "1234567.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-2.5e-10, "-2.5E-10"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {9999999999999999.0, "1E16"},
        {kNaN, "NAN"},
        {kInfinity, "INF"},
        {-kInfinity, "-INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::FloatToStrF(c.value, rtl::ffGeneral, 15, 0, english), c.expected) << c.value;
    }
}

TEST(FloatToStrF, GeneralFormPrecisionAndExponentDigits) {
    const rtl::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    EXPECT_EQ(rtl::FloatToStrF(1234.5, rtl::ffGeneral, 4, 0, english), "1235");
    EXPECT_EQ(rtl::FloatToStrF(12345, rtl::ffGeneral, 4, 0, english), "1.235E4");
    EXPECT_EQ(rtl::FloatToStrF(1e-5, rtl::ffGeneral, 15, 2, english), "1E-05");
    EXPECT_EQ(rtl::FloatToStrF(1e20, rtl::ffGeneral, 15, 9, english), "1E0020");
    EXPECT_EQ(rtl::FloatToStrF(12345.5, rtl::ffGeneral, 15, 0, gui::FormatSettingsFor("de_DE")),
              "12345,5");
    EXPECT_EQ(rtl::FloatToStrF(1.5e20, rtl::ffGeneral, 15, 0, gui::FormatSettingsFor("de_DE")),
              "1,5E20");
}

TEST(FloatToStrF, NumberFormWithPrecision11And6Decimals) {
    const rtl::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {91.0 / 360, "0.252778"},
        {94.0 / 360, "0.261111"},
        {91.0 / 365, "0.249315"},
        {89.0 / 360, "0.247222"},
        {1.0 / 365, "0.002740"},
        {3.0 / 365, "0.008219"},
        {10958.0 / 365, "30.021918"},
        {-31.0 / 360, "-0.086111"},
        {0, "0.000000"},
        {-0.0, "0.000000"},
        {1e-7, "0.000000"},
        {-1e-7, "0.000000"},
        {6e-7, "0.000001"},
        {1.0 / 128, "0.007813"},
        {1234.5, "1,234.500000"},
        {-1234567.123456789, "-1,234,567.123500"},
        {99999.9999999999, "100,000.000000"},
        {12345678901.4, "12,345,678,901.000000"},
        {99999999999.9, "1E11"},
        {123456789012.5, "1.2345678901E11"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::FloatToStrF(c.value, rtl::ffNumber, 11, 6, english), c.expected) << c.value;
    }
}

TEST(FloatToStrF, NumberFormRoundsHalfAwayFromZeroAtTheDecimals) {
    const rtl::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    EXPECT_EQ(rtl::FloatToStrF(2.675, rtl::ffNumber, 15, 2, english), "2.68");
    EXPECT_EQ(rtl::FloatToStrF(-0.125, rtl::ffNumber, 15, 2, english), "-0.13");
    EXPECT_EQ(rtl::FloatToStrF(1234.5, rtl::ffNumber, 15, 0, english), "1,235");
    EXPECT_EQ(rtl::FloatToStrF(999.5, rtl::ffNumber, 15, 0, english), "1,000");
}

TEST(FloatToStrF, NumberFormUsesTheSeparatorsOfTheSettings) {
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"en_GB", "1,234,567.500000"},
        {"de_DE", "1.234.567,500000"},
        {"fr_FR", "1\u202F234\u202F567,500000"},
        {"de_CH", "1\u2019234\u2019567.500000"},
        {"ar_EG", "1\u066C234\u066C567\u066B500000"},  // ASCII digits in every locale
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            rtl::FloatToStrF(1234567.5, rtl::ffNumber, 11, 6, gui::FormatSettingsFor(c.locale)),
            c.expected)
            << c.locale;
    }
    EXPECT_EQ(rtl::FloatToStrF(0.252778, rtl::ffNumber, 11, 6, gui::FormatSettingsFor("de_DE")),
              "0,252778");
}

}  // namespace
