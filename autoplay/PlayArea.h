#pragma once

#include "platform/engine/Math.h"

namespace autoplay {

// Where a level gesture may press: anywhere on the screen but on the game's own controls, which a person's finger
// playing the level avoids: the band across the bottom where the tool panel opens (up to its top edge) and the
// settings button, each with a margin of a fingertip.
class PlayArea {
public:
    // The margin in pixels of a screen 1920 high.
    static constexpr float Margin = 40;

    // On the screen and on none of the game's controls.
    static bool Free(platform::Vector2 screenPoint);
    // The free point nearest to `screenPoint`: inside the screen, lifted above the bottom band, moved below the
    // settings button.
    static platform::Vector2 Nearest(platform::Vector2 screenPoint);
};

} // namespace autoplay
