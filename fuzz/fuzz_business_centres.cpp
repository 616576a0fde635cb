// Joint business-centre calendars from any code list. A list is either refused with one of the
// two messages, naming the code, or every element is a known code (in any case) and the
// calendar of 2023 is the union of the single centres' calendars.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/date_properties.h"

namespace {

constexpr std::array<std::string_view, 5> kCodes = {"EUTA", "GBLO", "USNY", "JPTO", "CHZU"};

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// The index of the code in kCodes, or -1.
int indexOf(std::string_view code) {
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (upper(code) == kCodes[i]) return static_cast<int>(i);
    return -1;
}

const std::array<kelvarn::HolidayCalendar, 5>& singleCentres() {
    static const std::array<kelvarn::HolidayCalendar, 5> calendars = [] {
        std::array<kelvarn::HolidayCalendar, 5> c;
        for (std::size_t i = 0; i < kCodes.size(); ++i)
            c[i] = kelvarn::businessCentreCalendar(kCodes[i], 2023, 2023);
        return c;
    }();
    return calendars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view codes(reinterpret_cast<const char*>(data), size);
    std::array<bool, 5> listed{};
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
        kelvarn::KVDate day(1, 1, 2000);
        day.serial = static_cast<std::int32_t>(civil::serialOf(d));
        bool inAny = false;
        for (std::size_t i = 0; i < kCodes.size(); ++i)
            inAny = inAny || (listed[i] && singleCentres()[i].isHoliday(day));
        props::require(calendar.isHoliday(day) == inAny, "the joint calendar is the union");
    }
    return 0;
}
