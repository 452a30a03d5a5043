#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A remote value as text, with typed views.
class ZorvConfigValue {
public:
    static inline const std::string booleanTruePattern = "^(1|true|t|yes|y|on)$";
    static inline const std::string booleanFalsePattern = "^(0|false|f|no|n|off|)$";

    std::string value;

    explicit ZorvConfigValue(std::string valueParam) : value(std::move(valueParam)) {}
    bool BooleanValue() const;
    // Invariant conversions; empty when the text is not such a number.
    std::optional<double> DoubleValue() const;
    std::optional<std::int64_t> LongValue() const;
    const std::string& StringValue() const { return value; }
};
