/*
 * Update does nothing until tutorialstart is up: DelayedCall raises it 3 s after the first
 * ShowTutorial, while a later call raises it at once. From then on tutorialtimer holds the seconds
 * since the last press and decides each frame between showing the current entry and hiding the
 * lot. StopTutorials also resets isfirstopen, so the next stage gets a first show of its own.
 */
#include "game/mechanics/ea_gg_series/TutorialManagerLipstick.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"

namespace {
constexpr double FirstShow = 3;
} // namespace

void TutorialManagerLipstick::ShowTutorial() {
    // With the default edge of 1, starting at 1 keeps the hint up on the loop's first frame;
    // starting at 0 would hide it for a second.
    tutorialtimer = 1;
    if (!isfirstopen) {
        tutorialstart = true;
        return;
    }
    isfirstopen = false;
    ShowCurrentTutorial();
    CancelInvoke(delayedName_);
    Invoke(delayedName_, FirstShow, [this] { DelayedCall(); });
}

void TutorialManagerLipstick::DelayedCall() {
    tutorialstart = true;
}

void TutorialManagerLipstick::StopTutorials() {
    // A stage that ends inside its first show gets no loop back from the pending start.
    CancelInvoke(delayedName_);
    tutorialstart = false;
    closeAllTutorials();
    isfirstopen = true;
}

void TutorialManagerLipstick::Update() {
    if (!tutorialstart)
        return;
    if (platform::Input::GetMouseButton(0))
        tutorialtimer = 0;
    tutorialtimer += static_cast<float>(platform::Time::deltaTime);
    if (tutorialtimer >= maxtutorialtimeredge)
        ShowCurrentTutorial();
    else
        closeAllTutorials();
}

void TutorialManagerLipstick::ShowCurrentTutorial() {
    int entry = currentTutorial ? currentTutorial() : 0;
    if (entry >= 0 && entry < static_cast<int>(_tutorials.size()))
        _tutorials[static_cast<std::size_t>(entry)]->SetActive(true);
}

void TutorialManagerLipstick::closeAllTutorials() {
    for (auto& hint : _tutorials)
        if (hint->activeSelf())
            hint->SetActive(false);
}
