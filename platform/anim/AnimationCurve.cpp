/*
 * Builds keyed curves and samples them. The constructors and AddKey keep the keys sorted by time,
 * which the binary searches rely on. Evaluate first maps the time into the key range through
 * WrapTime, then finds the two keys around it and interpolates between them.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Keys with equal times are kept in their given order, so at exactly that time the last of
    // them supplies the value.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe{timeStart, valueStart, 0, 0}};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd)
        return AnimationCurve{Keyframe{timeStart, valueStart, 0, 0}};
    return AnimationCurve{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto pos =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (pos != keys_.end() && pos->time == key.time)
        return -1;
    auto inserted = keys_.insert(pos, key);
    return static_cast<int>(inserted - keys_.begin());
}

// With keys from 1 to 3 the span is 2. Time 4.5 has offset 3.5: Loop leaves 1.5 and returns 2.5,
// while PingPong runs back from the end, 4 - 3.5 = 0.5, and returns 1.5. Floor also handles
// negative offsets: time 0.5 loops to 2.5.
float AnimationCurve::WrapTime(float time) const {
    float first = firstTime(), last = lastTime(), span = last - first;
    bool before = time < first;
    if ((!before && time <= last) || span <= 0)
        return std::clamp(time, first, last);
    WrapMode mode = before ? preWrapMode : postWrapMode;
    float offset = time - first;
    switch (mode) {
    case WrapMode::Loop:
        return first + (offset - std::floor(offset / span) * span);
    case WrapMode::PingPong: {
        float cycle = offset - std::floor(offset / (2 * span)) * 2 * span;
        return first + (cycle <= span ? cycle : 2 * span - cycle);
    }
    default:
        return before ? first : last;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0;
    if (keys_.size() == 1)
        return keys_.front().value;
    float t = WrapTime(time);
    // The next key is strictly later than t and the one before it is not, so dt below is above
    // zero even among keys with equal times.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys_.end())
        return keys_.back().value;
    if (next == keys_.begin())
        return keys_.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // A step holds the earlier key's value until the later key's time is reached.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    float dt = b.time - a.time;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so they are scaled by dt. From (0, 0) to (2, 4) with
    // flat tangents, t = 0.5 gives s = 0.25, h01 = 0.15625 and a value of 0.625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace platform
