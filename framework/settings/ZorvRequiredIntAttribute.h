#pragma once

#include <optional>

#include "framework/settings/ZorvValidationAttribute.h"

// The member is an integer within the bounds that are set, and not 0 unless CanBeZero.
class ZorvRequiredIntAttribute : public ZorvValidationAttribute {
public:
    std::optional<long long> Min;
    std::optional<long long> Max;
    bool CanBeZero = false;

    bool IsValid(const ValidationValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override {
        return "The " + name + " does not fit given conditions";
    }
};
