/*
 * Connects settings fields to remote keys through one table of member pointers, and reads or
 * writes a field by visiting the pointer's type. The table is grouped by key into a cached
 * dictionary that both directions walk. Remote text comes from a RemoteSource, is wrapped in a
 * ZorvConfigValue and is converted field by field, so a refused value does not hold back the rest.
 * Debug overrides live in the settings object and take effect when WithOverrides puts them in
 * front of another source.
 */
#include "framework/settings/ZorvFrameworkSettingsRemoteConfigExtension.h"

#include <limits>

#include "platform/base/Log.h"
#include "platform/data/Numbers.h"
#include "platform/data/TextForms.h"
#include "platform/sdk/Sdk.h"

using S = ZorvFrameworkSettings;
using Ext = ZorvFrameworkSettingsRemoteConfigExtension;

namespace {

// One row of the binding: the field name used in messages, the typed pointer to the field, and its
// remote key.
struct Bound {
    const char* fieldName;
    Ext::Field field;
    ZorvConfigAttribute attribute;
};

// Built on the first call and then kept. Row order becomes the order of the dictionary, and so of
// the values listed and written. A key may differ from its field name, if only in case:
// levelsBeforeNoInternetPopup answers to "LevelsBeforeNoInternetPopup". Keys are compared exactly,
// so changing one here cuts the field off from values stored under the old spelling.
const std::vector<Bound>& BoundFields() {
    static const std::vector<Bound> fields{
        {"activeGameSetup", &S::activeGameSetup, {"activeGameSetup"}},
        {"giftCharOrder", &S::giftCharOrder, {"giftCharOrder"}},
        {"levelOrder", &S::levelOrder, {"levelOrder"}},
        {"hasAdsEndOfLevels", &S::hasAdsEndOfLevels, {"hasAdsEndOfLevels"}},
        {"hasAdsEndOfStages", &S::hasAdsEndOfStages, {"hasAdsEndOfStages"}},
        {"vipLevelOrder", &S::vipLevelOrder, {"vipLevelOrder"}},
        {"vipLevelWhichLevel", &S::vipLevelWhichLevel, {"vipLevelWhichLevel"}},
        {"isGiftAvailable", &S::isGiftAvailable, {"isGiftAvailable"}},
        {"giftWhichLevel", &S::giftWhichLevel, {"giftWhichLevel"}},
        {"canPlayWithNoInternet", &S::canPlayWithNoInternet, {"CanPlayWithNoInternet"}},
        {"levelsBeforeNoInternetPopup", &S::levelsBeforeNoInternetPopup, {"LevelsBeforeNoInternetPopup"}},
        {"summitAutoShowBanner", &S::summitAutoShowBanner, {"autoShowBanner"}},
        {"timeBeforeFirstInterstitial", &S::timeBeforeFirstInterstitial, {"timeBeforeFirstInterstitial"}},
        {"interstitialFrequency", &S::interstitialFrequency, {"interstitialFrequency"}},
        {"maxGameCountForInterstitial", &S::maxGameCountForInterstitial, {"maxGameCountForInterstitial"}},
        {"delayBetweenRewardedVideoAndInterstitial",
         &S::delayBetweenRewardedVideoAndInterstitial,
         {"delayBetweenRewardedVideoAndInterstitial"}},
        {"levelsBeforeFirstInterstitial", &S::levelsBeforeFirstInterstitial, {"levelsBeforeFirstInterstitial"}},
        {"isAdsEnabled", &S::isAdsEnabled, {"isAdsEnabled"}},
        {"mediationType", &S::mediationType, {"mediationType"}},
        {"AttributionKeys", &S::AttributionKeys, {"ReachLevelEvents", true}},
        {"shouldShowTracking", &S::shouldShowTracking, {"shouldShowTracking"}},
        {"latestAppVersion", &S::latestAppVersion, {"latestAppVersion"}},
        {"authorizationType", &S::authorizationType, {"AuthorizationType"}},
        {"sessionCountToAuthorize", &S::sessionCountToAuthorize, {"SessionCountToAuthorize"}},
        {"firstRatingThreshold", &S::firstRatingThreshold, {"FirstRatingThreshold"}},
        {"appRaterPostponeCooldownInSeconds",
         &S::appRaterPostponeCooldownInSeconds,
         {"AppRaterPostponeCooldownInSeconds"}},
        {"appRaterMinimumNumberOfGamesPlayed",
         &S::appRaterMinimumNumberOfGamesPlayed,
         {"AppRaterMinimumNumberOfGamesPlayed"}},
        {"isAppRaterEnabled", &S::isAppRaterEnabled, {"IsAppRaterEnabled"}},
    };
    return fields;
}

// A function-local static is created on first use, so the cache does not depend on initialization
// order between source files.
Ext::Cache& CacheStore() {
    static Ext::Cache cache;
    return cache;
}

// Produces a copy of the field as one of the alternatives of Value. The attribution record becomes
// JSON text and so shares the string alternative, while an enumeration is wrapped in EnumValue to
// stay distinct from a plain int.
Ext::Value Read(const S& s, const Ext::ConfigInfoCacheWrapper& w) {
    return std::visit(
        [&](auto member) -> Ext::Value {
            using M = std::decay_t<decltype(s.*member)>;
            // The branches test the member's type, not the attribute's IsJson flag; a new JSON
            // record type needs its own branch here and in Write.
            if constexpr (std::is_same_v<M, AttributionKeys>)
                return nlohmann::json(s.*member).dump();
            else if constexpr (std::is_same_v<M, S::AuthorizationTypeEnum>)
                return Ext::EnumValue{static_cast<int>(s.*member)};
            else
                return s.*member;
        },
        w.field);
}

// Converts the remote value for one field; false (with the reason) when it cannot be.
bool Write(S& s, const Ext::ConfigInfoCacheWrapper& w, const ZorvConfigValue& remote, std::string& reason) {
    return std::visit(
        [&](auto member) -> bool {
            using M = std::decay_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<M, AttributionKeys>) {
                // Filled as a local first, so text that fails to convert leaves the settings
                // untouched.
                ReachLevelEventsData data;
                // Covers both the parse and the conversion to the record, so well-formed JSON of
                // the wrong shape is also reported as "not valid JSON".
                try {
                    data = nlohmann::json::parse(remote.StringValue()).get<ReachLevelEventsData>();
                } catch (const std::exception& e) {
                    reason = std::string("not valid JSON: ") + e.what();
                    return false;
                }
                s.SetReachLevelEvents(data);
            } else if constexpr (std::is_same_v<M, std::string>) {
                s.*member = remote.StringValue();
            } else if constexpr (std::is_same_v<M, bool>) {
                // This branch gives no reason for refusal: whatever BooleanValue answers is
                // stored.
                s.*member = remote.BooleanValue();
            } else if constexpr (std::is_same_v<M, int>) {
                auto v = remote.LongValue();
                if (!v) {
                    reason = "not an integer";
                    return false;
                }
                // Checked before the cast, which would otherwise change the number: 3000000000 is
                // above 2147483647 and is refused, where a 32-bit wrap would store -1294967296.
                if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
                    reason = "out of range for a 32-bit integer";
                    return false;
                }
                s.*member = static_cast<int>(*v);
            } else if constexpr (std::is_same_v<M, float>) {
                // Starts from the text rather than from LongValue, because these settings can hold
                // fractions.
                auto v = platform::ParseFloat(remote.StringValue());
                if (!v) {
                    reason = "not a number";
                    return false;
                }
                s.*member = *v;
            }
            // Enumerations are never written.
            return true;
        },
        w.field);
}

} // namespace

