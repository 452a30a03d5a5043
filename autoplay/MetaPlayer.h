#pragma once

#include "autoplay/Finger.h"
#include "autoplay/PlayChoices.h"
#include "autoplay/UpgradePlayer.h"
#include "platform/engine/GameObject.h"

namespace autoplay {

// Plays the meta screens of the game core as a player would: taps the start screen, takes or refuses the
// multiplier, the gift and the VIP offer, buys or unlocks tools, restarts from the fail panel. It only reads what
// the screens show and taps; an offer whose video does not come is given up for the other answer.
class MetaPlayer {
public:
    explicit MetaPlayer(PlayChoices choices) : choices_(std::move(choices)) {}

    // One frame; true while a meta screen holds the game or the finger was used (the level is not played then).
    bool Step(Finger& finger);

private:
    // One opening of a screen: the answer chosen for it and the time of the last tap.
    struct Visit {
        platform::Ref<platform::GameObject> screen;
        long level = 0; // the level object on screen under it
        bool video = false;
        bool chosen = false;
        double tappedAt = -1;
        double videoAskedAt = -1;
    };

    // Starts a new visit at every opening of a screen: another screen, the same one over another level, or the
    // same one again after no screen was shown.
    void Visiting(const platform::Ref<platform::GameObject>& screen);
    void Choose();
    void TapOnce(Finger& finger, const platform::Ref<platform::GameObject>& button);
    // The video button, given up for `other` once its answer has not come in time.
    void Offer(Finger& finger, const platform::Ref<platform::GameObject>& videoButton,
               const platform::Ref<platform::GameObject>& other);
    void WinPanel(Finger& finger);
    bool ToolPanel(Finger& finger);

    PlayChoices choices_;
    UpgradePlayer upgrades_;
    Visit visit_;
    bool toolPanelOpen_ = false;
    bool toolChosen_ = false;
    // The slot tapped asks for a video, still awaited.
    bool toolVideo_ = false;
    double toolOpenedAt_ = 0;
    double toolChosenAt_ = 0;
};

} // namespace autoplay
