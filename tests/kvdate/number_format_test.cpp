// The year fraction's six decimals: the calculator window's number format (precision 11, six
// decimals, half away from zero on the shortest decimal of the value), with '.' and without
// grouping. Each case is rounded by hand from the value's shortest decimal; several differ
// from printf's "%.6f", which rounds the binary value instead.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kvdate/result_format.h"

namespace {

struct NumberCase {
    double value;
    const char* text;
};

// clang-format off
const NumberCase kCases[] = {
    {91 / 360.0,      "0.252778"},
    {91 / 365.0,      "0.249315"},
    {10958 / 365.0,   "30.021918"},
    {0.0,             "0.000000"},
    {-0.0,            "0.000000"},
    {-1e-7,           "0.000000"},
    {-9 / 365.0,      "-0.024658"},
    {0.0000005,       "0.000001"},   // printf: 0.000000 (the double lies just below)
    {0.0000015,       "0.000002"},
    {0.00000025,      "0.000000"},
    {0.1234565,       "0.123457"},   // printf: 0.123456
    {2.0000005,       "2.000001"},
    {-0.0000005,      "-0.000001"},
    {1234.5,          "1234.500000"},  // no thousands separator
    {1234567.25,      "1234567.250000"},
    {99999.9999995,   "100000.000000"},
    // Eleven significant digits cut before the sixth decimal.
    {123456.1234564,  "123456.123460"},
};
// clang-format on

TEST(NumberFormatTest, SixDecimalsAsTheWindowRoundsThem) {
    for (const NumberCase& c : kCases) {
        EXPECT_EQ(kvdate::sixDecimals(c.value), c.text) << c.value;
    }
}

TEST(NumberFormatTest, ShortestRoundTripTexts) {
    EXPECT_EQ(kvdate::shortestRoundTrip(91 / 360.0), "0.25277777777777777");
    EXPECT_EQ(kvdate::shortestRoundTrip(0.5), "0.5");
    EXPECT_EQ(kvdate::shortestRoundTrip(1.0), "1");
    EXPECT_EQ(kvdate::shortestRoundTrip(-9 / 360.0), "-0.025");
    EXPECT_EQ(kvdate::shortestRoundTrip(1 / 365.0), "0.0027397260273972603");
}

}  // namespace
