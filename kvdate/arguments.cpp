#include "kvdate/arguments.h"

#include "kelvarn/business_centres.h"

namespace kvdate {

kelvarn::HolidayChoice readChoice(const char* centresArgument, const std::string& centres,
                                  const std::vector<std::string>& files) {
    return readArgument(centresArgument, centres, [&](const std::string& text) {
        return holidayChoiceFromNames(text, files);
    });
}

kelvarn::HolidayCalendar readCalendar(const char* centresArgument, const std::string& centres,
                                      const std::vector<std::string>& files) {
    const kelvarn::HolidayChoice choice = readChoice(centresArgument, centres, files);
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

void DayCountOptions::addTo(CLI::App& command) {
    command.add_option("--basis", basis, namesOr<kelvarn::Basis>())
        ->type_name("NAME")
        ->capture_default_str();
    command
        .add_option("--frequency", frequency,
                    "coupons a year, for ACT/ACT ICMA, ACT/365L and ACT/ACT PERIOD: " +
                        namesOr<kelvarn::Frequency>())
        ->type_name("N")
        ->capture_default_str();
    command.add_option("--calendar", calendar, centresHelp())->type_name("CENTRES");
    addHolidaysOption(command, holidayFiles);
}

kelvarn::Basis DayCountOptions::readBasis() const {
    return readArgument("--basis", basis, nameReader<kelvarn::Basis>("basis"));
}

kelvarn::Frequency DayCountOptions::readFrequency() const {
    return readArgument("--frequency", frequency, nameReader<kelvarn::Frequency>("frequency"));
}

kelvarn::HolidayChoice DayCountOptions::readChoice() const {
    return kvdate::readChoice("--calendar", calendar, holidayFiles);
}

kelvarn::HolidayCalendar DayCountOptions::readHolidays() const {
    return readCalendar("--calendar", calendar, holidayFiles);
}

}  // namespace kvdate
