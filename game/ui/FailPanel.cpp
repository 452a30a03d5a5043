/*
 * Runs the fail panel's five-second skip offer. Each opening gets a new number and a fresh
 * countdown tween, which drives both the digits and the fill, and TimeOut withdraws the offer when
 * it ends. A watched video skips the level, while a rejection restarts the scene.
 */
#include "game/ui/FailPanel.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/EAdManager.h"
#include "platform/tween/Tweens.h"

void FailPanel::OnEnable() {
    ++opening_;
    skipPaid_ = false;
    SetInitialValues();
}

void FailPanel::OnDisable() {
    countdowntween.Kill();
}

// The frame is the parent of the fill image; null when there is no image or it has no parent,
// which callers test for.
platform::GameObject* FailPanel::CountdownFrame() const {
    if (!fillerCountdown)
        return nullptr;
    auto* parent = fillerCountdown->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void FailPanel::SetInitialValues() {
    if (auto* frame = CountdownFrame())
        frame->SetActive(true);
    timerStart = 5;
    if (tittleText)
        tittleText->text = "SKIP THIS LEVEL";
    if (fillerCountdown)
        fillerCountdown->SetFillAmount(1);
    if (countdownText)
        countdownText->text = "5";
    time = 5;
    if (skipButton)
        skipButton->SetActive(true);
    // An earlier countdown must end first, or two tweens would write timerStart. The new one reads
    // timerStart as its start value, so that is set above.
    countdowntween.Kill();
    countdowntween = platform::Tweens::To<float>([this] { return timerStart; },
                                                 [this](float v) {
                                                     timerStart = v;
                                                     // The cast cuts off the fraction: at 2.5 seconds
                                                     // left the text shows 2 and the fill is 0.5.
                                                     if (countdownText)
                                                         countdownText->text = std::to_string(static_cast<int>(v));
                                                     if (fillerCountdown)
                                                         fillerCountdown->SetFillAmount(v / time);
                                                 },
                                                 0.0f, time)
                         .SetEase(platform::Ease::Linear)
                         .SetTarget(this)
                         .OnComplete([this] { TimeOut(); });
}

void FailPanel::TimeOut() {
    if (skipButton)
        skipButton->SetActive(false);
    if (auto* frame = CountdownFrame())
        frame->SetActive(false);
    if (tittleText)
        tittleText->text = "LEVEL FAIL";
}

void FailPanel::Skipped() {
    // The video may end after the panel is gone, so the callback tests this reference before
    // touching the panel. The captured number also rejects an answer from opening 3 once opening 4
    // has begun.
    platform::Ref<FailPanel> self(this);
    EAdManager::instance->ShowRewarded("SKIP", [self, opening = opening_](bool watched) {
        // One skip per opening of the panel, however many videos end.
        if (!self || !watched || self->opening_ != opening || self->skipPaid_)
            return;
        self->skipPaid_ = true;
        self->countdowntween.Kill();
        KUVO_SceneManager::_instance->LevelSkipped();
    });
}

void FailPanel::Rejected() {
    countdowntween.Kill();
    TimeOut();
    KUVO_SceneManager::_instance->RestartScene();
}
