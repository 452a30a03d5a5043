/*
 * Refuses only the Absent kind, so an empty text or a zero still counts as present here.
 */
#pragma once

#include "framework/settings/ZorvValidationAttribute.h"

// The member is present.
class ZorvRequiredAttribute : public ZorvValidationAttribute {
public:
    bool IsValid(const ValidationValue& value) const override { return value.kind != ValidationValue::Kind::Absent; }
    std::string FormatErrorMessage(const std::string& name) const override { return "The " + name + " is null."; }
};
