#pragma once

#include <functional>
#include <vector>

#include "autoplay/Steer.h"
#include "platform/engine/GameObject.h"

namespace autoplay {

// Wipes a tool over targets: presses at `pressAt`, then steers the tool (Steer) toward the nearest target still
// to do, one after the other, without lifting. A target still to do exists, is shown and, when it has a collider,
// that collider is enabled (a wiped spot turns its collider off); pass `remaining` for another rule. A target the
// tool stops getting closer to is out of its reach and is never tried again. Ends, lifting, when none is left.
// A finger already down that the wipe did not press (kept from the stage before) is lifted first: the tool may
// take only a press that began on it.
//   Wipe wipe([&] { return cloth->position(); }, [&] { return handle->position(); }, spots);
class Wipe {
public:
    using Where = std::function<platform::Vector3()>;
    using Remaining = std::function<bool(const platform::Ref<platform::GameObject>&)>;

    Wipe() = default;
    Wipe(Where tool, Where pressAt, std::vector<platform::Ref<platform::GameObject>> targets,
         Remaining remaining = nullptr, float speed = 30);

    // One frame; false once no target is left to try.
    bool Step(Finger& finger);
    // Targets given up as out of reach.
    int GivenUp() const { return static_cast<int>(givenUp_.size()); }

    static bool ToDo(const platform::Ref<platform::GameObject>& target);

private:
    bool Open(const platform::Ref<platform::GameObject>& target) const;
    platform::Ref<platform::GameObject> Nearest() const;

    Where tool_;
    Where pressAt_;
    std::vector<platform::Ref<platform::GameObject>> targets_;
    Remaining remaining_;
    Steer steer_;
    platform::Ref<platform::GameObject> current_;
    std::vector<platform::Ref<platform::GameObject>> givenUp_;
    // The finger is down on this wipe's own press.
    bool pressed_ = false;
};

} // namespace autoplay
