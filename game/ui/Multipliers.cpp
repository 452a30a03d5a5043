/*
 * Runs the multiplier chooser. Two looping tweens move in step, one turning the arrow and one
 * advancing a timer whose whole part picks the active entry. Accepting pauses both and asks for a
 * rewarded video after a delay; a watched video hands the last computed amount to CoinSlider and
 * hides the chooser. Hiding it stops the tweens and makes pending video answers stale.
 */
#include "game/ui/Multipliers.h"

#include <algorithm>
#include <cmath>

#include "game/services/EAdManager.h"
#include "game/services/HapticMngr.h"
#include "game/services/Saturating.h"
#include "game/ui/CoinSlider.h"
#include "game/ui/WinPanelScript.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {
const std::string kRequestVideo = "RequestVideo";
}

void Multipliers::OnEnable() {
    StartPlaying();
}

// Cancels a video request not yet sent and, by raising request_, makes the callback ignore one
// already sent.
void Multipliers::OnDisable() {
    CancelInvoke(kRequestVideo);
    ++request_;
    arrowtween.Kill();
    multtween.Kill();
}

void Multipliers::StartPlaying() {
    if (auto panel = GetComponentInParent<WinPanelScript>())
        gainedGoldInitial = panel->GetGainedMoneyValue();
    timer = 0;
    arrowtween.Kill();
    multtween.Kill();
    for (auto& entry : _mults)
        if (entry.ParentObject)
            entry.ParentObject->color.a = 0.4f;
    // Arrow and timer use the same two seconds, curve and restart loop, so they stay aligned: at
    // half progress the arrow is at 0 degrees and the timer at 2.5, which selects entry 2.
    // Changing one tween alone would make the arrow point at the wrong entry.
    if (arrow) {
        arrow->SetLocalEulerAngles({0, 0, 95});
        arrowtween = platform::DOLocalRotate(arrow.Get(), {0, 0, -95}, 2, platform::RotateMode::FastBeyond360)
                         .SetEase(arrowcurve)
                         .SetLoops(-1, platform::LoopType::Restart);
    }
    multtween = platform::Tweens::To<float>([this] { return timer; },
                                            [this](float v) {
                                                timer = v;
                                                SetActiveMult(static_cast<int>(std::floor(timer)));
                                            },
                                            5.0f, 2)
                    .SetEase(arrowcurve)
                    .SetLoops(-1, platform::LoopType::Restart)
                    .SetTarget(this);
}

void Multipliers::SetActiveMult(int index) {
    if (_mults.empty())
        return;
    // The timer can reach exactly 5, whose floor is one past the last of five entries; the clamp
    // keeps the last one active.
    index = std::clamp(index, 0, static_cast<int>(_mults.size()) - 1);
    activeMult = _mults[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < _mults.size(); ++i) {
        if (static_cast<int>(i) == index)
            continue;
        if (_mults[i].multiplierText)
            _mults[i].multiplierText->transform()->SetLocalScale({1, 1, 1});
        if (_mults[i].ParentObject)
            _mults[i].ParentObject->color.a = 0.4f;
    }
    // This amount is both shown and later paid. A multiplier of 3 on a base of 50 gives 150.
    gainedGoldMultiplier = KUVO::SaturatingMultiply(activeMult.multiplier, gainedGoldInitial);
    if (currentMoneyText)
        currentMoneyText->text = std::to_string(gainedGoldMultiplier);
    if (activeMult.multiplierText)
        activeMult.multiplierText->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    if (activeMult.ParentObject)
        activeMult.ParentObject->color.a = 1;
}

void Multipliers::AcceptButtonClicked() {
    // The press pulse plays once until a watched video clears once1. It returns to the scale at
    // the press, and its 0.4 seconds end before the 0.9-second wait for the video.
    if (!once1) {
        once1 = true;
        if (auto text = activeMult.multiplierText) {
            auto* t = text->transform();
            auto pressed = t->localScale();
            platform::DOScale(t, 2, 0.4f).OnComplete([text, pressed] {
                if (text)
                    text->transform()->SetLocalScale(pressed);
            });
        }
    }
    arrowtween.Pause();
    multtween.Pause();
    KUVO::HapticMngr::HapticMedium();
    Invoke(kRequestVideo, 0.9, [this] { RequestVideo(); });
}

void Multipliers::RequestVideo() {
    platform::Ref<Multipliers> self(this);
    // Remembers the number at the time of asking; OnDisable changes request_, so the comparison
    // fails for a chooser closed since.
    int request = request_;
    EAdManager::instance->ShowRewarded("MULTIPLIER", [self, request](bool watched) {
        if (self && self->request_ == request)
            self->afterRWMultiplier(watched);
    });
}

void Multipliers::afterRWMultiplier(bool isrwwatched) {
    if (!isrwwatched)
        return;
    once1 = false;
    arrowtween.Pause();
    multtween.Pause();
    // The amount is passed on before the chooser is hidden, since hiding it runs OnDisable and
    // ends this round.
    if (auto coins = GetComponentInParent<CoinSlider>())
        coins->MultiplierClicked(gainedGoldMultiplier);
    gameObject()->SetActive(false);
}
