/*
 * Supplies what clip-playing components share: registration with the animation loop, and finding
 * and sending the events that playback passes. CollectEvents turns a span of unwrapped time into
 * event names in firing order, and SendEvents delivers such a list to the player's own object.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/AnimationLoop.h"
#include "platform/engine/GameObject.h"

namespace platform {

namespace {
// A very fast looping clip fires each event at most this many times a frame.
constexpr double kMaxCyclesPerFrame = 64;
} // namespace

ClipPlayer::ClipPlayer() {
    AnimationLoop::Add(this);
}

void ClipPlayer::CollectEvents(const AnimationClip& clip, double from, double to, WrapMode mode, bool includeStart,
                               std::vector<std::string>& out) {
    const auto& events = clip.events();
    double len = clip.length();
    if (events.empty() || from == to || len <= 0)
        return;
    bool forward = to > from;
    auto passed = [&](double t) {
        if (t == from)
            return includeStart;
        return forward ? (t > from && t <= to) : (t < from && t >= to);
    };
    std::vector<std::pair<double, const std::string*>> hits;
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) {
        double first = std::floor(std::min(from, to) / len), last = std::floor(std::max(from, to) / len);
        // Keeps the cycles nearest the later time, so a huge step cannot make the loop below run
        // without bound.
        if (last - first > kMaxCyclesPerFrame)
            first = last - kMaxCyclesPerFrame;
        for (double c = first; c <= last; ++c) {
            bool mirrored = mode == WrapMode::PingPong && std::fmod(std::fabs(c), 2.0) == 1.0;
            for (auto& e : events) {
                // Places the event on the unwrapped time line. For length 2, an event at 0.5 and a
                // move from 1.5 to 4.5, looping hits 2.5 and 4.5; ping-pong mirrors cycle 1 and
                // hits 3.5 and 4.5.
                double t = c * len + (mirrored ? len - e.time : e.time);
                if (passed(t))
                    hits.emplace_back(t, &e.functionName);
            }
        }
    } else {
        // The lambda captures by reference, so it tests against these clamped bounds. Time moving
        // wholly beyond one end collapses to a single point and passes nothing.
        from = std::clamp(from, 0.0, len);
        to = std::clamp(to, 0.0, len);
        if (from == to)
            return;
        forward = to > from;
        for (auto& e : events)
            if (passed(e.time))
                hits.emplace_back(e.time, &e.functionName);
    }
    // A stable sort keeps events at the same time in the order they were gathered.
    std::stable_sort(hits.begin(), hits.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });
    for (auto& h : hits)
        out.push_back(*h.second);
}

std::string ClipPlayer::Owner() const {
    return gameObject() ? gameObject()->name() : name();
}

void ClipPlayer::SendEvents(const std::vector<std::string>& names) {
    Ref<GameObject> self(gameObject());
    for (auto& name : names) {
        // Checked before each send, because handling one event may destroy the object.
        if (!self)
            return;
        AnimationEventReceiver::Send(self.Get(), name);
    }
}

} // namespace platform
