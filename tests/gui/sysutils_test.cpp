#include "gui/sysutils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "tests/kelvarn/civil_calendar.h"

namespace {

using gui::TDateTime;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr const char* kNarrowNoBreakSpace = "\u202F";  // the French thousands separator

// Runs f and returns the message of the EConvertError it throws, or "(nothing thrown)".
template <class F>
std::string convertErrorText(F&& f) {
    try {
        f();
    } catch (const gui::EConvertError& e) {
        return e.Message();
    }
    return "(nothing thrown)";
}

civil::Ymd decoded(TDateTime value) {
    civil::Ymd d{};
    gui::DecodeDate(value, d.year, d.month, d.day);
    return d;
}

TEST(Exception, CarriesItsMessageAndIsCaughtAsItsBase) {
    try {
        throw gui::EConvertError("Invalid argument to date encode");
    } catch (const gui::Exception& e) {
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
        EXPECT_EQ(gui::EncodeDate(c.date.year, c.date.month, c.date.day), c.value) << c.value;
    }
}

TEST(DateValue, RoundTripsEveryDayOfTheYears1To9999) {
    const std::int64_t dayZero = civil::daysFromCivil({1899, 12, 30});
    for (civil::Ymd d{1, 1, 1}; d.year <= 9999; d = civil::nextDay(d)) {
        const TDateTime value = gui::EncodeDate(d.year, d.month, d.day);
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
        EXPECT_EQ(convertErrorText([&] { gui::EncodeDate(d.year, d.month, d.day); }),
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
        EXPECT_EQ(convertErrorText([&] { gui::DecodeDate(value, year, month, day); }),
                  "Invalid argument to date decode")
            << value;
    }
}

TEST(DateValue, TodayComesFromTheClockUnlessSetForTesting) {
    gui::SetTodayForTesting(gui::EncodeDate(2023, 10, 2) + 0.75);
    EXPECT_EQ(gui::Date(), gui::EncodeDate(2023, 10, 2));
    gui::SetTodayForTesting(std::nullopt);

    const auto localToday = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return gui::EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    };
    const TDateTime before = localToday();
    const TDateTime today = gui::Date();
    const TDateTime after = localToday();
    EXPECT_TRUE(today == before || today == after) << today;
}

TEST(FormatDateTime, ReadsThePictureUnderEnglishNames) {
    const gui::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    const TDateTime monday = gui::EncodeDate(2023, 10, 2);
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
        EXPECT_EQ(gui::FormatDateTime(picture, monday, english), expected) << picture;
    }
    const TDateTime early = gui::EncodeDate(5, 3, 1);
    EXPECT_EQ(gui::FormatDateTime("dd/mm/yyyy yy", early, english), "01/03/0005 05");
    EXPECT_EQ(gui::FormatDateTime("dddd dd mmmm yyyy", gui::EncodeDate(9999, 12, 31), english),
              "Friday 31 December 9999");
    EXPECT_EQ(gui::FormatDateTime("dddd", 0, english), "Saturday");
    EXPECT_EQ(gui::FormatDateTime("dddd", -1, english), "Friday");
}

TEST(FormatDateTime, UsesTheMonthAndDayNamesOfTheSettings) {
    const TDateTime monday = gui::EncodeDate(2023, 10, 2);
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
            gui::FormatDateTime("dddd dd mmmm yyyy", monday, gui::FormatSettingsFor(c.locale)),
            c.expected);
    }
    EXPECT_EQ(gui::FormatDateTime("d mmmm", gui::EncodeDate(2024, 3, 16),
                                  gui::FormatSettingsFor("de_DE")),
              "16 März");
    EXPECT_EQ(gui::FormatDateTime("d mmmm", monday, gui::FormatSettingsFor("pl_PL")),
              "2 października");
}

TEST(FloatToStrF, GeneralFormWith15Digits) {
    const gui::TFormatSettings english = gui::FormatSettingsFor("en_GB");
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
        EXPECT_EQ(gui::FloatToStrF(c.value, gui::ffGeneral, 15, 0, english), c.expected) << c.value;
    }
}

TEST(FloatToStrF, GeneralFormPrecisionAndExponentDigits) {
    const gui::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    EXPECT_EQ(gui::FloatToStrF(1234.5, gui::ffGeneral, 4, 0, english), "1235");
    EXPECT_EQ(gui::FloatToStrF(12345, gui::ffGeneral, 4, 0, english), "1.235E4");
    EXPECT_EQ(gui::FloatToStrF(1e-5, gui::ffGeneral, 15, 2, english), "1E-05");
    EXPECT_EQ(gui::FloatToStrF(1e20, gui::ffGeneral, 15, 9, english), "1E0020");
    EXPECT_EQ(gui::FloatToStrF(12345.5, gui::ffGeneral, 15, 0, gui::FormatSettingsFor("de_DE")),
              "12345,5");
    EXPECT_EQ(gui::FloatToStrF(1.5e20, gui::ffGeneral, 15, 0, gui::FormatSettingsFor("de_DE")),
              "1,5E20");
}

TEST(FloatToStrF, NumberFormWithPrecision11And6Decimals) {
    const gui::TFormatSettings english = gui::FormatSettingsFor("en_GB");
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
        EXPECT_EQ(gui::FloatToStrF(c.value, gui::ffNumber, 11, 6, english), c.expected) << c.value;
    }
}

