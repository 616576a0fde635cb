#pragma once

#include <string>

#include "rtl/format_settings.h"

namespace rtl {

enum TFloatFormat {
    // The shortest form with at most `precision` significant digits and no thousands
    // separators: "91", "0.3", "12345.5". Scientific when the decimal exponent is below -4 or
    // at least `precision` ("1E20", "1.5E-5"), with at least `digits` (0 to 4) exponent digits.
    ffGeneral,
    // Rounded to `precision` significant digits, or to `digits` decimals where that cuts
    // earlier, and shown with exactly `digits` decimals and thousands separators:
    // "1,234.500000". In the general form when the integer part has more than `precision`
    // digits.
    ffNumber,
};

// Precision is taken within 1 to 18 and digits within 0 to 18. Digits are always ASCII and
// the sign is '-'; it shows only when a digit other than 0 does, so -0.0 and -1e-7 with six
// decimals give "0" and "0.000000". Rounding is half away from zero on the shortest decimal
// that reads back as the value (2.675 to two decimals is 2.68). NaN and the infinities give
// "NAN", "INF" and "-INF".
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings = FormatSettings);

}  // namespace rtl
