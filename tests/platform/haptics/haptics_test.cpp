/*
 * Checks that a played preset is kept as a pulse with its time and also written to the journal,
 * and that switching haptics off stops both. Pulses and the enabled flag are static, so the last
 * test makes sure that a shutdown resets them for the next run.
 */
#include "platform/haptics/Haptics.h"

#include "platform/base/Journal.h"
#include "platform/base/Time.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

class HapticsTest : public testing_support::WorldTest {};

TEST_F(HapticsTest, EachPresetIsRecordedWithItsTimeAndJournalled) {
    Haptics::PlayPreset(HapticPreset::LightImpact);
    world->RunFrames(3);
    // Taken after three frames, so it differs from the first pulse, which was played at time 0
    // before any frame had run. The next two pulses are played with no frame between them and
    // share this time.
    double later = Time::time;
    Haptics::PlayPreset(HapticPreset::MediumImpact);
    Haptics::PlayPreset(HapticPreset::HeavyImpact);

    auto& pulses = Haptics::Pulses();
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0].preset, HapticPreset::LightImpact);
    EXPECT_EQ(pulses[0].time, 0.0);
    EXPECT_EQ(pulses[1].preset, HapticPreset::MediumImpact);
    EXPECT_GT(later, 0.0);
    EXPECT_EQ(pulses[1].time, later);
    EXPECT_EQ(pulses[2].preset, HapticPreset::HeavyImpact);

    auto journal = Journal::From("haptics");
    ASSERT_EQ(journal.size(), 3u);
    // In the order played; the journal entry is named after the preset and carries an empty object
    // as data.
    const char* names[] = {"LightImpact", "MediumImpact", "HeavyImpact"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(journal[i].name, names[i]);
        EXPECT_EQ(journal[i].time, pulses[i].time);
        EXPECT_EQ(journal[i].data, nlohmann::json::object());
    }
}

TEST_F(HapticsTest, SwitchedOffPlaysNothingUntilSwitchedOnAgain) {
    Haptics::SetEnabled(false);
    Haptics::PlayPreset(HapticPreset::MediumImpact);
    EXPECT_TRUE(Haptics::Pulses().empty());
    // The journal is checked too, as a preset that is not played must leave no record there
    // either.
    EXPECT_EQ(Journal::Count("haptics", "MediumImpact"), 0);

    Haptics::SetEnabled(true);
    Haptics::PlayPreset(HapticPreset::MediumImpact);
    EXPECT_EQ(Haptics::Pulses().size(), 1u);
    EXPECT_EQ(Journal::Count("haptics", "MediumImpact"), 1);
}

TEST_F(HapticsTest, ShutdownForgetsPulsesAndSwitchesBackOn) {
    Haptics::PlayPreset(HapticPreset::LightImpact);
    // Switched off on purpose, so that finding it on again can only come from the restart.
    Haptics::SetEnabled(false);
    Engine::Shutdown();
    Engine::Init();
    EXPECT_TRUE(Haptics::Pulses().empty());
    EXPECT_TRUE(Haptics::Enabled());
}

} // namespace
