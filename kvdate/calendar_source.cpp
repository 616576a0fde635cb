#include "kvdate/calendar_source.h"

#include "kvdate/input_error.h"
#include "kvdate/text.h"

namespace kvdate {

// Only weekends are known so far: every centre code and every holiday file is refused.
kelvarn::HolidayCalendar loadCalendar(std::string_view centres,
                                      const std::vector<std::string>& files) {
    if (!centres.empty() && !equalIgnoringCase(centres, "none")) {
        const std::string_view first = centres.substr(0, centres.find('+'));
        if (first.empty()) throw InputError("empty centre code in '" + std::string(centres) + "'");
        throw InputError("unknown centre '" + std::string(first) + "' (known: none)");
    }
    if (!files.empty()) throw InputError("can't load file '" + files.front() + "'");
    return {};
}

}  // namespace kvdate
