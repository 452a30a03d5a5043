/*
 * Plays named clips on a game object, one at a time through Play. Evaluate advances each enabled
 * state, writes its pose through a ClipBinding and collects the clip events it passed, which go
 * out at the end. ModeOf decides in one place how time beyond the clip's length is treated.
 */
#include "platform/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace platform {

void Animation::AddClip(AnimationClipRef c, const std::string& n) {
    // Overwrites the state in place, so references to it stay valid while its time and enabled
    // flag start afresh.
    if (auto* s = Find(n)) {
        *s = AnimationState(n, std::move(c));
        return;
    }
    // Held by pointer, so a state keeps its address when the vector grows.
    states_.push_back(std::make_unique<AnimationState>(n, std::move(c)));
}

void Animation::EnsureDefaultClip() {
    if (clip && !Find(clip->name))
        AddClip(clip, clip->name);
}

AnimationState* Animation::Find(const std::string& n) {
    for (auto& s : states_)
        if (s->name() == n)
            return s.get();
    return nullptr;
}

const AnimationState* Animation::Find(const std::string& n) const {
    for (auto& s : states_)
        if (s->name() == n)
            return s.get();
    return nullptr;
}

AnimationState& Animation::operator[](const std::string& n) {
    EnsureDefaultClip();
    if (auto* s = Find(n))
        return *s;
    throw NullReference("AnimationState", n);
}

// The state's own mode wins, then the component's, then the clip's; if all are Default the clip
// plays once.
WrapMode Animation::ModeOf(const AnimationState& s) const {
    WrapMode m = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
    if (m == WrapMode::Default && s.clip())
        m = s.clip()->wrapMode;
    return m == WrapMode::Default ? WrapMode::Once : m;
}

bool Animation::Play() {
    return clip ? Play(clip->name) : false;
}

bool Animation::Play(const std::string& n) {
    EnsureDefaultClip();
    AnimationState* s = Find(n);
    if (!s)
        return false;
    for (auto& other : states_)
        if (other.get() != s && other->enabled_) {
            other->enabled_ = false;
            other->time = 0;
        }
    // A state already playing goes on from where it is and is not restarted.
    if (s->enabled_)
        return true;
    double len = s->length();
    // A finished clip would end again at once, so it goes back to its start, which is the far end
    // when speed is negative.
    if (ModeOf(*s) == WrapMode::Once) {
        if (s->speed >= 0 && s->time >= len)
            s->time = 0;
        else if (s->speed < 0 && s->time <= 0)
            s->time = len;
    }
    s->fresh_ = s->time == 0 || s->time == len;
    s->enabled_ = true;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled_ = false;
        s->time = 0;
    }
}

void Animation::Stop(const std::string& n) {
    if (auto* s = Find(n)) {
        s->enabled_ = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) {
        s->time = 0;
        s->fresh_ = true;
    }
}

void Animation::Rewind(const std::string& n) {
    if (auto* s = Find(n)) {
        s->time = 0;
        s->fresh_ = true;
    }
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->enabled_)
            return true;
    return false;
}

bool Animation::IsPlaying(const std::string& n) const {
    const auto* s = Find(n);
    return s && s->enabled_;
}

void Animation::Sample() {
    for (auto& s : states_)
        if (s->enabled_)
            Write(*s);
}

void Animation::Start() {
    if (playAutomatically)
        Play();
}

void Animation::Write(AnimationState& s) {
    if (!s.clip())
        return;
    double len = s.length(), t = s.time;
    switch (ModeOf(s)) {
    case WrapMode::Loop:
        // With length 2, time 5 gives 1; floor also brings -0.5 to 1.5, so playing backwards
        // works.
        t = len > 0 ? t - std::floor(t / len) * len : 0;
        break;
    case WrapMode::PingPong:
        // The period is twice the length: with length 2, time 3 is on the way back and gives 1.
        t = len > 0 ? len - std::fabs(len - (t - std::floor(t / (2 * len)) * 2 * len)) : 0;
        break;
    default:
        t = std::clamp(t, 0.0, len);
    }
    // Bound at the first write and kept for later ones.
    if (!s.binding_)
        s.binding_ = std::make_unique<ClipBinding>(s.clip(), gameObject());
    s.binding_->Apply(static_cast<float>(t), 1);
}

void Animation::Evaluate(float deltaTime) {
    events_.clear();
    for (auto& owned : states_) {
        AnimationState& s = *owned;
        if (!s.enabled_)
            continue;
        WrapMode mode = ModeOf(s);
        double len = s.length(), from = s.time;
        s.time += static_cast<double>(deltaTime) * s.speed;
        bool finished = false;
        if (mode == WrapMode::Once && s.speed > 0 && s.time >= len) {
            s.time = len;
            finished = true;
        } else if (mode == WrapMode::Once && s.speed < 0 && s.time <= 0) {
            s.time = 0;
            finished = true;
        }
        // Written before the state is disabled, so a finished clip leaves its exact last pose.
        Write(s);
        if (s.clip())
            CollectEvents(*s.clip(), from, s.time, mode, s.fresh_, events_);
        s.fresh_ = false;
        if (finished)
            s.enabled_ = false;
    }
    // Moved to a local list and sent after the loop, so a handler that adds or plays clips cannot
    // disturb the walk over states_.
    auto events = std::move(events_);
    events_.clear();
    SendEvents(events);
}

} // namespace platform
