#pragma once

#include <array>
#include <string>

namespace rtl {

// The regional settings used by date and number formatting. All texts are UTF-8.
struct TFormatSettings {
    std::array<std::string, 12> ShortMonthNames;  // [0] is January
    std::array<std::string, 12> LongMonthNames;
    std::array<std::string, 7> ShortDayNames;  // [0] is Sunday
    std::array<std::string, 7> LongDayNames;
    std::string DecimalSeparator;
    std::string ThousandSeparator;
};

// The settings of the C locale: English names, "." and ",".
TFormatSettings DefaultFormatSettings();

// The user's settings. They hold the C locale's until the widget layer reads the desktop's
// locale into them at start-up (gui::RefreshFormatSettings).
extern TFormatSettings FormatSettings;

}  // namespace rtl
