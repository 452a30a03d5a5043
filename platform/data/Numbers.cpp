/*
 * Parses numbers strictly, returning nullopt unless the whole trimmed text is one valid value.
 * Each parser trims blanks, splits off the sign, checks the first character and leaves conversion
 * and range checking to from_chars. The lenient integer form also removes group commas before that
 * last step.
 */
#include "platform/data/Numbers.h"

#include <charconv>
#include <string>

namespace platform {
namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits off a leading sign; from_chars takes '-' but not '+', and must not see a second sign.
bool TakeSign(std::string_view& text, bool& negative) {
    negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    // For "+-5" the plus is removed and the minus then fails this test, so doubled signs are
    // rejected. It also guarantees that callers see non-empty text on success.
    return !text.empty() && (IsDigit(text.front()) || text.front() == '.');
}

template <class T> std::optional<T> ParseWhole(std::string_view digits, bool negative) {
    // Parse with the sign attached so the most negative value stays in range.
    std::string signedText = negative ? "-" : "";
    // For a 16-bit value "-32768" fits, whereas parsing 32768 first and negating it would
    // overflow.
    signedText += digits;
    T value{};
    const char* end = signedText.data() + signedText.size();
    auto [ptr, ec] = std::from_chars(signedText.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 with ptr short of
    // the end and is refused.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

template <class T> std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // Requiring a digit or '.' first also keeps from_chars' "inf" and "nan" out.
    if (!TakeSign(text, negative)) {
        return std::nullopt;
    }
    return ParseWhole<T>(text, negative);
}

template <class T> std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // TakeSign lets a leading '.' through for reals, so integers need the extra digit test. It
    // runs second because front() needs non-empty text.
    if (!TakeSign(text, negative) || !IsDigit(text.front())) {
        return std::nullopt;
    }
    return ParseWhole<T>(text, negative);
}

} // namespace

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int16_t> ParseInt16(std::string_view text) {
    return ParseInteger<std::int16_t>(text);
}

std::optional<std::int32_t> ParseIntLenient(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!TakeSign(text, negative) || !IsDigit(text.front())) {
        return std::nullopt;
    }
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Since the text starts with a digit, requiring one after each comma puts every comma
        // between digits. "1,234" becomes "1234", while "1,,2" and "1," fail. Group length is not
        // checked, so "1,2" reads as 12.
        if (IsDigit(text[i])) {
            digits += text[i];
        } else if (text[i] != ',' || i + 1 == text.size() || !IsDigit(text[i + 1])) {
            return std::nullopt;
        }
    }
    return ParseWhole<std::int32_t>(digits, negative);
}

} // namespace platform
