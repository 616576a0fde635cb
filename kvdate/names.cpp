#include "kvdate/names.h"

#include "kelvarn/kv_exception.h"

namespace kvdate {

kelvarn::HolidayChoice holidayChoiceFromNames(std::string_view centres,
                                              const std::vector<std::string>& files) {
    try {
        return kelvarn::holidayChoiceOf(centres, files);
    } catch (const kelvarn::KVException& e) {
        throw InputError(e.message());
    }
}

kelvarn::HolidayCalendar calendarOf(const kelvarn::HolidayChoice& choice) {
    try {
        return choice.calendar();
    } catch (const kelvarn::KVException& e) {
        throw InputError(e.message());
    }
}

}  // namespace kvdate
