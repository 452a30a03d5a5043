/*
 * Turns a per-frame held flag into an idle count and, from that, one visible hint. The caller
 * feeds Count and calls Show when the hint is due; Close does nothing until ArmClose's delay or
 * Finish has set `tutorialKapanabilir`.
 */
#include "game/mechanics/shared/IdleHint.h"

IdleHint::IdleHint(platform::Behaviour& owner, Form form, float closeDelay)
    : owner_(owner), form_(form), closeDelay_(closeDelay) {}

bool IdleHint::Count(bool held) {
    if (held) {
        Close();
        // This form restarts the count even when Close was refused; the embedded form keeps
        // counting from where it was.
        if (form_ == Form::Component)
            tutorialTimer = 0;
        return false;
    }
    tutorialTimer += 1;
    if (form_ == Form::Embedded)
        return tutorialTimer >= 60;
    if (tutorialTimer == 120)
        tutorialTimer = 90;
    return tutorialTimer >= 90;
}

void IdleHint::Show(int index, int stageIndex) {
    if (stageIndex != oldStageNo) {
        tutorialKapanabilir = false;
        owner_.StartCoroutine(ArmClose());
        oldStageNo = stageIndex;
    }
    for (std::size_t i = 0; i < hints.size(); ++i)
        hints[i]->SetActive(static_cast<int>(i) == index);
}

void IdleHint::Close() {
    if (!tutorialKapanabilir)
        return;
    if (form_ == Form::Embedded)
        tutorialTimer = 0;
    for (auto& hint : hints)
        hint->SetActive(false);
}

void IdleHint::Finish() {
    tutorialKapanabilir = true;
    Close();
}

platform::Routine IdleHint::ArmClose() {
    co_await platform::WaitForSeconds{closeDelay_};
    tutorialKapanabilir = true;
}
