#include "kvdate/names.h"

#include "kelvarn/kv_exception.h"

namespace kvdate {

namespace {

// What `make` gives; a refusal of the library becomes InputError with its text.
template <class Make>
auto refusedAsInputError(Make make) {
    try {
        return make();
    } catch (const kelvarn::KVException& e) {
        throw InputError(e.message());
    }
}

}  // namespace

kelvarn::HolidayChoice holidayChoiceFromNames(std::string_view centres,
                                              const std::vector<std::string>& files) {
    return refusedAsInputError([&] { return kelvarn::holidayChoiceOf(centres, files); });
}

kelvarn::HolidayCalendar calendarOf(const kelvarn::HolidayChoice& choice) {
    return refusedAsInputError([&] { return choice.calendar(); });
}

kelvarn::HolidayFileDays fileDaysOf(const kelvarn::HolidayChoice& choice) {
    return refusedAsInputError([&] { return choice.fileDays(); });
}

}  // namespace kvdate
