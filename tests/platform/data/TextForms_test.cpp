/*
 * Checks the text made from floats, doubles, bools and integers. Floating-point values must come
 * out with the fewest digits that read back as the same value, and the tables cover the points
 * where the form changes to an exponent.
 */
#include "platform/data/TextForms.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace platform {
namespace {

TEST(TextForms, FloatsPrintShortestRoundTripForm) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // One third needs eight digits to be told from its neighbouring floats, hence 0.33333334.
    // Plain digits go down to 0.0001. Below that comes an exponent with a sign and at least two
    // digits, as in 1E-05. Negative zero keeps its sign.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.f, "1"},
        {0.f, "0"},
        {-0.f, "-0"},
        {100.f, "100"},
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {-12.5f, "-12.5"},
        {1.f / 3.f, "0.33333334"},
        {123456.7f, "123456.7"},
        {16777216.f, "16777216"},
        {0.0001f, "0.0001"},
        {1e-05f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {1e+20f, "1E+20"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.text);
    }
}

TEST(TextForms, DoublesPrintShortestRoundTripForm) {
    // Large doubles change form at 1e15: 1e14 is still written out in full, and so is
    // 123456789012345.6.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {-0.0, "-0"},
        {1.0 / 3.0, "0.3333333333333333"},
        {12345.678, "12345.678"},
        {1e14, "100000000000000"},
        {123456789012345.6, "123456789012345.6"},
        {1e15, "1E+15"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDouble(c.value), c.text);
    }
}

TEST(TextForms, BoolsAndInts) {
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-42), "-42");
    // The smallest 64-bit integer has no positive counterpart, so code that negates first and then
    // prints would overflow here.
    EXPECT_EQ(FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
} // namespace platform
