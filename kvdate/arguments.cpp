#include "kvdate/arguments.h"

#include "kelvarn/business_centres.h"

namespace kvdate {

kelvarn::HolidayCalendar readCalendar(const char* centresArgument, const std::string& centres,
                                      const std::vector<std::string>& files) {
    const kelvarn::HolidayChoice choice =
        readArgument(centresArgument, centres,
                     [&](const std::string& text) { return holidayChoiceFromNames(text, files); });
    return readArgument("--holidays", centres,
                        [&](const std::string&) { return calendarOf(choice); });
}

std::string centresHelp() {
    std::string text = "business centres joined by +, or none:";
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres()) {
        text += std::string(text.back() == ':' ? " " : ", ") + std::string(centre.code) + ' ' +
                std::string(centre.name);
    }
    return text;
}

void addHolidaysOption(CLI::App& command, std::vector<std::string>& files) {
    command.add_option("--holidays", files, "a file of holidays; may be given more than once")
        ->type_name("FILE")
        ->allow_extra_args(false);
}

}  // namespace kvdate
