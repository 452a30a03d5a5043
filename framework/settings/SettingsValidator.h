#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/settings/ValidationResult.h"
#include "framework/settings/ValidationValue.h"
#include "framework/settings/ZorvFrameworkSettings.h"

// Checks that the settings carry the SDK keys and identifiers a build needs: every rule-carrying member,
// the mediation key and ad units included, with both platforms' values.
class SettingsValidator {
public:
    // `document` is the settings file as read: a member it lacks counts as absent.
    static ValidationResult Validate(const ZorvFrameworkSettings& settings, const nlohmann::json& document);
    static ValidationResult ValidateInternal(const ValidationValue& value);
    // The settings' rule-carrying members with their values.
    static ValidationValue Describe(const ZorvFrameworkSettings& settings, const nlohmann::json& document);
    // "NAME is valid for use." or "NAME is invalid! Please check" and one line per key and per message.
    static std::string Report(const std::string& assetName, const ValidationResult& result);
};
