#pragma once

#include <optional>
#include <string>

#include "kelvarn/import/holiday_choice.h"

// The program's command line: `kvdatecalc [--calendar CENTRES] [--holidays FILE]...` chooses the
// holidays for this run (not remembered); --help and --version answer in the terminal.

// The text to print for --help or --version, read before the toolkit starts, so that they work
// where no display is open; none for any other command line.
std::optional<std::string> helpOrVersion(int argc, const char* const* argv);

// The holidays asked for, once the toolkit has taken its own options out of argv; none when
// the command line names none. Throws CommandLineError for an option it does not know or a bad
// centre code.
std::optional<kelvarn::HolidayChoice> holidaysOfCommandLine(int argc, const char* const* argv);

struct CommandLineError {
    std::string message;
};
