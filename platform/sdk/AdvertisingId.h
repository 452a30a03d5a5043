#pragma once

#include <functional>
#include <string>

namespace platform {

// The device's advertising identifier, asked for and answered later.
class AdvertisingId {
public:
    // (identifier, tracking enabled, error text); the identifier is empty when there is an error.
    using Callback = std::function<void(const std::string&, bool, const std::string&)>;

    virtual ~AdvertisingId() = default;

    // False when the device cannot answer at all; the callback is then never called.
    virtual bool Request(Callback callback) = 0;
};

} // namespace platform
