#pragma once

#include <gtest/gtest.h>

#include "autoplay/DragTo.h"
#include "autoplay/Finger.h"
#include "tests/support/TestWorld.h"

namespace levels_testing {

// Steps `drag` with `finger` until it lets go (within 5 s), then runs the frame after the release.
inline void FinishDrag(testing_support::TestWorld& world, autoplay::DragTo& drag, autoplay::Finger& finger) {
    ASSERT_TRUE(world.RunUntil([&] { return !drag.Step(finger); }, 5));
    world.RunFrames(1);
}

// The same with a finger of its own.
inline void FinishDrag(testing_support::TestWorld& world, autoplay::DragTo& drag) {
    autoplay::Finger finger(world.input);
    FinishDrag(world, drag, finger);
}

} // namespace levels_testing
