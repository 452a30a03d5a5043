#pragma once

#include "autoplay/Finger.h"
#include "autoplay/PlayChoices.h"

namespace autoplay {

// The upgrade place as a player uses it: from a start screen it goes in once, buys one upgrade it can afford (or
// one offered for a video, when it takes videos), and leaves, which starts the level. It reads only the buttons,
// covers, icons and texts the place shows.
class UpgradePlayer {
public:
    // One frame; true while the place or the way into it holds the game.
    bool Step(Finger& finger, PlayChoices& choices);

    // Seconds the buttons take to come in, and the bought upgrade to show, before the next tap.
    static constexpr double kSettle = 0.6;
    // Seconds the start screen's button is waited for before the level is started without the place.
    static constexpr double kButtonPatience = 1.5;

private:
    bool EnterFromStartScreen(Finger& finger);
    bool InPlace(Finger& finger, PlayChoices& choices);
    // Taps the first upgrade it takes; false when there is none.
    bool ChooseUpgrade(Finger& finger, PlayChoices& choices);

    long visitedLevel_ = 0;
    long waitingLevel_ = 0;
    double waitingSince_ = 0;
    platform::Vector2 lastCentre_{0, 0};
    double enteredAt_ = -1;
    bool decided_ = false;
    bool video_ = false;
    double actedAt_ = -1;
    double leftAt_ = -1;
    int valueBefore_ = 0;
    int boughtUpgrade_ = 0;
};

} // namespace autoplay
