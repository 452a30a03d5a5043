#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactPoint.h"

class btDispatcher;

namespace platform {

// Turns the touching pairs Bullet found in a step into trigger and collision enter/stay/exit callbacks.
//
// Callbacks go to every enabled behaviour on each collider's object and, when the collider sits on a child of its
// rigid body, on the body's object too. A pair whose collider is disabled, deactivated or destroyed by an earlier
// callback of the same step gets no more callbacks in that step (an enter not delivered is forgotten). A collider
// disabled or deactivated while touching gets its exits at the next step; a destroyed one gets none.
class ContactTracker {
public:
    // Contacts this close count as touching (Bullet keeps points a little apart in its manifolds).
    static constexpr float ContactOffset = 0.01f;

    void Update(btDispatcher& dispatcher);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Key {
        long a, b; // instance ids, a < b
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Ref<Collider> a, b;
        Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
        std::vector<ContactPoint> contacts; // as seen from a
    };
    using Pairs = std::map<Key, Touch>;

    Pairs Collect(btDispatcher& dispatcher) const;
    // False when the callbacks were dropped.
    bool Send(const Key& key, const Touch& touch, Phase phase) const;

    Pairs touching_;
};

} // namespace platform
