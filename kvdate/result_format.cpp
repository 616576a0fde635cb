#include "kvdate/result_format.h"

#include <array>
#include <charconv>

#include "kvdate/iso_date.h"
#include "rtl/float_format.h"

namespace kvdate {

namespace {

// The window's number format (rtl::FloatToStrF, precision 11, six decimals) under the C
// locale's separators, without grouping: scripts read these numbers back.
const rtl::TFormatSettings& plainNumbers() {
    static const rtl::TFormatSettings settings = [] {
        rtl::TFormatSettings s = rtl::DefaultFormatSettings();
        s.DecimalSeparator.assign(1, '.');
        s.ThousandSeparator.clear();
        return s;
    }();
    return settings;
}

}  // namespace

std::string sixDecimals(double years) {
    return rtl::FloatToStrF(years, rtl::ffNumber, 11, 6, plainNumbers());
}

std::string shortestRoundTrip(double value) {
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string tabLine(const kelvarn::DealResult& result) {
    return formatIsoDate(result.end) + '\t' + std::to_string(result.days) + '\t' +
           sixDecimals(result.years);
}

std::string jsonObject(const kelvarn::KVDate& start, const kelvarn::DealResult& result) {
    return "{\"start\":\"" + formatIsoDate(start) + "\",\"end\":\"" + formatIsoDate(result.end) +
           "\",\"days\":" + std::to_string(result.days) +
           ",\"years\":" + shortestRoundTrip(result.years) + "}";
}

}  // namespace kvdate
