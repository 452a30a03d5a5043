/*
 * Turns numbers and booleans into text. Float and double share one template, so each gets the
 * shortest digits for its own precision. The template asks to_chars for scientific form, takes it
 * apart into sign, digits and exponent, and lays these out again.
 */
#include "platform/data/TextForms.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

template <class T> std::string FormatShortest(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Shortest round-trip digits in the form "-d.ddde+XX"; rearranged below when fixed notation applies.
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string text(buffer, end);
    const std::size_t e = text.find('e');
    int exponent = 0;
    // Starts past the 'e' and the exponent's sign, because from_chars does not accept a plus sign.
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    if (text[e + 1] == '-') {
        exponent = -exponent;
    }
    if (exponent <= -5 || exponent >= 15) {
        text[e] = 'E';
        return text;
    }
    const bool negative = text.front() == '-';
    std::string digits;
    for (char c : std::string_view(text).substr(negative, e - negative)) {
        if (c != '.') {
            digits += c;
        }
    }
    std::string out = negative ? "-" : "";
    // 1.5e-03 has digits "15" and exponent -3, so two zeros follow the point: 0.0015.
    if (exponent < 0) {
        out += "0." + std::string(-exponent - 1, '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        // 1.5e+03 needs four digits before the point and has two, so two zeros are appended: 1500.
        out += digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
        out += digits.insert(exponent + 1, ".");
    }
    return out;
}

} // namespace

std::string FormatFloat(float value) {
    return FormatShortest(value);
}
std::string FormatDouble(double value) {
    return FormatShortest(value);
}
std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string FormatInt(std::int64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

} // namespace platform
