#include "kelvarn/import/holiday_choice.h"

#include <algorithm>
#include <filesystem>

#include "kelvarn/ascii_text.h"
#include "kelvarn/business_centres.h"
#include "kelvarn/centre_horizon.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn {

namespace {

constexpr const char* kCentresKey = "Centres";

// "File", "File2", "File3" ...
std::string fileKey(std::size_t index) {
    return index == 0 ? "File" : "File" + std::to_string(index + 1);
}

// Appends the part to the list, after a '+' unless it is the first.
void appendPart(std::string& list, const std::string& part) {
    if (!list.empty()) list += '+';
    list += part;
}

}  // namespace

std::string HolidayChoice::centreList() const {
    std::string list;
    for (const std::string& code : centres) appendPart(list, code);
    return list;
}

std::string HolidayChoice::name() const {
    std::string text = centreList();
    for (const std::string& file : files)
        appendPart(text, std::filesystem::path(file).filename().string());
    return text;
}

HolidayCalendar HolidayChoice::calendar() const {
    return calendarWith(fileDays());
}

HolidayFileDays HolidayChoice::fileDays() const {
    HolidayFileDays days;
    for (const std::string& file : files) days.append(readHolidayFile(file));
    return days;
}

HolidayCalendar HolidayChoice::calendarWith(const HolidayFileDays& days) const {
    HolidayCalendar holidays;
    if (!centres.empty()) holidays = businessCentreCalendar(centreList());
    days.applyTo(holidays);
    return holidays;
}

// The centres are found among the library's by their codes, so that the answer costs no
// allocation.
std::int32_t HolidayChoice::horizon() const {
    std::int32_t earliest = kLastCentreYear;
    for (const BusinessCentre& centre : businessCentres())
        if (std::find(centres.begin(), centres.end(), centre.code) != centres.end())
            earliest = std::min(earliest, centre.horizon);
    return earliest;
}

std::optional<std::string> HolidayChoice::horizonWarning(std::span<const KVDate> used) const {
    const std::int32_t last = horizon();
    if (std::none_of(used.begin(), used.end(), [&](const KVDate& d) { return d.year > last; }))
        return std::nullopt;
    return kelvarn::horizonWarning(businessCentresOf(centreList()), used);
}

HolidayChoice holidayChoiceOf(std::string_view centreList, std::vector<std::string> files) {
    HolidayChoice choice{.centres = {}, .files = std::move(files)};
    if (centreList.empty() || equalIgnoringCase(centreList, "none")) return choice;
    std::vector<std::string_view> named;
    for (const BusinessCentre& centre : businessCentresOf(centreList)) named.push_back(centre.code);
    for (const BusinessCentre& centre : businessCentres()) {
        if (std::find(named.begin(), named.end(), centre.code) != named.end())
            choice.centres.emplace_back(centre.code);
    }
    return choice;
}

std::vector<std::pair<std::string, std::string>> holidaySettingsOf(const HolidayChoice& choice) {
    std::vector<std::pair<std::string, std::string>> values = {{kCentresKey, choice.centreList()}};
    for (std::size_t i = 0; i < choice.files.size(); ++i)
        values.emplace_back(fileKey(i), choice.files[i]);
    values.emplace_back(fileKey(choice.files.size()), "");
    return values;
}

HolidayChoice holidayChoiceFromSettings(
    const std::function<std::string(const std::string& key)>& read) {
    std::vector<std::string> files;
    for (std::string file = read(fileKey(0)); !file.empty(); file = read(fileKey(files.size())))
        files.push_back(std::move(file));
    try {
        return holidayChoiceOf(read(kCentresKey), std::move(files));
    } catch (const KVException&) {
        return {};
    }
}

}  // namespace kelvarn
