#include "kvdate/calendar_source.h"

#include "kelvarn/business_centres.h"
#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kv_exception.h"
#include "kvdate/input_error.h"
#include "kvdate/text.h"

namespace kvdate {

kelvarn::HolidayCalendar centreCalendar(std::string_view centres) {
    if (centres.empty() || equalIgnoringCase(centres, "none")) return {};
    try {
        return kelvarn::businessCentreCalendar(centres);
    } catch (const kelvarn::KVException& e) {
        throw InputError(e.message());
    }
}

void addHolidayFiles(kelvarn::HolidayCalendar& calendar, const std::vector<std::string>& files) {
    try {
        for (const std::string& file : files) kelvarn::addHolidaysFromFile(calendar, file);
    } catch (const kelvarn::KVException& e) {
        throw InputError(e.message());
    }
}

kelvarn::HolidayCalendar loadCalendar(std::string_view centres,
                                      const std::vector<std::string>& files) {
    kelvarn::HolidayCalendar calendar = centreCalendar(centres);
    addHolidayFiles(calendar, files);
    return calendar;
}

}  // namespace kvdate
