// Joint business-centre calendars from any code list. A list is either refused with one of the
// two messages, naming the code, or every element is a known code (in any case) and the
// calendar of 2023 is the union of the single centres' calendars.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/date_properties.h"

namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// The index of the code among the library's centres, or -1.
int indexOf(std::string_view code) {
    const auto centres = kelvarn::businessCentres();
    for (std::size_t i = 0; i < centres.size(); ++i)
        if (upper(code) == centres[i].code) return static_cast<int>(i);
    return -1;
}

const std::vector<kelvarn::HolidayCalendar>& singleCentres() {
    static const std::vector<kelvarn::HolidayCalendar> calendars = [] {
        std::vector<kelvarn::HolidayCalendar> c;
        for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres())
            c.push_back(kelvarn::businessCentreCalendar(centre.code, 2023, 2023));
        return c;
    }();
    return calendars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view codes(reinterpret_cast<const char*>(data), size);
    std::vector<bool> listed(kelvarn::businessCentres().size());
    bool valid = true;
    for (std::size_t start = 0;;) {
        const std::size_t plus = codes.find('+', start);
        const int index = indexOf(codes.substr(start, plus - start));
        if (index < 0)
            valid = false;
        else
            listed[static_cast<std::size_t>(index)] = true;
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    kelvarn::HolidayCalendar calendar;
    try {
        calendar = kelvarn::businessCentreCalendar(codes, 2023, 2023);
    } catch (const kelvarn::KVException& e) {
        const std::string_view message = e.message();
        props::require(!valid, "a list of known codes is refused");
        props::require(message.starts_with("Unknown business centre code") ||
                           message.starts_with("Empty business centre code in the list"),
                       "the refusal says what is wrong");
        for (const char c : message) props::require(c >= ' ' && c <= '~', "printable message");
        return 0;
    }
    props::require(valid, "a list with an unknown or empty code is taken");
    for (civil::Ymd d{2023, 1, 1}; d.year == 2023; d = civil::nextDay(d)) {
        const auto day = kelvarn::KVDate::fromYearMonthDay(d.year, d.month, d.day);
        bool inAny = false;
        for (std::size_t i = 0; i < listed.size(); ++i)
            inAny = inAny || (listed[i] && singleCentres()[i].isHoliday(day));
        props::require(calendar.isHoliday(day) == inAny, "the joint calendar is the union");
    }
    return 0;
}
