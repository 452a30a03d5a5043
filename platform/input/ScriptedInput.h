#pragma once

#include <deque>
#include <functional>

#include "platform/input/Input.h"

namespace platform {

// An input source driven by code: tests and the automatic player set the state for coming frames.
class ScriptedInput : public InputSource {
public:
    InputFrame Poll(long frame) override;

    // The state held from the next frame on, until changed (buttons 0 to 2; others throw std::out_of_range).
    void Press(glm::vec2 position, int button = 0);
    void MoveTo(glm::vec2 position);
    void Release(int button = 0);
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Queues whole frames to play, one per frame, before the held state resumes.
    void Queue(InputFrame frame);
    const InputFrame& State() const { return held_; }

private:
    InputFrame held_;
    std::deque<InputFrame> queued_;
};

} // namespace platform
