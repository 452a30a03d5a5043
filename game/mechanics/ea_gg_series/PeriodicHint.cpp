/*
 * Keeps one delayed call going on the owner, each Check booking the next until the stage ends or
 * Stop cancels it.
 */
#include "game/mechanics/ea_gg_series/PeriodicHint.h"

PeriodicHint::PeriodicHint(platform::Behaviour& owner, std::string callName)
    : owner_(owner), callName_(std::move(callName)) {}

void PeriodicHint::Begin(float firstDelay) {
    owner_.CancelInvoke(callName_);
    owner_.Invoke(callName_, firstDelay, [this] { Check(); });
}

void PeriodicHint::Check() {
    Istutorial = true;
    // An unset running counts as a finished stage: the hint is hidden and no further check is
    // booked.
    if (!running || !running()) {
        if (hint)
            hint->SetActive(false);
        return;
    }
    if (hint)
        hint->SetActive(!(fingerDown && fingerDown()));
    owner_.Invoke(callName_, period, [this] { Check(); });
}

void PeriodicHint::Pressed() {
    if (Istutorial && hint)
        hint->SetActive(false);
}

void PeriodicHint::Stop() {
    owner_.CancelInvoke(callName_);
    if (hint)
        hint->SetActive(false);
}