TEST(FloatToStrF, NumberFormRoundsHalfAwayFromZeroAtTheDecimals) {
    const gui::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    EXPECT_EQ(gui::FloatToStrF(2.675, gui::ffNumber, 15, 2, english), "2.68");
    EXPECT_EQ(gui::FloatToStrF(-0.125, gui::ffNumber, 15, 2, english), "-0.13");
    EXPECT_EQ(gui::FloatToStrF(1234.5, gui::ffNumber, 15, 0, english), "1,235");
    EXPECT_EQ(gui::FloatToStrF(999.5, gui::ffNumber, 15, 0, english), "1,000");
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
            gui::FloatToStrF(1234567.5, gui::ffNumber, 11, 6, gui::FormatSettingsFor(c.locale)),
            c.expected)
            << c.locale;
    }
    EXPECT_EQ(gui::FloatToStrF(0.252778, gui::ffNumber, 11, 6, gui::FormatSettingsFor("de_DE")),
              "0,252778");
}

TEST(FormatSettings, NamedLocales) {
    const gui::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    EXPECT_EQ(english.LongMonthNames[0], "January");
    EXPECT_EQ(english.ShortMonthNames[11], "Dec");
    EXPECT_EQ(english.LongDayNames[0], "Sunday");
    EXPECT_EQ(english.ShortDayNames[6], "Sat");
    EXPECT_EQ(english.DecimalSeparator, ".");
    EXPECT_EQ(english.ThousandSeparator, ",");

    const gui::TFormatSettings german = gui::FormatSettingsFor("de_DE.UTF-8");
    EXPECT_EQ(german.LongMonthNames[2], "März");
    EXPECT_EQ(german.LongDayNames[1], "Montag");
    EXPECT_EQ(german.DecimalSeparator, ",");
    EXPECT_EQ(german.ThousandSeparator, ".");

    const gui::TFormatSettings unknown = gui::FormatSettingsFor("xx_YY");
    EXPECT_EQ(unknown.LongMonthNames[9], "October");
    EXPECT_EQ(unknown.DecimalSeparator, ".");
}

// Clears the locale variables for each test and restores them afterwards.
class RegionalEnvironment : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"};

    void SetUp() override {
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const char* name : kVariables) {
            const auto found = saved_.find(name);
            if (found == saved_.end()) {
                unsetenv(name);
            } else {
                setenv(name, found->second.c_str(), 1);
            }
        }
        gui::RefreshFormatSettings();
    }

private:
    std::map<std::string, std::string> saved_;
};

TEST_F(RegionalEnvironment, NamesFollowLcTimeAndSeparatorsLcNumeric) {
    const struct {
        std::map<std::string, std::string> variables;
        const char* october;
        const char* decimalSeparator;
        const char* thousandSeparator;
    } cases[] = {
        {{}, "October", ".", ","},
        {{{"LANG", "de_DE.UTF-8"}}, "Oktober", ",", "."},
        {{{"LANG", "en_US"}, {"LC_TIME", "de_DE"}, {"LC_NUMERIC", "fr_FR"}},
         "Oktober",
         ",",
         kNarrowNoBreakSpace},
        {{{"LC_ALL", "de_DE"}, {"LC_TIME", "fr_FR"}, {"LC_NUMERIC", "en_GB"}}, "Oktober", ",", "."},
        {{{"LC_ALL", ""}, {"LANG", "de_DE"}, {"LC_TIME", "fr_FR"}}, "octobre", ",", "."},
        {{{"LANG", "C"}, {"LC_NUMERIC", "de_DE"}}, "October", ",", "."},
        {{{"LC_TIME", "de_DE"}}, "Oktober", ".", ","},
        {{{"LANG", "xx_YY"}}, "October", ".", ","},
    };
    for (const auto& c : cases) {
        for (const char* name : kVariables) unsetenv(name);
        std::string described;
        for (const auto& [name, value] : c.variables) {
            setenv(name.c_str(), value.c_str(), 1);
            described += name + "=" + value + " ";
        }
        const gui::TFormatSettings settings = gui::FormatSettingsFromEnvironment();
        EXPECT_EQ(settings.LongMonthNames[9], c.october) << described;
        EXPECT_EQ(settings.DecimalSeparator, c.decimalSeparator) << described;
        EXPECT_EQ(settings.ThousandSeparator, c.thousandSeparator) << described;
    }
}

TEST_F(RegionalEnvironment, RefreshReadsTheEnvironmentIntoTheGlobalSettings) {
    setenv("LANG", "de_DE.UTF-8", 1);
    gui::RefreshFormatSettings();
    const TDateTime monday = gui::EncodeDate(2023, 10, 2);
    EXPECT_EQ(gui::FormatDateTime("dd mmmm yyyy", monday), "02 Oktober 2023");
    EXPECT_EQ(gui::FloatToStrF(1234.5, gui::ffNumber, 11, 6), "1.234,500000");

    setenv("LANG", "fr_FR.UTF-8", 1);
    gui::RefreshFormatSettings();
    EXPECT_EQ(gui::FormatDateTime("dd mmmm yyyy", monday), "02 octobre 2023");
}

}  // namespace
