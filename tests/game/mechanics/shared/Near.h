#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace mechanics_testing {

// Each axis within `tolerance` of the expected one.
inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected, double tolerance = 1e-4) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
}

} // namespace mechanics_testing
