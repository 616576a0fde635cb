// The regional settings read from the toolkit's locale data and from the environment, and the
// global settings that formatting uses by default.

#include "gui/locale_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "rtl/sysutils.h"

namespace {

using rtl::TDateTime;

constexpr const char* kNarrowNoBreakSpace = "\u202F";  // the French thousands separator

// The run-time library's own defaults and the toolkit's C locale are two sources of the same
// settings; the program relies on them agreeing before the desktop's locale is read.
TEST(FormatSettings, DefaultsAreTheCLocale) {
    const rtl::TFormatSettings c = gui::FormatSettingsFor("C");
    const rtl::TFormatSettings defaults = rtl::DefaultFormatSettings();
    EXPECT_EQ(defaults.LongMonthNames, c.LongMonthNames);
    EXPECT_EQ(defaults.ShortMonthNames, c.ShortMonthNames);
    EXPECT_EQ(defaults.LongDayNames, c.LongDayNames);
    EXPECT_EQ(defaults.ShortDayNames, c.ShortDayNames);
    EXPECT_EQ(defaults.DecimalSeparator, c.DecimalSeparator);
    EXPECT_EQ(defaults.ThousandSeparator, c.ThousandSeparator);
}

TEST(FormatSettings, NamedLocales) {
    const rtl::TFormatSettings english = gui::FormatSettingsFor("en_GB");
    EXPECT_EQ(english.LongMonthNames[0], "January");
    EXPECT_EQ(english.ShortMonthNames[11], "Dec");
    EXPECT_EQ(english.LongDayNames[0], "Sunday");
    EXPECT_EQ(english.ShortDayNames[6], "Sat");
    EXPECT_EQ(english.DecimalSeparator, ".");
    EXPECT_EQ(english.ThousandSeparator, ",");

    const rtl::TFormatSettings german = gui::FormatSettingsFor("de_DE.UTF-8");
    EXPECT_EQ(german.LongMonthNames[2], "März");
    EXPECT_EQ(german.LongDayNames[1], "Montag");
    EXPECT_EQ(german.DecimalSeparator, ",");
    EXPECT_EQ(german.ThousandSeparator, ".");

    const rtl::TFormatSettings unknown = gui::FormatSettingsFor("xx_YY");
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
        const rtl::TFormatSettings settings = gui::FormatSettingsFromEnvironment();
        EXPECT_EQ(settings.LongMonthNames[9], c.october) << described;
        EXPECT_EQ(settings.DecimalSeparator, c.decimalSeparator) << described;
        EXPECT_EQ(settings.ThousandSeparator, c.thousandSeparator) << described;
    }
}

TEST_F(RegionalEnvironment, RefreshReadsTheEnvironmentIntoTheGlobalSettings) {
    setenv("LANG", "de_DE.UTF-8", 1);
    gui::RefreshFormatSettings();
    const TDateTime monday = rtl::EncodeDate(2023, 10, 2);
    EXPECT_EQ(rtl::FormatDateTime("dd mmmm yyyy", monday), "02 Oktober 2023");
    EXPECT_EQ(rtl::FloatToStrF(1234.5, rtl::ffNumber, 11, 6), "1.234,500000");

    setenv("LANG", "fr_FR.UTF-8", 1);
    gui::RefreshFormatSettings();
    EXPECT_EQ(rtl::FormatDateTime("dd mmmm yyyy", monday), "02 octobre 2023");
}

}  // namespace
