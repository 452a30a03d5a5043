#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

class GameObject;

// Mixed into a behaviour that handles clip events by name:
//   struct Receiver : Behaviour, AnimationEventReceiver {
//       Receiver() { AddAnimationEventHandler("animend", [this] { animend(); }); }
//   };
// An event goes to every receiver on the animated object, enabled or not (as a message would).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Runs the handler for `name`; false when this receiver has none.
    bool ReceiveAnimationEvent(const std::string& name);
    // Sends an event to the receivers on `target`; an event nobody handles is logged as a warning.
    static void Send(GameObject* target, const std::string& name);

protected:
    void AddAnimationEventHandler(const std::string& name, std::function<void()> handler);

private:
    std::map<std::string, std::function<void()>> handlers_;
};

} // namespace platform
