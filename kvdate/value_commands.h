#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "kvdate/arguments.h"

// kvdate's commands for value dates and day counts: `days`, `spot` and `value`. Each adds itself
// to the program's parser and, once the arguments are parsed, gives the whole output or throws
// InputError (naming the argument) or CalculationError, before anything is written.
namespace kvdate {

struct DaysCommand {
    std::string start;
    std::string end;
    DayCountOptions counting;

    void addTo(CLI::App& app);
    std::string run(std::ostream& err) const;
};

struct SpotCommand {
    std::string market;
    std::string trade;

    void addTo(CLI::App& app);
    std::string run(std::ostream& err) const;
};

struct ValueCommand {
    std::string market;
    std::string tenor;
    std::string trade;
    std::string basis;
    bool noEndOfMonth = false;
    bool json = false;

    void addTo(CLI::App& app);
    std::string run(std::ostream& err) const;
};

// The currencies of the library, one a line, for the program's help: code, name, centre, spot
// lag and deposit basis.
std::string currenciesHelp();

}  // namespace kvdate
