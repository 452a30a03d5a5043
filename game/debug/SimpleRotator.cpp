/*
 * Scales each turn by frame time: at speed 10, half a second gives 5 degrees.
 */
#include "game/debug/SimpleRotator.h"

#include "platform/base/Time.h"
#include "platform/engine/Transform.h"

void SimpleRotator::Update() {
    transform()->Rotate({0, speed * static_cast<float>(platform::Time::deltaTime), 0}, platform::Space::World);
}
