/*
 * Runs one table of texts through the six number parsers. Parse picks the parser named by the row
 * and widens its result to one common type, so accepted values and rejections can be compared in a
 * single loop. An empty optional stands for rejected text, which keeps it apart from a parsed
 * zero.
 */
#include "platform/data/Numbers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace platform {
namespace {

// The failure trace prints these as numbers, from 0 for Double to 5 for Lenient, so reordering
// them changes what a trace means.
enum class Parser { Double, Float, Int64, Int32, Int16, Lenient };

// long double holds every double, float and int64 value exactly, so one column fits every parser.
std::optional<long double> Parse(Parser parser, std::string_view text) {
    // A generic lambda, because each parser returns an optional of a different number type.
    auto widen = [](auto result) -> std::optional<long double> {
        if (!result) {
            return std::nullopt;
        }
        return static_cast<long double>(*result);
    };
    switch (parser) {
    case Parser::Double:
        return widen(ParseDouble(text));
    case Parser::Float:
        return widen(ParseFloat(text));
    case Parser::Int64:
        return widen(ParseInt64(text));
    case Parser::Int32:
        return widen(ParseInt32(text));
    case Parser::Int16:
        return widen(ParseInt16(text));
    case Parser::Lenient:
        return widen(ParseIntLenient(text));
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new parser is not handled above.
    return std::nullopt;
}

struct Case {
    Parser parser;
    std::string_view text;
    std::optional<long double> expected;
};

constexpr auto kNone = std::nullopt;
constexpr long double kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr long double kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(Numbers, ParsesTheInvariantFormsAndRejectsEverythingElse) {
    // Values such as 0.1 have no exact binary form, so the expected side is rounded to the
    // parser's own type first: 0.1L would differ from the double 0.1. Each integer limit is paired
    // with a number one past it, which must be rejected and not wrapped or clamped. Too large a
    // float or double is rejected too, not turned into infinity. The lenient parser drops commas
    // without checking group sizes, so 12,34 gives 1234, but a comma needs a digit on both sides.
    // Its range is that of a 32-bit integer.
    const Case cases[] = {
        {Parser::Double, "1.5", 1.5L},
        {Parser::Double, " \t-2.25e3\r\n", -2250.0L},
        {Parser::Double, "+0.5", 0.5L},
        {Parser::Double, ".5", 0.5L},
        {Parser::Double, "1E-3", static_cast<long double>(1e-3)},
        {Parser::Double, "0.1", static_cast<long double>(0.1)},
        {Parser::Double, "1,5", kNone},
        {Parser::Double, "", kNone},
        {Parser::Double, "   ", kNone},
        {Parser::Double, "1.5x", kNone},
        {Parser::Double, "1 5", kNone},
        {Parser::Double, "- 1", kNone},
        {Parser::Double, "+-1", kNone},
        {Parser::Double, "nan", kNone},
        {Parser::Double, "inf", kNone},
        {Parser::Double, "0x10", kNone},
        {Parser::Double, "1e400", kNone},
        {Parser::Float, "0.1", static_cast<long double>(0.1f)},
        {Parser::Float, "-3.4e38", static_cast<long double>(-3.4e38f)},
        {Parser::Float, "1e39", kNone},
        {Parser::Int64, " 42 ", 42.0L},
        {Parser::Int64, "+7", 7.0L},
        {Parser::Int64, "9223372036854775807", kInt64Max},
        {Parser::Int64, "-9223372036854775808", kInt64Min},
        {Parser::Int64, "9223372036854775808", kNone},
        {Parser::Int64, "1.0", kNone},
        {Parser::Int64, "1e3", kNone},
        {Parser::Int64, "12a", kNone},
        {Parser::Int64, "1,000", kNone},
        {Parser::Int64, "-", kNone},
        {Parser::Int32, "2147483647", 2147483647.0L},
        {Parser::Int32, "-2147483648", -2147483648.0L},
        {Parser::Int32, "2147483648", kNone},
        {Parser::Int16, "32767", 32767.0L},
        {Parser::Int16, "-32768", -32768.0L},
        {Parser::Int16, "32768", kNone},
        {Parser::Int16, "-32769", kNone},
        {Parser::Lenient, " -1,234 ", -1234.0L},
        {Parser::Lenient, "+5", 5.0L},
        {Parser::Lenient, "1,234,567", 1234567.0L},
        {Parser::Lenient, "12,34", 1234.0L},
        {Parser::Lenient, "2,147,483,647", 2147483647.0L},
        {Parser::Lenient, "-2,147,483,648", -2147483648.0L},
        {Parser::Lenient, "2147483648", kNone},
        {Parser::Lenient, "1,,234", kNone},
        {Parser::Lenient, ",1", kNone},
        {Parser::Lenient, "1,", kNone},
        {Parser::Lenient, "1.5", kNone},
        {Parser::Lenient, "1 234", kNone},
        {Parser::Lenient, "abc", kNone},
        {Parser::Lenient, "", kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("parser " + std::to_string(static_cast<int>(c.parser)) + " text '" + std::string(c.text) + "'");
        // The comparison is exact, with no tolerance, so a parser that is off by the last bit
        // fails.
        EXPECT_EQ(Parse(c.parser, c.text), c.expected);
    }
}

} // namespace
} // namespace platform
