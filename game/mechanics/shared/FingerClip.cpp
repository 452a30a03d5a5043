#include "game/mechanics/shared/FingerClip.h"

#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

float FingerClip::Speed(float scaled) {
    return platform::Mathf::Clamp(scaled, 0.0f, MaxSpeed);
}

bool FingerClip::PulseFrame(int n) {
    return platform::Time::frameCount % n == 0;
}

platform::AnimationState& FingerClip::State(platform::Animation& player) {
    if (!player.clip)
        throw platform::NullReference("AnimationClip", player.gameObject()->name());
    return player[player.clip->name];
}

void FingerClip::HoldAtEnd(platform::Animation& player) {
    auto& state = State(player);
    state.SetNormalizedTime(1);
    state.speed = 0;
    player.Sample();
}
