#pragma once

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/EventHandlers.h"

// The eye pencil's hold panel: while the finger is down during sharpening the timer runs and the bar follows;
// the timer keeps its value over releases and ends the sharpening once it reaches Finishtimer.
class Eatouch_pencil : public platform::Behaviour,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler {
public:
    // Authored.
    float Finishtimer = 1;

    // Run time.
    bool Istouch = false;
    float Timer = 0;

    Eatouch_pencil();
    void Start() override;
    void Update() override;
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

    PeriodicHint hint{*this, "TutorialControl"};

private:
    void Pause();
};
