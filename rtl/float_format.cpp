#include "rtl/float_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace rtl {

namespace {

// A finite value as a sign, its significant digits without leading or trailing zeros (none
// for zero) and the decimal exponent of the first digit: d0.d1d2... x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // The digit at a decimal place: 0 units, 1 tens, -1 tenths.
    char digitAt(int place) const {
        const int index = exponent - place;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

void trimTrailingZeros(Decimal& decimal) {
    while (!decimal.digits.empty() && decimal.digits.back() == '0') decimal.digits.pop_back();
    if (decimal.isZero()) decimal.exponent = 0;
}

// The shortest decimal that reads back as value, from the locale-independent std::to_chars.
Decimal shortestDecimal(double value) {
    std::array<char, 32> buffer;
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific)
                          .ptr;
    const std::string_view text(buffer.data(), end - buffer.data());  // "-1.2345e+20"
    const std::size_t e = text.find('e');

    Decimal decimal;
    decimal.negative = text.front() == '-';
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') decimal.digits += c;
    }
    const std::size_t exponentStart = text[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), decimal.exponent);
    trimTrailingZeros(decimal);
    return decimal;
}

// Keeps `keep` significant digits (none when keep <= 0), rounding half away from zero.
Decimal rounded(Decimal decimal, int keep) {
    if (static_cast<int>(decimal.digits.size()) <= keep) return decimal;
    const bool up = keep >= 0 && decimal.digits[keep] >= '5';
    decimal.digits.resize(std::max(keep, 0));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && decimal.digits[i] == '9') decimal.digits[i--] = '0';
        if (i >= 0) {
            ++decimal.digits[i];
        } else {
            decimal.digits.insert(0, 1, '1');
            ++decimal.exponent;
        }
    }
    trimTrailingZeros(decimal);
    return decimal;
}

std::string fixed(const Decimal& decimal, int decimals, const std::string& thousandSeparator,
                  const std::string& decimalSeparator) {
    std::string text = decimal.negative && !decimal.isZero() ? "-" : "";
    for (int place = std::max(decimal.exponent, 0); place >= 0; --place) {
        text += decimal.digitAt(place);
        if (place > 0 && place % 3 == 0) text += thousandSeparator;
    }
    if (decimals > 0) text += decimalSeparator;
    for (int place = -1; place >= -decimals; --place) text += decimal.digitAt(place);
    return text;
}

std::string general(const Decimal& value, int precision, int exponentDigits,
                    const TFormatSettings& settings) {
    const Decimal decimal = rounded(value, precision);
    if (decimal.exponent >= -4 && decimal.exponent < precision) {
        const int decimals = static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent;
        return fixed(decimal, std::max(decimals, 0), "", settings.DecimalSeparator);
    }
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.front();
    if (decimal.digits.size() > 1) text += settings.DecimalSeparator + decimal.digits.substr(1);
    text += decimal.exponent < 0 ? "E-" : "E";
    const std::string exponent = std::to_string(std::abs(decimal.exponent));
    text.append(std::max(exponentDigits - static_cast<int>(exponent.size()), 0), '0');
    return text + exponent;
}

std::string number(const Decimal& value, int precision, int decimals,
                   const TFormatSettings& settings) {
    if (rounded(value, precision).exponent >= precision)
        return general(value, precision, 0, settings);
    const Decimal decimal = rounded(value, std::min(precision, value.exponent + 1 + decimals));
    return fixed(decimal, decimals, settings.ThousandSeparator, settings.DecimalSeparator);
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const Decimal decimal = shortestDecimal(value);
    precision = std::clamp(precision, 1, 18);
    if (format == ffGeneral) return general(decimal, precision, std::clamp(digits, 0, 4), settings);
    return number(decimal, precision, std::clamp(digits, 0, 18), settings);
}

}  // namespace rtl