// Returns the shared cache, building it when it is empty or when `force` is set. A forced call
// clears the entries first, so references to entries from an earlier call do not survive it.
const Ext::Cache& Ext::GetConfigDictionary(bool force) {
    auto& cache = CacheStore();
    if (force || cache.empty()) {
        cache.clear();
        for (auto& b : BoundFields()) {
            // Searching by key lets several fields share one key while keys keep the order of
            // their first row. In the present table each key has a single field.
            auto it = std::find_if(cache.begin(), cache.end(), [&](auto& e) { return e.first == b.attribute.Id; });
            if (it == cache.end()) {
                cache.emplace_back(b.attribute.Id, std::vector<ConfigInfoCacheWrapper>{});
                // emplace_back may move the storage and invalidate iterators, so the position is
                // taken afresh.
                it = std::prev(cache.end());
            }
            it->second.push_back(ConfigInfoCacheWrapper{b.fieldName, b.field, b.attribute});
        }
    }
    return cache;
}

std::vector<std::pair<std::string, Ext::Value>> Ext::GetConfigValues(const S& settings) {
    std::vector<std::pair<std::string, Value>> out;
    // An entry receives a field as soon as it is created, so front() has one to return.
    for (auto& [key, fields] : GetConfigDictionary())
        out.emplace_back(key, Read(settings, fields.front()));
    return out;
}

