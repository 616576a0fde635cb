#pragma once

#include "forms/HolidayChoice.h"

namespace gui {
class TIniFile;
}

// The choice of holidays remembered in the program's settings, and remembering it. A
// remembered choice that is no longer valid (a code unknown to this version) reads as no
// holidays.
HolidayChoice readHolidayChoice(const gui::TIniFile& settings);
void writeHolidayChoice(gui::TIniFile& settings, const HolidayChoice& choice);
