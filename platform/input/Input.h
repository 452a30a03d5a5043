#pragma once

#include <array>
#include <memory>
#include <set>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow
};

// What the device reports for one frame: buttons held, pointer position in pixels, keys held.
struct InputFrame {
    std::array<bool, 3> buttons{};
    glm::vec2 position{0, 0};
    std::set<KeyCode> keys;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // The state for the given frame; called once per frame.
    virtual InputFrame Poll(long frame) = 0;
};

// Polled input: the same for the whole frame.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();
    static glm::vec2 mouseDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // A full-screen ad is on screen and owns the touch screen, as on a phone: from the next frame the game sees
    // no button held (a press in progress is released), and a press held on from under the ad reaches the game
    // only after it has been lifted.
    static void SetScreenTaken(bool taken);
    static bool ScreenTaken();

    static void SetSource(std::shared_ptr<InputSource> source);
    static std::shared_ptr<InputSource> Source();
    // Takes the frame's state from the source (engine frame step 1).
    static void BeginFrame(long frame);
    static void Reset();
};

} // namespace platform
