#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "kelvarn/holiday_calendar.h"
#include "kelvarn/import/holiday_choice.h"
#include "kelvarn/term_names.h"
#include "kvdate/input_error.h"
#include "kvdate/names.h"

// What kvdate's commands share in reading their arguments: errors that name the argument, the
// calendar of centres and files, and the lists their help texts show.
namespace kvdate {

// Reads an argument's text with `parse`; an InputError it throws names the argument.
template <class Parse>
auto readArgument(const char* argument, const std::string& text, Parse parse) {
    try {
        return parse(text);
    } catch (const InputError& e) {
        throw InputError(std::string(argument) + ": " + e.what());
    }
}

// Reads a name of the library's values, such as a basis or a convention.
template <class Value>
auto nameReader(const char* what) {
    return [what](std::string_view name) { return termFromName<Value>(name, what); };
}

// "MF, P, F or IMM"
template <class Value>
std::string namesOr() {
    const std::string list = kelvarn::termCodes<Value>(", ");
    const std::size_t last = list.rfind(", ");
    return last == std::string::npos ? list : list.substr(0, last) + " or " + list.substr(last + 2);
}

// The choice of the centres and the files, none of them read yet; an error names the centres'
// argument.
kelvarn::HolidayChoice readChoice(const char* centresArgument, const std::string& centres,
                                  const std::vector<std::string>& files);

// The calendar of the centres and the files; an error names the centres' argument or
// --holidays, whichever was wrong.
kelvarn::HolidayCalendar readCalendar(const char* centresArgument, const std::string& centres,
                                      const std::vector<std::string>& files);

// "business centres joined by +, or none: EUTA TARGET (euro), GBLO London, ..."
std::string centresHelp();

void addHolidaysOption(CLI::App& command, std::vector<std::string>& files);

// The options of a day count: --basis and --frequency, and the calendar of BUS/252 and of the
// convention, --calendar and --holidays.
struct DayCountOptions {
    std::string basis = "ACT/365";
    std::string frequency = "1";
    std::string calendar;
    std::vector<std::string> holidayFiles;

    void addTo(CLI::App& command);
    // Each read as given; an error names its option.
    kelvarn::Basis readBasis() const;
    kelvarn::Frequency readFrequency() const;
    kelvarn::HolidayChoice readChoice() const;
    kelvarn::HolidayCalendar readHolidays() const;
};

}  // namespace kvdate
