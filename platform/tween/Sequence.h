#pragma once

#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace platform {

// A handle to a sequence (made by Tweens::Sequence()); it is also a tween.
class Sequence : public TweenApi<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenApi(core), sequence_(std::move(core)) {}

    operator Tween() const { return Tween(core_); }

    // Adds a tween (or sequence) that stops playing on its own and becomes part of this one.
    Sequence& Append(const Tween& tween) {
        return Add([&](SequenceCore& s) { s.Append(tween.core()); });
    }
    Sequence& Join(const Tween& tween) {
        return Add([&](SequenceCore& s) { s.Join(tween.core()); });
    }
    Sequence& Insert(float time, const Tween& tween) {
        return Add([&](SequenceCore& s) { s.Insert(time, tween.core()); });
    }
    Sequence& Prepend(const Tween& tween) {
        return Add([&](SequenceCore& s) { s.Prepend(tween.core()); });
    }
    Sequence& AppendCallback(TweenCore::Callback fn) {
        return Add([&](SequenceCore& s) { s.AppendCallback(std::move(fn)); });
    }
    Sequence& InsertCallback(float time, TweenCore::Callback fn) {
        return Add([&](SequenceCore& s) { s.InsertCallback(time, std::move(fn)); });
    }
    Sequence& AppendInterval(float seconds) {
        return Add([&](SequenceCore& s) { s.AppendInterval(seconds); });
    }
    Sequence& PrependInterval(float seconds) {
        return Add([&](SequenceCore& s) { s.PrependInterval(seconds); });
    }

private:
    template <class F> Sequence& Add(F&& fn) {
        if (sequence_ && sequence_->active())
            fn(*sequence_);
        return *this;
    }
    std::shared_ptr<SequenceCore> sequence_;
};

} // namespace platform
