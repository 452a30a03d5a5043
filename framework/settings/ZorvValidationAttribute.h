#pragma once

#include <string>

#include "framework/settings/ValidationValue.h"

// A validation rule placed on a settings member.
class ZorvValidationAttribute {
public:
    virtual ~ZorvValidationAttribute() = default;
    virtual bool IsValid(const ValidationValue& value) const = 0;
    virtual std::string FormatErrorMessage(const std::string& name) const = 0;
};
