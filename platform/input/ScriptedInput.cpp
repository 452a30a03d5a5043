/*
 * Supplies frames from code: Poll plays queued frames first, in order, and otherwise repeats the
 * held state that the setters edit.
 */
#include "platform/input/ScriptedInput.h"

namespace platform {

InputFrame ScriptedInput::Poll(long) {
    if (queued_.empty())
        return held_;
    // A queued frame replaces the held state whole for that poll; setters called meanwhile show
    // only once the queue is empty.
    InputFrame next = std::move(queued_.front());
    queued_.pop_front();
    return next;
}

void ScriptedInput::Press(glm::vec2 position, int button) {
    held_.position = position;
    held_.buttons.at(button) = true;
}

void ScriptedInput::MoveTo(glm::vec2 position) {
    held_.position = position;
}
void ScriptedInput::Release(int button) {
    held_.buttons.at(button) = false;
}
void ScriptedInput::HoldKey(KeyCode key) {
    held_.keys.insert(key);
}
void ScriptedInput::ReleaseKey(KeyCode key) {
    held_.keys.erase(key);
}
void ScriptedInput::Queue(InputFrame frame) {
    queued_.push_back(std::move(frame));
}

} // namespace platform
