#include "forms/HolidayChoice.h"

#include <algorithm>
#include <filesystem>

#include "kelvarn/business_centres.h"
#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kv_exception.h"

std::string HolidayChoice::centreList() const {
    std::string list;
    for (const std::string& code : centres) list += (list.empty() ? "" : "+") + code;
    return list;
}

std::string HolidayChoice::name() const {
    std::string text = centreList();
    if (!file.empty()) {
        text += (text.empty() ? "" : "+") + std::filesystem::path(file).filename().string();
    }
    return text;
}

kelvarn::HolidayCalendar HolidayChoice::calendar() const {
    kelvarn::HolidayCalendar holidays;
    if (!centres.empty()) holidays = kelvarn::businessCentreCalendar(centreList());
    if (!file.empty()) kelvarn::addHolidaysFromFile(holidays, file);
    return holidays;
}

HolidayChoice holidayChoiceOf(const std::string& centreList, const std::string& file) {
    HolidayChoice choice{.centres = {}, .file = file};
    if (centreList.empty()) return choice;
    std::vector<std::string_view> named;
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentresOf(centreList))
        named.push_back(centre.code);
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres()) {
        if (std::find(named.begin(), named.end(), centre.code) != named.end())
            choice.centres.emplace_back(centre.code);
    }
    return choice;
}
