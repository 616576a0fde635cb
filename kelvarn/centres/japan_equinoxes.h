#pragma once

#include <cstdint>

namespace kelvarn::centres {

// The days of March and September of Japan's Vernal and Autumnal Equinox Days. The law names
// no date: the National Astronomical Observatory of Japan announces each year's equinoxes in
// the February before. Years with an announcement (to 2027) come from a table of the published
// dates; later years from the usual approximation of the equinox's drift over the Gregorian
// calendar, which reproduces every published date from 1980.
std::int32_t vernalEquinoxDay(std::int32_t year);
std::int32_t autumnalEquinoxDay(std::int32_t year);

}  // namespace kelvarn::centres
