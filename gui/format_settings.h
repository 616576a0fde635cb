#pragma once

#include <array>
#include <string>

namespace gui {

// The regional settings used by date and number formatting. All texts are UTF-8.
struct TFormatSettings {
    std::array<std::string, 12> ShortMonthNames;  // [0] is January
    std::array<std::string, 12> LongMonthNames;
    std::array<std::string, 7> ShortDayNames;  // [0] is Sunday
    std::array<std::string, 7> LongDayNames;
    std::string DecimalSeparator;
    std::string ThousandSeparator;
};

// The user's settings, read from the environment at start-up.
extern TFormatSettings FormatSettings;

// Settings of a named locale such as "de_DE" or "fr_FR.UTF-8"; an unknown name gives those of
// the C locale (English names, "." and ",").
TFormatSettings FormatSettingsFor(const std::string& localeName);

// Settings from the environment as on any Linux desktop: month and day names follow LC_ALL,
// else LC_TIME, else LANG; the separators follow LC_ALL, else LC_NUMERIC, else LANG. Unset and
// empty variables count alike; with none set, the C locale applies.
TFormatSettings FormatSettingsFromEnvironment();

// Reads the environment into FormatSettings again.
void RefreshFormatSettings();

}  // namespace gui