// Builds the complete list of values, JSON text included, to pick out one; prefer GetConfigValues
// when several keys are needed. A key that is not bound gives none.
std::optional<Ext::Value> Ext::GetConfigValue(const S& settings, const std::string& key) {
    for (auto& [k, v] : GetConfigValues(settings))
        if (k == key)
            return v;
    return std::nullopt;
}

// Strings come back unquoted and enumerations as their number. The last branch serves float, so a
// new alternative in Value needs its own branch before it.
std::string Ext::ToText(const Value& v) {
    return std::visit(
        [](auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>)
                return x;
            else if constexpr (std::is_same_v<T, bool>)
                return platform::FormatBool(x);
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(x);
            else if constexpr (std::is_same_v<T, EnumValue>)
                return std::to_string(x.value);
            else
                return platform::FormatFloat(x);
        },
        v);
}

// `source` must hold a callable, since it is invoked for each key without a test. A key for which
// it answers none keeps its current value.
std::vector<std::string> Ext::SetConfigValuesRemote(S& settings, bool force, const RemoteSource& source) {
    std::vector<std::string> notApplied;
    // `force` is used only here, before the walk begins. SetConfigValueRemote asks for the
    // dictionary without it; a rebuild there would clear the container this loop is walking.
    for (auto& [key, fields] : GetConfigDictionary(force))
        if (auto text = source(key))
            for (auto& problem : SetConfigValueRemote(settings, key, ZorvConfigValue(*text)))
                notApplied.push_back(std::move(problem));
    return notApplied;
}

// A key that is not bound matches nothing and gives an empty list, the same answer as when every
// field was written.
std::vector<std::string> Ext::SetConfigValueRemote(S& settings, const std::string& key, const ZorvConfigValue& remote) {
    std::vector<std::string> notApplied;
    for (auto& [k, fields] : GetConfigDictionary()) {
        if (k != key)
            continue;
        for (auto& w : fields) {
            std::string reason;
            if (Write(settings, w, remote, reason))
                continue;
            // Names both the key and the field, as they can differ: a refused
            // "FirstRatingThreshold" is reported as not applied to firstRatingThreshold.
            notApplied.push_back("Remote value of '" + key + "' (\"" + remote.StringValue() + "\") not applied to " +
                                 w.fieldName + ": " + reason);
            platform::Log::Warning("[ZorvFramework] " + notApplied.back());
        }
    }
    return notApplied;
}

// Changes only the override list. The setting itself follows when values are next applied through
// a source made by WithOverrides.
void Ext::AddOverrideToZorvFrameworkSettings(S& settings, const std::string& key, const std::string& value) {
    auto& list = settings.DebugOverrideValues;
    auto it = std::find_if(list.begin(), list.end(), [&](const ConfigDetails& d) { return d.Key == key; });
    if (it == list.end())
        list.push_back(ConfigDetails{key, value});
    else
        it->Value = value;
}

// Does not restore the setting, which keeps the overridden value until another value is applied.
void Ext::RemoveOverrideFromZorvFrameworkSettings(S& settings, const std::string& key) {
    std::erase_if(settings.DebugOverrideValues, [&](const ConfigDetails& d) { return d.Key == key; });
}

// The returned source refers to `settings` and must not outlive it. It searches the list at each
// call, so overrides added or removed later count without making a new source.
Ext::RemoteSource Ext::WithOverrides(const S& settings, RemoteSource fallback) {
    return [&settings, fallback = std::move(fallback)](const std::string& key) -> std::optional<std::string> {
        for (auto& d : settings.DebugOverrideValues)
            if (d.Key == key)
                return d.Value;
        // An empty fallback is allowed and leaves keys without an override with no value.
        return fallback ? fallback(key) : std::nullopt;
    };
}

// Has the signature of a RemoteSource, so it can be passed directly as a source or as the fallback
// of WithOverrides.
std::optional<std::string> Ext::ServiceValue(const std::string& key) {
    // Kept in a local so that the iterator stays valid until the value is copied out.
    auto values = platform::Sdk::RemoteConfig().AllValues();
    auto it = values.find(key);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}
