/*
 * Eases the camera toward the player minus an offset captured when the run starts; until then
 * LateUpdate leaves it alone.
 */
#include "game/mechanics/e_series/bag_runner/ECameraFollowMech5.h"

#include "platform/base/Time.h"
#include "platform/engine/Engine.h"

using namespace platform;

Ref<ECameraFollowMech5> ECameraFollowMech5::instance;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { ECameraFollowMech5::instance = nullptr; }), true);
constexpr float FollowRate = 10;
} // namespace

void ECameraFollowMech5::Awake() {
    instance = this;
}

void ECameraFollowMech5::GameStart() {
    offset = player->position() - myCam->position();
    started = true;
}

void ECameraFollowMech5::LateUpdate() {
    if (!started)
        return;
    float dt = static_cast<float>(Time::deltaTime);
    // The clamp stops overshoot on a long frame: at 0.2 s the factor would be 2, and 1 lands
    // exactly on the goal.
    myCam->SetPosition(Vec3::Lerp(myCam->position(), player->position() - offset, Mathf::Clamp01(FollowRate * dt)));
}
