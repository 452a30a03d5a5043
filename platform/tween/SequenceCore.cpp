/*
 * Plays a list of items, sorted by start time, as one tween. Adding an item grows duration and
 * records lastStart_ for Join. During play ApplyAt turns a position and a pass number into moves
 * of the timeline, and MoveTimeline drives the nested tweens and fires the callbacks between the
 * old time and the new one.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace platform {

SequenceCore::SequenceCore() : TweenCore(0) {
    ease = Ease::Linear;
}

void SequenceCore::Place(Item item) {
    // upper_bound puts an item after those with an equal start, so items at the same time run in
    // the order they were added.
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), item.start, [](double t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
}

void SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !tween->active() || tween.get() == this)
        return;
    tween->Nest();
    // The delay becomes part of the start: a 3 second tween with delay 0.5 inserted at 2 starts at
    // 2.5 and stretches duration to at least 5.5.
    double start = time + tween->delay;
    tween->delay = 0;
    // An endless tween has no finite length to place on the timeline, so it plays once.
    if (tween->loops < 0)
        tween->loops = 1;
    // The time before the delay is kept, so a joined tween does not inherit this one's delay.
    lastStart_ = time;
    duration = static_cast<float>(std::max<double>(duration, start + tween->FullDuration()));
    Place(Item{start, tween, nullptr});
}

void SequenceCore::InsertCallback(double time, Callback callback) {
    lastStart_ = time;
    duration = static_cast<float>(std::max<double>(duration, time));
    Place(Item{time, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds) {
    lastStart_ = duration;
    duration = static_cast<float>(duration + seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    for (auto& i : items_)
        i.start += seconds;
    lastStart_ = 0;
    duration = static_cast<float>(duration + seconds);
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !tween->active() || tween.get() == this)
        return;
    // The shift comes first, or the new tween would be moved too; it also has to read the delay
    // before Insert clears it.
    PrependInterval(tween->delay + tween->FullDuration());
    Insert(0, tween);
}

void SequenceCore::MoveTimeline(double time) {
    double from = time_;
    time_ = time;
    if (time >= from) {
        for (auto& i : items_) {
            // A callback may have killed the sequence, so this is checked before each item.
            if (!active())
                return;
            if (i.callback) {
                // The old time is excluded, so a callback does not fire twice; fresh_ lets one at
                // time 0 fire on the first move.
                if (i.start <= time && (i.start > from || (fresh_ && i.start == from)))
                    Fire(i.callback);
                continue;
            }
            if (time >= i.start && (i.tween->elapsed() < time - i.start || !i.tween->complete()))
                i.tween->GotoNested(std::min(time - i.start, i.tween->FullDuration()), true);
        }
        fresh_ = false;
        return;
    }
    // Latest first, so that the earliest tween writes last: with x going 0 to 5 and then 5 to 9, x
    // returns to 5 and then to 0.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && from > it->start)
            it->tween->GotoNested(std::max(0.0, time - it->start), false);
    fresh_ = time == 0;
}

void SequenceCore::ApplyAt(double position, int loop) {
    // A lower pass number means a restart, so the timeline is rewound before playing on.
    if (loop < loop_) {
        MoveTimeline(0);
        loop_ = 0;
    }
    bool yoyo = loopType == LoopType::Yoyo;
    // Plays every pass that a large step skipped to its end, so its callbacks and final values are
    // not lost. An odd yoyo pass ends at 0; the other loop types rewind to 0 after each pass.
    while (loop_ < loop && active()) {
        MoveTimeline(yoyo && loop_ % 2 == 1 ? 0 : duration);
        ++loop_;
        if (!yoyo)
            MoveTimeline(0);
    }
    if (!active())
        return;
    float t = duration > 0 ? static_cast<float>(position / duration) : 1.f;
    // An odd yoyo pass runs backward: a quarter of the way in, the timeline stands at 0.75.
    if (yoyo && loop % 2 == 1)
        t = 1 - t;
    MoveTimeline(EaseOf(t) * duration);
}

void SequenceCore::Killed() {
    for (auto& i : items_)
        if (i.tween)
            i.tween->KillQuietly();
}

} // namespace platform
