#pragma once

#include "platform/engine/Behaviour.h"

// The AMech2 sand stream: its clip plays while the finger holds in the pouring stage (and only then), and the
// bar follows the clip.
class KumAnim : public platform::Behaviour {
public:
    // Authored: the clip's playback speed while held.
    float speed = 1;

    void Update() override;
};
