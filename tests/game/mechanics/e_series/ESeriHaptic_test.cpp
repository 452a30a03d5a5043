/*
 * Checks that the haptic limiter turns continuous action into spaced pulses, whether it is fed
 * from frames alone or from frames and physics steps together. The first test lets a component act
 * for a simulated second and inspects the recorded pulse times; the second calls the limiter
 * directly with chosen time steps.
 */
#include <gtest/gtest.h>

#include "game/mechanics/e_series/ESeriHaptic.h"
#include "platform/base/Time.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "tests/support/TestWorld.h"

namespace {

// A controller acting every frame, and also at every physics step when `fromSteps`.
class Acting : public platform::Behaviour {
public:
    ESeriHaptic haptic;
    bool fromSteps = false;
    void Update() override { haptic.SeriHaptic(static_cast<float>(platform::Time::deltaTime)); }
    void FixedUpdate() override {
        if (fromSteps)
            haptic.SeriHaptic(static_cast<float>(platform::Time::fixedDeltaTime));
    }
};

class ESeriHapticTest : public testing_support::WorldTest {};

TEST_F(ESeriHapticTest, SteadyActionPulsesFourOrFiveTimesASecondNeverWithin02s) {
    for (bool fromSteps : {false, true}) {
        SCOPED_TRACE(fromSteps ? "frames and steps" : "frames");
        // The pulse list carries over from the first pass to the second, so each pass counts from
        // the size it found.
        const auto first = platform::Haptics::Pulses().size();
        auto* acting = platform::GameObject::Create("Acting")->AddComponent<Acting>();
        acting->fromSteps = fromSteps;
        world->RunFor(1);
        // Otherwise this component would go on pulsing during the next pass.
        acting->gameObject()->SetActive(false);
        const auto& pulses = platform::Haptics::Pulses();
        EXPECT_GE(pulses.size() - first, 4u);
        EXPECT_LE(pulses.size() - first, 5u);
        // Starting at the second pulse of the pass leaves out the gap between passes.
        for (std::size_t i = first + 1; i < pulses.size(); ++i)
            EXPECT_GE(pulses[i].time - pulses[i - 1].time, 0.2 - 1e-9);
    }
}

TEST_F(ESeriHapticTest, TwoCalls01sApartAfterAPulseGiveNone) {
    ESeriHaptic haptic;
    haptic.SeriHaptic(0.25f);
    ASSERT_EQ(platform::Haptics::Pulses().size(), 1u);
    // The two steps add up to just 0.2, which must not be enough for another pulse.
    haptic.SeriHaptic(0.1f);
    haptic.SeriHaptic(0.1f);
    EXPECT_EQ(platform::Haptics::Pulses().size(), 1u);
}

} // namespace
