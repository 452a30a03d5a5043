#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace autoplay {

// What the meta players read off the game's screens, and how long they wait on them.
class MetaScreen {
public:
    // Seconds a video answer is waited for before the other answer is given.
    static constexpr double kVideoPatience = 8;
    // Seconds before a tap that changed nothing is tried again.
    static constexpr double kRetry = 3;

    // The unscaled clock: the screens go on while the game is paused.
    static double Now();
    // The whole number a text shows; 0 for none or no number.
    static int Number(const platform::Ref<platform::Text>& text);
    // The id of the level object on the screen; 0 while there is none.
    static long LevelOnScreen();
};

} // namespace autoplay
