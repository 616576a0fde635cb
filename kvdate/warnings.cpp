#include "kvdate/warnings.h"

#include <array>

#include "kvdate/iso_date.h"
#include "kvdate/names.h"

namespace kvdate {

std::vector<std::string> resultWarnings(const kelvarn::HolidayChoice& choice,
                                        const kelvarn::KVDate& start, const kelvarn::KVDate& end) {
    std::vector<std::string> warnings;
    const std::array<kelvarn::KVDate, 2> used = {start, end};
    if (std::optional<std::string> beyond = choice.horizonWarning(used))
        warnings.push_back(std::move(*beyond));
    if (end.serial < start.serial)
        warnings.push_back("the end date " + formatIsoDate(end) + " is before the start " +
                           formatIsoDate(start));
    return warnings;
}

void printWarnings(std::ostream& err, const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) err << "kvdate: " << warning << '\n';
}

std::string joinedWarnings(const std::vector<std::string>& warnings) {
    std::string text;
    for (const std::string& warning : warnings) text += (text.empty() ? "" : "; ") + warning;
    return text;
}

kelvarn::HolidayChoice marketChoice(const kelvarn::Market& market) {
    return holidayChoiceFromNames(market.centres(), {});
}

}  // namespace kvdate
