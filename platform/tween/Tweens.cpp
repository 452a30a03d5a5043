/*
 * Registers new tweens with TweenManager and applies bulk controls by id or to all live top-level
 * tweens. The counts returned are of tweens matched, including those the action left unchanged,
 * such as one already paused.
 */
#include "platform/tween/Tweens.h"

namespace platform {

namespace {
int ById(const TweenId& id, const std::function<void(TweenCore&)>& action) {
    // Tweens without an id compare equal to an empty one, so without this test Kill on an empty id
    // would end them all.
    if (id.empty())
        return 0;
    return TweenManager::ForEach([&id](const TweenCore& t) { return t.id == id; }, action);
}
int All(const std::function<void(TweenCore&)>& action) {
    return TweenManager::ForEach([](const TweenCore&) { return true; }, action);
}
} // namespace

Tween Tweens::Start(const std::shared_ptr<TweenCore>& core) {
    TweenManager::Add(core);
    return Tween(core);
}

platform::Sequence Tweens::Sequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return platform::Sequence(core);
}

int Tweens::Kill(const TweenId& id, bool complete) {
    // With complete set, a tween without end is killed where it stands, since Complete ignores it.
    return ById(id, [complete](TweenCore& t) { t.Kill(complete); });
}
int Tweens::Pause(const TweenId& id) {
    return ById(id, [](TweenCore& t) { t.Pause(); });
}
int Tweens::Play(const TweenId& id) {
    return ById(id, [](TweenCore& t) { t.Play(); });
}
int Tweens::Restart(const TweenId& id) {
    return ById(id, [](TweenCore& t) { t.Restart(); });
}
int Tweens::Complete(const TweenId& id) {
    return ById(id, [](TweenCore& t) { t.Complete(); });
}
int Tweens::KillAll(bool complete) {
    return All([complete](TweenCore& t) { t.Kill(complete); });
}
int Tweens::PauseAll() {
    return All([](TweenCore& t) { t.Pause(); });
}
int Tweens::PlayAll() {
    return All([](TweenCore& t) { t.Play(); });
}

bool Tweens::IsTweening(const TweenId& id) {
    bool playing = false;
    // The match count isn't enough, because a paused or completed tween can still be live.
    ById(id, [&playing](TweenCore& t) { playing = playing || t.playing(); });
    return playing;
}

} // namespace platform
