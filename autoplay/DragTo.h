#pragma once

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include "autoplay/Steer.h"

namespace autoplay {

// Drags an object to a target: presses on the object (or at `pressAt`), steers it closed-loop (Steer) until it
// shows within `near` pixels of the target, and lets go there once physics has seen it there (at a slow time
// scale several frames pass between steps). An object that stops closing the gap is let go too, as given up.
//   DragTo lens([&] { return lens->position(); }, [&] { return caseSlot->position(); });
class DragTo {
public:
    enum class Result { Running, Arrived, GaveUp };
    using Where = std::function<platform::Vector3()>;

    DragTo() = default;
    DragTo(Where object, Where target, float near = 12, Where pressAt = nullptr, float speed = 30);
    // Carries an item lifted off a table: pressed where it is shown, steered by its point on the ground (y 0)
    // to the target's, however high either rides.
    static DragTo OverGround(platform::Ref<platform::Transform> item, platform::Ref<platform::Transform> target,
                             float near);

    // One frame; false once the finger is up again with a result.
    bool Step(Finger& finger);
    Result result() const { return result_; }
    // Made and not yet finished (a default DragTo is not running).
    bool Running() const { return result_ == Result::Running; }

private:
    Where object_;
    Where target_;
    Where pressAt_;
    float near_ = 12;
    Steer steer_;
    Result result_ = Result::GaveUp;
    // The physics time when the object first showed at the target, while the finger waits there.
    double arrivedAt_ = -1;
};

} // namespace autoplay
