#pragma once

namespace platform {

class Collider;

// Whether a query with a layer mask may see a collider.
class QueryMask {
public:
    // Live (enabled, on an active object) and on one of the mask's layers.
    static bool Accepts(const Collider& collider, int layerMask);
};

} // namespace platform
