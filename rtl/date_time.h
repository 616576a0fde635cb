#pragma once

#include <optional>
#include <string>

#include "rtl/format_settings.h"

namespace rtl {

// A date value: days since Saturday 30 December 1899 (day 0); the integral part, truncated
// toward zero, is the date and any fraction a time of day, which this layer never uses.
// The dates it can hold are those of the years 1 to 9999.
using TDateTime = double;

// Today's local date from the system clock, or the date set by SetTodayForTesting.
TDateTime Date();

// Replaces the system clock's date for Date() until it is called with std::nullopt.
void SetTodayForTesting(std::optional<TDateTime> today);

// Throws EConvertError "Invalid argument to date encode" unless year, month and day make a
// date of the years 1 to 9999.
TDateTime EncodeDate(int year, int month, int day);

// Throws EConvertError "Invalid argument to date decode" for a value outside the years 1 to
// 9999, an infinity or NaN.
void DecodeDate(TDateTime value, int& year, int& month, int& day);

// Formats the date of value with a picture, whose letters are read case-insensitively:
//   d, dd      day without and with a leading zero   ddd, dddd  short and long day name
//   m, mm      month without and with a leading zero mmm, mmmm  short and long month name
//   yy         year as two digits                    yyyy       year as four digits
// A run of d or m longer than four is read as dddd or mmmm followed by the rest; y and yy
// give two digits, three or more y give four. Text in single or double quotes, and every
// other character, is copied as it is. Throws like DecodeDate.
std::string FormatDateTime(const std::string& picture, TDateTime value,
                           const TFormatSettings& settings = FormatSettings);

}  // namespace rtl
