#pragma once

#include <cstdint>

namespace kelvarn::centres {

// The serial day number of Easter Sunday of the Gregorian calendar, from the computus in the
// anonymous Gregorian algorithm (Meeus/Jones/Butcher), valid for every Gregorian year.
std::int32_t easterSunday(std::int32_t year);

}  // namespace kelvarn::centres
