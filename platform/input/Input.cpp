/*
 * Keeps the input of this frame and the one before in a single shared state. BeginFrame moves it
 * on and filters the buttons, and the getters compare the two frames, so a press or release shows
 * for one frame as long as BeginFrame runs once per frame.
 */
#include "platform/input/Input.h"

namespace platform {

namespace {
struct InputState {
    std::shared_ptr<InputSource> source;
    InputFrame previous;
    InputFrame current;
    bool started = false;
    bool taken = false;
    // Held since the screen was taken: kept from the game until lifted.
    std::array<bool, 3> swallowed{};
};
InputState& St() {
    static InputState s;
    return s;
}
bool Valid(int b) {
    return b >= 0 && b < 3;
}
} // namespace

bool Input::GetMouseButton(int b) {
    return Valid(b) && St().current.buttons[b];
}
bool Input::GetMouseButtonDown(int b) {
    return Valid(b) && St().current.buttons[b] && !St().previous.buttons[b];
}
bool Input::GetMouseButtonUp(int b) {
    return Valid(b) && !St().current.buttons[b] && St().previous.buttons[b];
}
glm::vec3 Input::mousePosition() {
    return {St().current.position, 0};
}
glm::vec2 Input::mouseDelta() {
    return St().current.position - St().previous.position;
}
bool Input::GetKey(KeyCode k) {
    return St().current.keys.count(k) > 0;
}
bool Input::GetKeyDown(KeyCode k) {
    return St().current.keys.count(k) > 0 && St().previous.keys.count(k) == 0;
}
bool Input::GetKeyUp(KeyCode k) {
    return St().current.keys.count(k) == 0 && St().previous.keys.count(k) > 0;
}
bool Input::anyKey() {
    auto& c = St().current;
    return !c.keys.empty() || c.buttons[0] || c.buttons[1] || c.buttons[2];
}

void Input::SetScreenTaken(bool taken) {
    St().taken = taken;
}
bool Input::ScreenTaken() {
    return St().taken;
}

void Input::SetSource(std::shared_ptr<InputSource> source) {
    St().source = std::move(source);
}
std::shared_ptr<InputSource> Input::Source() {
    return St().source;
}

void Input::BeginFrame(long frame) {
    auto& s = St();
    // These buttons are already filtered, so a press cut off by the taken screen shows once in
    // GetMouseButtonUp.
    s.previous = s.current;
    // Without a source, buttons and keys are released but the position stays, so mouseDelta gives
    // 0.
    if (s.source)
        s.current = s.source->Poll(frame);
    else
        s.current.keys.clear(), s.current.buttons = {};
    for (std::size_t b = 0; b < s.current.buttons.size(); ++b) {
        bool& held = s.current.buttons[b];
        // The mark outlives `taken` and goes only when a poll reports the button lifted. Keys are
        // not filtered.
        if (s.taken && held)
            s.swallowed[b] = true;
        if (!held)
            s.swallowed[b] = false;
        if (s.swallowed[b])
            held = false;
    }
    // The first frame has no earlier position: a first poll at (400, 300) gives a delta of 0, not
    // (400, 300).
    if (!s.started) {
        s.previous.position = s.current.position;
        s.started = true;
    }
}

void Input::Reset() {
    // Drops the source as well, so it has to be set again.
    St() = InputState{};
}

} // namespace platform
