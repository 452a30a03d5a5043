/*
 * Runs FingerClip's formulas as a table, where each row holds a call and the number it must give.
 * The fixture holds the frame time at 0.02 s, and the single test body makes the row's call and
 * compares within 1e-5. No world or frame loop is involved, so the frame time is the one piece of
 * shared state.
 */
#include <functional>

#include <gtest/gtest.h>

#include "game/mechanics/shared/FingerClip.h"
#include "platform/base/Time.h"

namespace {

struct FormCase {
    const char* what;
    // Kept as a function so that the call happens in the test body, after SetUp. Called while the
    // table is built, it would read a frame time not yet set.
    std::function<float()> form;
    float expected;
};

class FingerClipForms : public testing::TestWithParam<FormCase> {
protected:
    // The squeeze rows show the scaling: 50 × 0.02 = 1, while 100 × 0.02 = 2 is cut to 1.3.
    void SetUp() override { platform::Time::deltaTime = 0.02; }
    // The frame time is static, so a value left here would reach later tests.
    void TearDown() override { platform::Time::deltaTime = 0; }
};

TEST_P(FingerClipForms, GiveTheSpeedOrValueOfTheirLevels) {
    EXPECT_NEAR(GetParam().form(), GetParam().expected, 1e-5) << GetParam().what;
}

using F = FingerClip;
INSTANTIATE_TEST_SUITE_P(
    Table, FingerClipForms,
    testing::Values(
        FormCase{"scrub capped at 0.4", [] { return F::Scrub(10, 5); }, 0.4f},
        FormCase{"scrub against its direction", [] { return F::Scrub(-10, 5); }, 0},
        FormCase{"comb: a fast downward drag", [] { return F::KeepLast(1.1f, true, -30, -5, 6); }, 2.4f},
        FormCase{"comb: a resting finger keeps the speed", [] { return F::KeepLast(1.1f, true, 0, -5, 6); }, 1.1f},
        FormCase{"comb: an upward drag keeps the speed", [] { return F::KeepLast(1.1f, true, 10, -5, 6); }, 1.1f},
        FormCase{"comb: released", [] { return F::KeepLast(1.1f, false, -30, -5, 6); }, 0},
        FormCase{"squeeze: an upward drag", [] { return F::ADM7Squeeze(0.7f, true, 50); }, 1},
        FormCase{"squeeze: capped at 1.3", [] { return F::ADM7Squeeze(0.7f, true, 100); }, 1.3f},
        FormCase{"squeeze: a downward drag keeps it", [] { return F::ADM7Squeeze(0.7f, true, -5); }, 0.7f},
        FormCase{"squeeze: released", [] { return F::ADM7Squeeze(0.7f, false, 50); }, 0},
        FormCase{"inside a window",
                 [] {
                     return F::InWindows(0.5, 0.3f, {{0.49, 0.67}, {1.48, 1.718}});
                 },
                 2},
        FormCase{"between windows",
                 [] {
                     return F::InWindows(1, 0.3f, {{0.49, 0.67}, {1.48, 1.718}});
                 },
                 0.3f},
        FormCase{"fill eased toward its target", [] { return F::Fill(0, 1.2f, 1); }, 0.024f},
        FormCase{"linear fill stops at its end", [] { return F::FillLinear(0.99f, 1, 1); }, 1}));

} // namespace
