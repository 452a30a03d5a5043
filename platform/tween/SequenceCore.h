#pragma once

#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

// A timeline of nested tweens, callbacks and intervals that plays as one tween. Nested tweens
// start (capture their start values) when the timeline first reaches them; a nested tween's delay
// moves its place on the timeline. Callbacks fire when the timeline passes them going forward.
// A restart or a new Restart pass rewinds the nested tweens to their start values, latest first.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    void Insert(double time, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double time, Callback callback);
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween); }
    void AppendCallback(Callback callback) { InsertCallback(duration, std::move(callback)); }
    void AppendInterval(double seconds);
    // Shifts everything later by `seconds`.
    void PrependInterval(double seconds);
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    // At the start of the last tween, callback or interval added.
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastStart_, tween); }

protected:
    void Startup() override {}
    void ApplyAt(double position, int loop) override;
    void Killed() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween; // or a callback
        Callback callback;
    };
    void Place(Item item);
    // Moves the timeline to `time`; going back rewinds without callbacks.
    void MoveTimeline(double time);

    std::vector<Item> items_;
    double lastStart_ = 0;
    double time_ = 0;
    int loop_ = 0;
    bool fresh_ = true;
};

} // namespace platform
