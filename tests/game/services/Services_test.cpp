/*
 * Checks the stored values the game starts from, the repeating haptic pulse and the level names
 * given to analytics. The storage tests put raw values into PlayerPrefs and run the start-up
 * checks, which throw on a value that is not a whole number and log one that is below its minimum.
 * The haptic test measures the times of recorded pulses. The analytics tests create their own
 * GameWorld, because the fixture brings only the bare world.
 */
#include <climits>

#include <gtest/gtest.h>

#include "framework/core/ZorvStoredValues.h"
#include "game/services/HapticMngr.h"
#include "game/services/PrefManager.h"
#include "platform/haptics/Haptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/support/GameWorld.h"

using KUVO::HapticMngr;
using KUVO::PrefManager;

namespace {

class Services : public testing_support::WorldTest {};

// The size of the whole recorded list, so a test takes a count first and compares later counts
// with it.
int Pulses() {
    return static_cast<int>(platform::Haptics::Pulses().size());
}

TEST_F(Services, AFreshInstallReadsItsDefaults) {
    // Levels count from 1 and haptics start switched on; the other values start at 0.
    EXPECT_EQ(PrefManager::gameLevel(), 1);
    EXPECT_EQ(PrefManager::HAPTIC(), 1);
    for (int value : {PrefManager::money(), PrefManager::sceneLevel(), PrefManager::SpecialSceneLevel(),
                      PrefManager::progressbarLevel(), PrefManager::attempNum(), PrefManager::giftIndex(),
                      PrefManager::lastOpenedCharIndex()})
        EXPECT_EQ(value, 0);
}

TEST_F(Services, StoredCountersAreReadAsWholeNumbersOrRefused) {
    // One stored value and its expected outcome. `read` matters only when `error` is empty.
    struct Case {
        std::string key;
        platform::PrefValue stored;
        std::string error; // empty: readable
        int read;
    };
    // A float is refused, not cut down to 3. Whole numbers below the minimum read as the minimum,
    // so level -5 reads 1 and money -20 reads 0, while 7 is kept.
    const std::vector<Case> cases{
        {PrefManager::_gameLevel, std::string("abc"), "stored value \"abc\" of GAMELEVELPREF", 0},
        {PrefManager::_gameLevel, 3.7f, "stored value 3.7 of GAMELEVELPREF", 0},
        {PrefManager::_money, std::string("lots"), "stored value \"lots\" of MONEYPREF", 0},
        {PrefManager::_haptic, std::string("on"), "stored value \"on\" of haptic_", 0},
        {PrefManager::_gameLevel, -5, "", 1},
        {PrefManager::_gameLevel, 0, "", 1},
        {PrefManager::_money, -20, "", 0},
        {PrefManager::_giftIndex, -1, "", 0},
        {PrefManager::_gameLevel, 7, "", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Leaves just this case's key in storage; a refused value from an earlier case would
        // otherwise make this check throw as well.
        platform::PlayerPrefs::DeleteAll();
        if (auto* i = std::get_if<int>(&c.stored))
            platform::PlayerPrefs::SetInt(c.key, *i);
        else if (auto* f = std::get_if<float>(&c.stored))
            platform::PlayerPrefs::SetFloat(c.key, *f);
        else
            platform::PlayerPrefs::SetString(c.key, std::get<std::string>(c.stored));
        world->log.Clear();
        if (!c.error.empty()) {
            try {
                PrefManager::CheckStored();
                ADD_FAILURE() << "accepted";
            } catch (const KUVO::StoredValueError& e) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
            // The check may refuse a value but must not replace or delete it.
            EXPECT_EQ(platform::PlayerPrefs::GetValue(c.key), c.stored) << "left as it was";
            continue;
        }
        PrefManager::CheckStored();
        // Among the readable cases a value differs from its reading only when it was raised to the
        // minimum: -5 against 1 expects one log line, 7 against 7 none.
        bool below = std::get<int>(c.stored) != c.read;
        EXPECT_EQ(world->log.Count("is below"), below ? 1 : 0);
        // Keys other than money and game level fall through to giftIndex, so a readable case for
        // another key needs its own branch here.
        EXPECT_EQ(c.key == PrefManager::_money       ? PrefManager::money()
                  : c.key == PrefManager::_gameLevel ? PrefManager::gameLevel()
                                                     : PrefManager::giftIndex(),
                  c.read);
    }
}

// Every whole number the game and the framework keep, as the start-up check sees it.
TEST_F(Services, EveryStoredKeyIsCheckedBeforePlay) {
    // Written out as literals, so changing a key's name in the code makes this test fail, as the
    // old key would then go unchecked. A new key has to be added by hand.
    const std::vector<std::string> keys{"MONEYPREF",
                                        "GAMELEVELPREF",
                                        "SCENELEVELPREF",
                                        "SPECIALSCENELEVELPREF",
                                        "PROGRESSBARLEVELPREF",
                                        "ATTEMPNUM",
                                        "GIFTINDEX",
                                        "_LASTOPENEDCHARINDEX",
                                        "haptic_",
                                        "_upgrade1const_G",
                                        "_upgrade2const_G",
                                        "GameFirstStart",
                                        "adsungerlastIndex",
                                        "tirnakBoughtIndex",
                                        "eakalemRWIndex",
                                        "farrenklastIndex",
                                        "RatingService.CheckCount",
                                        "RatingService.ShowCount",
                                        "ZorvFramework.SessionCountKey",
                                        "ZorvFramework.IsNewUser",
                                        "didShownAppTracking",
                                        "ZorvGames.Framework.AppTrackingResult",
                                        "Zorv.GDPRConsent.IsShown",
                                        "Zorv.GDPRConsent.Ads",
                                        "Zorv.GDPRConsent.Analytics",
                                        "ZorvGames.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed"};
    // The keys are divided between the framework's check and the game's, so both have to run.
    auto check = [] {
        ZorvStoredValues::CheckStored();
        PrefManager::CheckStored();
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        platform::PlayerPrefs::DeleteAll();
        platform::PlayerPrefs::SetString(key, "abc");
        try {
            check();
            ADD_FAILURE() << "accepted";
        } catch (const platform::StoredValueError& e) {
            // The space after the key keeps a longer key with the same beginning from matching.
            EXPECT_NE(std::string(e.what()).find("\"abc\" of " + key + " "), std::string::npos) << e.what();
        }
        EXPECT_EQ(platform::PlayerPrefs::GetString(key), "abc") << "left as it was";
        // Replaces the text with a number below the minimum of every listed key. Exactly one log
        // line also shows that the two checks do not both handle the same key.
        platform::PlayerPrefs::SetInt(key, INT_MIN);
        world->log.Clear();
        check();
        EXPECT_EQ(world->log.Count("stored value -2147483648 of " + key + " is below"), 1);
    }
}

TEST_F(Services, OneRepeatingPulseRunsAtATimeAndStopsCompletely) {
    int before = Pulses();
    HapticMngr::RegularHaptic(0.5f);
    HapticMngr::RegularHaptic(0.15f);
    world->RunFor(1);
    // One beat from each call at once, then the second call's period only (to the frame).
    const auto& pulses = platform::Haptics::Pulses();
    // In one second the 0.15 period gives about six repeats, and the two immediate beats make
    // eight. Seven leaves room for rounding to frames.
    ASSERT_GE(Pulses() - before, 7);
    // The entries at `before` and `before + 1` are the two immediate beats, so the first gap
    // measured runs from the second call's beat to its first repeat. A 0.5 pulse still running
    // would put an extra beat between these and break a gap.
    for (std::size_t i = before + 2; i < pulses.size(); ++i)
        EXPECT_NEAR(pulses[i].time - pulses[i - 1].time, 0.15, 1.0 / 60 + 1e-6);
    HapticMngr::StopRegularHaptic();
    int stopped = Pulses();
    world->RunFor(1);
    EXPECT_EQ(Pulses(), stopped);
    // Stopping again when nothing runs must be accepted.
    HapticMngr::StopRegularHaptic();

    PrefManager::HAPTIC(0);
    // The switch is read at each beat and not at the start: the pulse runs although nothing is
    // felt, and the single beat is silent too.
    HapticMngr::RegularHaptic(0.1f);
    HapticMngr::HapticMedium();
    world->RunFor(0.5);
    EXPECT_EQ(Pulses(), stopped) << "the switch off silences the beats while the pulse runs";
    EXPECT_TRUE(HapticMngr::hptcrtn.Running());
}

TEST_F(Services, TheAnalyticsIdNamesTheLevelPlayedAfterTheOrderChangedLength) {
    game_testing::GameWorld game(*world);
    // Five levels were played on a longer order; the order now has three, so the stored place starts it again.
    PrefManager::gameLevel(6);
    PrefManager::sceneLevel(5);
    game.Start({{"Brush The Box"}, {"Pop The Cells"}, {"Lip Gloss"}});
    auto& manager = game_testing::GameWorld::Manager();
    // Place 5 lies past the end of three levels and falls back to the first. Wrapping it round
    // would give 5 % 3 = 2, "Lip Gloss".
    ASSERT_EQ(manager.RunningLevel()->sceneInfo, "Brush The Box");
    // 6 is the current level number, so the name comes from the level actually running. Counting
    // through the order would give (6 - 1) % 3 = 2, the wrong title.
    EXPECT_EQ(manager.GetLevelInfoForData(6), "brush_the_box");
    // 8 is not the current number, so the order decides: (8 - 1) % 3 = 1, the second entry.
    EXPECT_EQ(manager.GetLevelInfoForData(8), "pop_the_cells") << "another level number: the order's entry for it";
}

TEST_F(Services, TheLevelStringAndTheAnalyticsTitleFollowTheRunningLevel) {
    game_testing::GameWorld game(*world);
    PrefManager::gameLevel(12);
    game.Start({{"Lip Gloss"}});
    auto& manager = game_testing::GameWorld::Manager();
    EXPECT_EQ(PrefManager::GetCurrentLevelForAnalytics(), "12");
    EXPECT_EQ(manager.GetLevelInfoForData(12), "lip_gloss");
    // On a special level the number stays that of the main level and gets ".1" added.
    manager.isOnSpecialLevel = true;
    EXPECT_EQ(PrefManager::GetCurrentLevelForAnalytics(), "12.1");
}

} // namespace
