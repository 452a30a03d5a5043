#pragma once

#include <map>
#include <string>

#include "platform/tasks/Task.h"

namespace platform {

// The app platform's remote configuration: defaults, fetch, activate, and the active values as text.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual Task<> SetDefaults(const Values& defaults) = 0;
    // Fetched values wait for Activate; values younger than the cache age may be served from the cache.
    virtual Task<> Fetch(double cacheExpirationSeconds) = 0;
    // Makes the last fetched values active; true when there were any.
    virtual Task<bool> Activate() = 0;
    // The active value, else the default, else the empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
    // Every key with a default or an active value, and its value.
    virtual Values AllValues() const = 0;
};

} // namespace platform
