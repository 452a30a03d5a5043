/*
 * Converts a remote text on each call. BooleanValue needs the whole text to match in any letter
 * case: "Yes" is true, "2" is false.
 */
#include "framework/settings/ZorvConfigValue.h"

#include <regex>

#include "platform/data/Numbers.h"

bool ZorvConfigValue::BooleanValue() const {
    static const std::regex truePattern(booleanTruePattern, std::regex::icase);
    return std::regex_match(value, truePattern);
}

std::optional<double> ZorvConfigValue::DoubleValue() const {
    return platform::ParseDouble(value);
}
std::optional<std::int64_t> ZorvConfigValue::LongValue() const {
    return platform::ParseInt64(value);
}
