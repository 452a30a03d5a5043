/*
 * Turns the settings into a tree of ValidationValues with rules attached, then walks that tree and
 * collects messages under the type name that owns each member. Describe takes the values from the
 * settings object but their presence from the JSON document, because a plain string in the object
 * cannot tell a missing member from an empty one. ValidateInternal applies the rules and recurses
 * into nested objects, and Report turns the outcome into text.
 */
#include "framework/settings/SettingsValidator.h"

#include "framework/settings/ZorvRequiredAttribute.h"
#include "framework/settings/ZorvRequiredStringAttribute.h"

using nlohmann::json;

namespace {

using Rules = std::vector<std::shared_ptr<const ZorvValidationAttribute>>;

// The list is built once; the copies handed out share the same rule object.
Rules Required() {
    static const Rules rules{std::make_shared<ZorvRequiredAttribute>()};
    return rules;
}
Rules RequiredString() {
    static const Rules rules{std::make_shared<ZorvRequiredStringAttribute>()};
    return rules;
}

// Accepts a null document, so lookups can be chained, and treats a JSON null like a missing
// member. The result points into the document and is valid only as long as that lives unchanged.
const json* Member(const json* document, const char* name) {
    if (!document || !document->is_object() || !document->contains(name) || document->at(name).is_null())
        return nullptr;
    return &document->at(name);
}

// `present` only decides between Absent and a value; the text itself comes from the settings.
ValidationValue Text(const json* present, const std::string& value) {
    return present ? ValidationValue::OfText(value) : ValidationValue::Absent();
}
ValidationValue PlatformText(const json* present, const ZorvPlatformSpecificString& value) {
    return present ? ValidationValue::OfPlatformText(value) : ValidationValue::Absent();
}

// Without the member in the document the whole group is Absent, so the three unit rules are not
// run and only the rule on the group itself applies.
ValidationValue AdUnits(const json* d, const AdUnitDetails& v) {
    if (!d)
        return ValidationValue::Absent();
    return ValidationValue::OfObject(
        "AdUnitDetails",
        {{"BannerAdUnit", RequiredString(), PlatformText(Member(d, "BannerAdUnit"), v.BannerAdUnit)},
         {"InterstitialAdUnit", RequiredString(), PlatformText(Member(d, "InterstitialAdUnit"), v.InterstitialAdUnit)},
         {"RewardedVideoAdUnit", RequiredString(),
          PlatformText(Member(d, "RewardedVideoAdUnit"), v.RewardedVideoAdUnit)}});
}

ValidationValue GameStats(const json* d, const GameStatsKeys& v) {
    if (!d)
        return ValidationValue::Absent();
    return ValidationValue::OfObject(
        "GameStatsKeys", {{"GameKey", RequiredString(), PlatformText(Member(d, "GameKey"), v.GameKey)},
                          {"SecretKey", RequiredString(), PlatformText(Member(d, "SecretKey"), v.SecretKey)}});
}

// Only AppToken carries a rule; the reach event lists are not validated.
ValidationValue Attribution(const json* d, const AttributionKeys& v) {
    if (!d)
        return ValidationValue::Absent();
    return ValidationValue::OfObject("AttributionKeys",
                                     {{"AppToken", RequiredString(), PlatformText(Member(d, "AppToken"), v.AppToken)}});
}

} // namespace

// Each name serves as both the document key to look up and the name shown in messages, so it must
// match the JSON member exactly. A settings field that is not listed here is not validated.
ValidationValue SettingsValidator::Describe(const ZorvFrameworkSettings& s, const json& document) {
    const json* d = &document;
    return ValidationValue::OfObject(
        "ZorvFrameworkSettings",
        {{"summitSdkKey", RequiredString(), Text(Member(d, "summitSdkKey"), s.summitSdkKey)},
         {"summitSdkAdUnits", Required(), AdUnits(Member(d, "summitSdkAdUnits"), s.summitSdkAdUnits)},
         {"GameStatsKeys", Required(), GameStats(Member(d, "GameStatsKeys"), s.GameStatsKeys)},
         {"SocialAppId", Required(), Text(Member(d, "SocialAppId"), s.SocialAppId)},
         {"SocialClientToken", Required(), Text(Member(d, "SocialClientToken"), s.SocialClientToken)},
         {"AttributionKeys", Required(), Attribution(Member(d, "AttributionKeys"), s.AttributionKeys)},
         {"AppleStoreId", RequiredString(), Text(Member(d, "AppleStoreId"), s.AppleStoreId)},
         {"GADApplicationIdentifier", RequiredString(),
          PlatformText(Member(d, "GADApplicationIdentifier"), s.GADApplicationIdentifier)}});
}

ValidationResult SettingsValidator::ValidateInternal(const ValidationValue& value) {
    ValidationResult result;
    // Also reached by recursion: an absent member yields this entry under "Object Validation"
    // besides whatever its own rules report.
    if (value.kind == ValidationValue::Kind::Absent) {
        result.AddError("Object Validation", "Object is null.");
        return result;
    }
    for (const auto& member : value.members) {
        for (const auto& rule : member.rules)
            if (!rule->IsValid(member.value)) {
                std::string name = member.name;
                // A per-platform value empty on one side only names that side.
                const auto& p = member.value.platformText;
                if (member.value.kind == ValidationValue::Kind::PlatformText && p.iOS.empty() != p.android.empty())
                    name += p.iOS.empty() ? " for iOS" : " for Android";
                // Filed under the owner's type name, so an empty iOS AppToken appears under
                // "AttributionKeys" with the name "AppToken for iOS". With both sides empty the
                // name stays bare.
                result.AddError(value.typeName, rule->FormatErrorMessage(name));
            }
        // Texts have no members, so recursion into them adds nothing; objects add their errors
        // after the parent's own for that member. Binding the range to Errors keeps the temporary
        // result alive for the whole loop.
        for (const auto& [key, messages] : ValidateInternal(member.value).Errors)
            for (const auto& message : messages)
                result.AddError(key, message);
    }
    return result;
}

// `document` must be the one the settings were loaded from, otherwise presence and values do not
// belong together.
ValidationResult SettingsValidator::Validate(const ZorvFrameworkSettings& settings, const json& document) {
    return ValidateInternal(Describe(settings, document));
}

std::string SettingsValidator::Report(const std::string& assetName, const ValidationResult& result) {
    if (result.IsValid())
        return assetName + " is valid for use.";
    std::string text = assetName + " is invalid! Please check\n";
    for (const auto& [key, messages] : result.Errors) {
        text += "--" + key + "\n";
        for (const auto& message : messages)
            text += "----" + message + "\n";
    }
    // Drops the last line feed; the heading guarantees that the text is not empty here.
    text.pop_back();
    return text;
}
