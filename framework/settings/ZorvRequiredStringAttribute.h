#pragma once

#include "framework/settings/ZorvValidationAttribute.h"

// The member is a text that is not empty, or a per-platform text whose values for both platforms are not
// empty (a build for either platform needs its own).
class ZorvRequiredStringAttribute : public ZorvValidationAttribute {
public:
    bool IsValid(const ValidationValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override {
        return "The " + name + " is empty or null.";
    }
};
