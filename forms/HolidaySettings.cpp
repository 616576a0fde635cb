#include "forms/HolidaySettings.h"

#include "gui/ini_files.h"
#include "kelvarn/kv_exception.h"

namespace {

constexpr const char* kSection = "Holidays";
constexpr const char* kCentresKey = "Centres";
constexpr const char* kFileKey = "File";

}  // namespace

HolidayChoice readHolidayChoice(const gui::TIniFile& settings) {
    try {
        return holidayChoiceOf(settings.ReadString(kSection, kCentresKey, ""),
                               settings.ReadString(kSection, kFileKey, ""));
    } catch (const kelvarn::KVException&) {
        return {};
    }
}

void writeHolidayChoice(gui::TIniFile& settings, const HolidayChoice& choice) {
    settings.WriteString(kSection, kCentresKey, choice.centreList());
    settings.WriteString(kSection, kFileKey, choice.file);
    settings.UpdateFile();
}
