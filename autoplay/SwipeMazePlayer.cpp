/*
 * Each frame first advances the swipe in progress and goes no further until the finger is up.
 * Between swipes it finds the waypoint that `Ply` rests on, searches the links breadth-first for
 * the nearest finish, and swipes toward the first waypoint on that path. The waypoint last swiped
 * from is remembered, so a swipe isn't repeated before its effect can show.
 */
#include "autoplay/SwipeMazePlayer.h"

#include <deque>
#include <map>

#include "autoplay/Pace.h"
#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Easwipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Pointtarget_ea.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Rasp_ea.h"

using namespace platform;

namespace autoplay {

namespace {

// Also the search's starting best, so a waypoint at this distance or farther never counts and a
// grater between waypoints gives null.
constexpr float RestDistance = 0.03f;
// Frames to see the grater leave before swiping again.
constexpr int Patience = 30;

Transform* Nearest(const std::vector<Ref<Pointtarget_ea>>& points, Vector3 at) {
    Transform* best = nullptr;
    float bestDistance = RestDistance;
    for (const auto& point : points) {
        if (!point || !point->gameObject()->activeInHierarchy())
            continue;
        float d = Vec3::Distance(point->transform()->position(), at);
        if (d < bestDistance) {
            best = point->transform();
            bestDistance = d;
        }
    }
    return best;
}

// The first waypoint on a shortest path along the drawn links from `from` to a finish.
Transform* NextStep(Transform* from) {
    std::map<Transform*, Transform*> cameFrom{{from, nullptr}};
    std::deque<Transform*> open{from};
    while (!open.empty()) {
        Transform* at = open.front();
        open.pop_front();
        auto point = at->gameObject()->GetComponent<Pointtarget_ea>();
        // A finish that is the start itself is expanded like the rest, as it has no first step to
        // return. For from, A, B with B the finish, the walk back stops at A.
        if (point->IsFinish && at != from) {
            while (cameFrom[at] != from)
                at = cameFrom[at];
            return at;
        }
        // `cameFrom` doubles as the visited set, so loops in the maze end.
        for (const auto& next : {point->Up, point->Back, point->Left, point->Right})
            if (next && !cameFrom.contains(next.Get())) {
                cameFrom[next.Get()] = at;
                open.push_back(next.Get());
            }
    }
    return nullptr;
}

} // namespace

void SwipeMazePlayer::Step(Finger& finger) {
    if (swipe_.Step(finger))
        return;
    auto level = Easwipe::ea;
    if (!level || !level->isActiveAndEnabled() || !level->IsLife || !level->Ply)
        return;
    if (level != level_) {
        level_ = level;
        points_ = level->gameObject()->GetComponentsInChildren<Pointtarget_ea>(true);
    }
    Transform* at = Nearest(points_, level->Ply->transform()->position());
    if (!at)
        return;
    // A new waypoint is swiped from at once; the same one returns for 29 frames and swipes again
    // on the 30th.
    if (at == from_.Get() && ++waited_ < Patience)
        return;
    Transform* next = NextStep(at);
    if (!next)
        return;
    Vector2 here = Sight::PointOf(at->position());
    Vector2 way = Sight::PointOf(next->position()) - here;
    // Normalizing a zero vector would give NaN positions.
    if (glm::length(way) < 1)
        return;
    Vector2 from = here - glm::normalize(way) * Sight::Pixels(120);
    // Released within the level's swipe window at any time scale.
    swipe_ = Stroke::Swipe(from, from + glm::normalize(way) * Sight::Pixels(260), QuickFrames(6));
    from_ = at;
    waited_ = 0;
    swipe_.Step(finger);
}

} // namespace autoplay
