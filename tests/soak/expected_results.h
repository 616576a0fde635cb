#pragma once

// What the calculator's three result boxes must show, worked out with the library directly
// and formatted as the window formats them under English (United Kingdom) settings.

#include <cstdint>
#include <optional>

#include "tests/forms/date_form_driver.h"
#include "tests/kelvarn/civil_calendar.h"

struct Codes {
    std::uint8_t convention;
    std::uint8_t dayCount;
    std::uint8_t tenor;
};

// Empty when the end date lies past 31 December 9999, the last date the window can show.
std::optional<Results> expectedResults(civil::Ymd start, const Codes& codes);
