#pragma once

#include "tests/support/TestWorld.h"

namespace mechanics_testing {

// A world test whose finger goes down at one point of the screen and comes up, a frame each.
class FingerTest : public testing_support::WorldTest {
protected:
    void Press() {
        world->PressAt({540, 300});
        world->RunFrames(1);
    }
    void Lift() {
        world->Release();
        world->RunFrames(1);
    }
};

} // namespace mechanics_testing
