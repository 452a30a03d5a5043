#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/settings/ZorvConfigValue.h"
#include "framework/settings/ZorvFrameworkSettings.h"

// A bound settings field: its remote key, whether the value travels as JSON, and how to read and write it.
struct ZorvConfigAttribute {
    std::string Id;
    bool IsJson = false;
};

// The binding between settings fields and remote-configuration keys.
class ZorvFrameworkSettingsRemoteConfigExtension {
public:
    // An enumeration's value: it travels as its number but is never written from a remote value.
    struct EnumValue {
        int value;
        bool operator==(const EnumValue&) const = default;
    };
    using Value = std::variant<std::string, bool, int, float, EnumValue>;
    using Field =
        std::variant<std::string ZorvFrameworkSettings::*, bool ZorvFrameworkSettings::*, int ZorvFrameworkSettings::*,
                     float ZorvFrameworkSettings::*, AttributionKeys ZorvFrameworkSettings::*,
                     ZorvFrameworkSettings::AuthorizationTypeEnum ZorvFrameworkSettings::*>;
    struct ConfigInfoCacheWrapper {
        std::string fieldName;
        Field field;
        ZorvConfigAttribute attribute;
    };
    using Cache = std::vector<std::pair<std::string, std::vector<ConfigInfoCacheWrapper>>>;
    // Where remote values come from: the value of a key, or none.
    using RemoteSource = std::function<std::optional<std::string>(const std::string& key)>;

    static const Cache& GetConfigDictionary(bool force = false);
    // Every bound key, in declaration order, with the value of its first field (JSON keys as JSON text).
    static std::vector<std::pair<std::string, Value>> GetConfigValues(const ZorvFrameworkSettings& settings);
    static std::optional<Value> GetConfigValue(const ZorvFrameworkSettings& settings, const std::string& key);
    static std::string ToText(const Value& v);

    // Writes each key's remote value into its fields; a value that cannot be converted is logged with its key
    // and leaves that field as it was, and the others still apply. Answers one line per value not applied.
    static std::vector<std::string> SetConfigValuesRemote(ZorvFrameworkSettings& settings, bool force,
                                                          const RemoteSource& source);
    static std::vector<std::string> SetConfigValueRemote(ZorvFrameworkSettings& settings, const std::string& key,
                                                         const ZorvConfigValue& remote);

    // The debug overrides in `DebugOverrideValues`: setting one replaces the entry of its key (or appends one),
    // removing one drops every entry of its key.
    static void AddOverrideToZorvFrameworkSettings(ZorvFrameworkSettings& settings, const std::string& key,
                                                   const std::string& value);
    static void RemoveOverrideFromZorvFrameworkSettings(ZorvFrameworkSettings& settings, const std::string& key);
    // The override of a key when there is one, else what `fallback` gives; so re-applied remote values keep
    // the overrides instead of dropping them.
    static RemoteSource WithOverrides(const ZorvFrameworkSettings& settings, RemoteSource fallback);
    // The remote-configuration service's value of a key (fetched, else its default), or none when it holds
    // no value for it.
    static std::optional<std::string> ServiceValue(const std::string& key);
};
