#pragma once

#include <string>

#include "rtl/format_settings.h"

namespace gui {

// Settings of a named locale such as "de_DE" or "fr_FR.UTF-8", from the locale data the widget
// toolkit carries (so the locale need not be generated on the system); an unknown name gives
// those of the C locale (English names, "." and ",").
rtl::TFormatSettings FormatSettingsFor(const std::string& localeName);

// Settings from the environment as on any Linux desktop: month and day names follow LC_ALL,
// else LC_TIME, else LANG; the separators follow LC_ALL, else LC_NUMERIC, else LANG. Unset and
// empty variables count alike; with none set, the C locale applies.
rtl::TFormatSettings FormatSettingsFromEnvironment();

// Reads the environment into rtl::FormatSettings again; the application does so when it
// initialises.
void RefreshFormatSettings();

}  // namespace gui
