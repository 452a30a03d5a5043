#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/input/ScriptedInput.h"

namespace autoplay {

// The one finger of the automatic player: it moves only through the scripted input source.
class Finger {
public:
    explicit Finger(std::shared_ptr<platform::ScriptedInput> input) : input_(std::move(input)) {}

    // Presses now (felt from the next frame) and lifts one frame later.
    void Tap(platform::Vector2 screenPoint);
    // Taps the centre of a UI element when it is the topmost one there; false when it is not reachable.
    bool TapUI(const platform::Ref<platform::GameObject>& element);
    // Called once at the end of every frame; true while a tap is under way.
    bool Busy();

    // What the level gestures use. Press goes down at the free point nearest to `screenPoint`, never on the game's
    // own controls (PlayArea); MoveTo moves the held finger anywhere; each is felt from the next frame.
    void Press(platform::Vector2 screenPoint);
    void MoveTo(platform::Vector2 screenPoint);
    void Lift();
    bool Down() const;
    platform::Vector2 Position() const;
    // Taps the screen point of a shown object's position when it is on the screen and free; false otherwise.
    bool TapObject(const platform::Ref<platform::GameObject>& object);

    // The element is shown and the topmost one under its centre (or under it, one of its children).
    static bool Reachable(const platform::Ref<platform::GameObject>& element);

private:
    std::shared_ptr<platform::ScriptedInput> input_;
    bool lifting_ = false;
};

} // namespace autoplay
