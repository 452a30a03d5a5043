/*
 * Starts a simulated game scene, registers the debug options and then sets or invokes them by
 * name, as someone at the panel would. The effects are read back from the stored preferences, the
 * running scene manager, the settings and the world's log. Level ends and the win panel arrive
 * after a delay, so the tests about them advance simulated time before they check. The panel and
 * the manager are reached through static calls, so a scene has to be running before an option is
 * used.
 */
#include <gtest/gtest.h>

#include "framework/settings/ZorvFrameworkSettingsRemoteConfigExtension.h"
#include "game/debug/ColorPickerUI.h"
#include "game/debug/DebugOptionsStandardSetup.h"
#include "game/debug/DebuggerManager.h"
#include "game/debug/MaterialPickerScript.h"
#include "game/meta/UpgradeSystem.h"
#include "game/services/PrefManager.h"
#include "platform/debugpanel/ColorPicker.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/debugpanel/DebugPanelError.h"
#include "content/scenes/GameScene.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/support/GameWorld.h"

using game_testing::GameWorld;
using game_testing::LevelEntry;
using KUVO::PrefManager;
using platform::DebugPanel;

namespace {

class GameDebugOptions : public testing_support::WorldTest {
protected:
    // Built by a member initializer, which runs before SetUp, so the base fixture must already
    // have created the world in its constructor.
    GameWorld game{*world};

    // The options are added only once the scene runs. A test that builds its own scene has to add
    // the container itself, after loading.
    void Start(const std::vector<LevelEntry>& levels) {
        game.Start(levels);
        DebugPanel::AddContainer(DebugOptionsStandardSetup::Instance());
    }
    // Looks an option up by "category/name" in a fresh listing, so the value is the current one. A
    // missing option gives "(none)", which lets a test tell a removed option from one with an
    // empty value.
    std::string Value(const std::string& path) {
        for (auto& o : DebugPanel::List())
            if (o.category + "/" + o.name == path)
                return o.value;
        return "(none)";
    }
    // Counts over the whole log of the test, so a second won level raises the result to 2 and does
    // not start again at 1.
    int Wins() { return world->log.Count("LEVEL WIN"); }
};

// Names count from zero and match the position in the list, so a level's sceneInfo tells which
// index was chosen: "Level 4" is the fifth entry.
std::vector<LevelEntry> Levels(int count, int stages = 1) {
    std::vector<LevelEntry> levels;
    for (int i = 0; i < count; ++i)
        levels.push_back({"Level " + std::to_string(i), stages});
    return levels;
}

TEST_F(GameDebugOptions, LevelThenLoadSceneWrapsOnTheOrderAndLevelRangesFromOne) {
    Start(Levels(20));
    // Game levels count from one and positions from zero: (25 - 1) % 20 = 4. Setting the option
    // already changes the shown ID and info, before LoadScene starts anything.
    DebugPanel::Set("Level", "25");
    EXPECT_EQ(Value("Game/LevelID"), "4");
    EXPECT_EQ(Value("Game/LevelInfo"), "Level 4");
    DebugPanel::Invoke("LoadScene");
    // The game level is stored unwrapped as 25, while the scene level holds the wrapped position
    // 4.
    EXPECT_EQ(PrefManager::gameLevel(), 25);
    EXPECT_EQ(PrefManager::sceneLevel(), 4);
    EXPECT_EQ(GameWorld::Manager().currentOrder->sceneInfo, "Level 4");

    // Zero lies below the first level. LevelID refuses even 3, which would be a valid position,
    // because it only reports what Level leads to.
    EXPECT_THROW(DebugPanel::Set("Level", "0"), platform::DebugPanelError);
    EXPECT_THROW(DebugPanel::Set("LevelID", "3"), platform::DebugPanelError);
    EXPECT_THROW(DebugPanel::Set("TimeScale", "0"), platform::DebugPanelError);
    DebugPanel::Set("Money", "500");
    EXPECT_EQ(PrefManager::money(), 500);
}

// A plain remainder would be negative below level 1. With three levels, level 0 gives -1, which
// wraps to 2, and level -4 gives -5, which wraps to 1.
TEST_F(GameDebugOptions, SceneLevelOfAGameLevelIsNeverNegative) {
    Start(Levels(3));
    auto& manager = GameWorld::Manager();
    EXPECT_EQ(manager.GetMySceneLevel(1), 0);
    EXPECT_EQ(manager.GetMySceneLevel(0), 2);
    EXPECT_EQ(manager.GetMySceneLevel(-4), 1);
    // An empty order has no length to divide by, so the position falls back to 0 and the info to
    // an empty text.
    manager.order.clear();
    EXPECT_EQ(manager.GetMySceneLevel(7), 0);
    EXPECT_EQ(manager.GetLevelInfo(7), "");
}

TEST_F(GameDebugOptions, LevelCompleteWinsOnceWhateverTheControllerReportsAfter) {
    Start(Levels(2, 3));
    auto& ui = GameWorld::Ui();
    game.Tap(ui._ingame.TaptoStartButton);
    DebugPanel::Invoke("LevelComplete");
    // Invoked again before any time has passed, so the second request meets a win that is still
    // pending.
    DebugPanel::Invoke("LevelComplete");
    world->RunFor(0.6);
    EXPECT_TRUE(GameWorld::Shown(ui.WinPanel));
    // A controller without a guard goes on reporting its stages.
    for (int i = 0; i < 3; ++i)
        GameWorld::Manager().StageCompleted();
    world->RunFor(2);
    EXPECT_EQ(Wins(), 1);

    // The last stage's pending end and the skip button: still one win.
    game.ClaimAndContinue();
    // The three completions finish the second level, and no time runs before the skip button, so
    // two ways of ending the level are pending together. The count may go from 1 to 2 but not to
    // 3.
    for (int i = 0; i < 3; ++i)
        game.CompleteStage();
    GameWorld::Manager().SkipButtonForDebugging();
    world->RunFor(2);
    EXPECT_EQ(Wins(), 2);
}

// Won from the first start screen, the level leaves neither its tap to start nor its upgrade button live until the
// win panel shows: no stage of it starts, no upgrade place stays open over the next level, and the next level's
// first stage starts once.
TEST(GameDebugLevelComplete, OnTheFirstStartScreenLeavesNothingToStart) {
    // Both controls of the start screen are tried, since either could still act on a level that is
    // already won.
    const std::vector<std::string> taps = {"tap to start", "upgrade button"};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap);
        // A world of its own for each case keeps log counts and saved progress from leaking into
        // the next. That is why this is a plain TEST and not one on the fixture, whose single
        // world would serve both cases.
        testing_support::TestWorld world;
        GameWorld game(world);
        game.Start(Levels(2, 2));
        DebugPanel::AddContainer(DebugOptionsStandardSetup::Instance());
        world.RunFor(0.4);
        auto& ui = GameWorld::Ui();
        DebugPanel::Invoke("LevelComplete");
        // Tapped after the win was requested but before the panel shows, which is the gap in which
        // the start screen could still react.
        game.Tap(tap == taps[0] ? ui._ingame.TaptoStartButton : ui.UpgradeButton);
        world.RunFor(0.6);
        EXPECT_TRUE(GameWorld::Shown(ui.WinPanel));
        EXPECT_EQ(world.log.Count("STAGE'I BASLADI"), 0) << "a stage of the won level started";
        game.ClaimAndContinue();
        world.RunFor(1);
        EXPECT_FALSE(GameWorld::Shown(platform::Ref<platform::GameObject>(ui.UpgradePlace->gameObject())));
        // The count covers both levels. It was 0 at the win panel, so this single start belongs to
        // the next level, which begins without a tap.
        EXPECT_EQ(world.log.Count("STAGE'I BASLADI"), 1) << "the next level's first stage";
    }
}

// The level has one stage, so completing it leaves a level end waiting when LoadScene replaces the
// level. Level 3 maps to position (3 - 1) % 3 = 2. Two seconds would be enough for the old end to
// log a win if it had survived.
TEST_F(GameDebugOptions, LoadSceneDropsTheOutgoingLevelsPendingEnd) {
    Start(Levels(3));
    game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
    game.CompleteStage();
    DebugPanel::Set("Level", "3");
    DebugPanel::Invoke("LoadScene");
    world->RunFor(2);
    EXPECT_EQ(Wins(), 0);
    EXPECT_EQ(GameWorld::Manager().currentOrder->sceneInfo, "Level 2");
}

TEST_F(GameDebugOptions, ARemoteOverrideChangesTheSettingAndRemovingRestoresIt) {
    // Set before the options are enabled, so that removing them has to bring back this 4 and not
    // some built-in default.
    game.settings->levelsBeforeNoInternetPopup = 4;
    Start(Levels(1));
    DebugPanel::Invoke("AddRemoteConfigSettings");
    EXPECT_TRUE(world->log.Contains("Remote config options enabled!"));
    // An enumeration gets no option.
    EXPECT_TRUE(world->log.Contains("Creating option for AuthorizationType has failed!"));
    EXPECT_THROW(DebugPanel::Set("AuthorizationType", "0"), platform::DebugPanelError);

    DebugPanel::Set("hasAdsEndOfStages", "true");
    DebugPanel::Set("LevelsBeforeNoInternetPopup", "7");
    DebugPanel::Set("levelOrder", "0,0");
    EXPECT_TRUE(game.settings->hasAdsEndOfStages);
    EXPECT_EQ(game.settings->levelsBeforeNoInternetPopup, 7);
    EXPECT_EQ(game.settings->levelOrder, "0,0");
    EXPECT_EQ(Value("RemoteConfigOptions/LevelsBeforeNoInternetPopup"), "7");
    // A later write of another key keeps the earlier overrides.
    DebugPanel::Set("interstitialFrequency", "1.5");
    EXPECT_EQ(game.settings->levelsBeforeNoInternetPopup, 7);
    EXPECT_FLOAT_EQ(game.settings->interstitialFrequency, 1.5f);
    // One entry for each overridden key: the ads flag, the popup count, the level order and the
    // interstitial frequency.
    EXPECT_EQ(game.settings->DebugOverrideValues.size(), 4u);

    // A value the field cannot take is refused and leaves the field as it was.
    auto events = game.settings->AttributionKeys.ReachLevelEvents.size();
    EXPECT_THROW(DebugPanel::Set("ReachLevelEvents", "{not json"), platform::DebugPanelError);
    EXPECT_EQ(game.settings->AttributionKeys.ReachLevelEvents.size(), events);

    // Enabling a second time only logs a notice. The overrides made so far still have to be undone
    // by the single removal below.
    DebugPanel::Invoke("AddRemoteConfigSettings");
    EXPECT_TRUE(world->log.Contains("Remote config options already enabled!"));

    // Removal does three things: it restores the fields, empties the override table and takes the
    // options off the panel, so the lookup gives "(none)".
    DebugPanel::Invoke("RemoveRemoteConfigSettings");
    EXPECT_FALSE(game.settings->hasAdsEndOfStages);
    EXPECT_EQ(game.settings->levelsBeforeNoInternetPopup, 4);
    EXPECT_EQ(game.settings->levelOrder, "");
    EXPECT_FLOAT_EQ(game.settings->interstitialFrequency, 20);
    EXPECT_TRUE(game.settings->DebugOverrideValues.empty());
    EXPECT_EQ(Value("RemoteConfigOptions/hasAdsEndOfStages"), "(none)");
    EXPECT_TRUE(world->log.Contains("Remote config options disabled!"));
}

TEST_F(GameDebugOptions, RefreshReadsTheRemoteListsAgain) {
    Start(Levels(3));
    // The order lists positions in the full level list, so "2,1" keeps two of the three levels and
    // puts "Level 2" first. Writing the setting changes nothing by itself until the refresh reads
    // it.
    game.settings->levelOrder = "2,1";
    game.settings->vipLevelWhichLevel = "4";
    DebugPanel::Invoke("RefreshRemoteValues");
    auto& manager = GameWorld::Manager();
    ASSERT_EQ(manager.order.size(), 2u);
    EXPECT_EQ(manager.order[0]->sceneInfo, "Level 2");
    EXPECT_EQ(manager.SpecialLevelOrdersIndexes, "4");
}

TEST_F(GameDebugOptions, RefreshKeepsTheAuthoredVipPositionsWhileTheRemoteOnesAreEmpty) {
    // The scene is put together by hand here because Start takes only a list of levels and has no
    // way to pass VIP positions.
    auto catalogue = GameWorld::Catalogue(Levels(4), Levels(2));
    catalogue.vipPositions = {1, 2};
    content::RegisterGameScene(catalogue, "GameScene");
    platform::SceneManager::LoadScene("GameScene", platform::LoadSceneMode::Additive);
    world->RunFrames(1);
    DebugPanel::AddContainer(DebugOptionsStandardSetup::Instance());
    auto& manager = GameWorld::Manager();
    ASSERT_EQ(manager.SpecialLevelOrdersListIndexes, (std::vector<int>{1, 2}));
    DebugPanel::Invoke("RefreshRemoteValues");
    EXPECT_EQ(manager.SpecialLevelOrdersListIndexes, (std::vector<int>{1, 2}));
    EXPECT_TRUE(GameWorld::Ui().showSpecialLevels);

    // A remote value, once refreshed in, decides.
    game.settings->vipLevelWhichLevel = "3";
    DebugPanel::Invoke("RefreshRemoteValues");
    // The second refresh shows that the list is replaced and not appended to: it stays {3} and
    // does not become {3, 3}.
    DebugPanel::Invoke("RefreshRemoteValues");
    EXPECT_EQ(manager.SpecialLevelOrdersListIndexes, (std::vector<int>{3}));
}

TEST_F(GameDebugOptions, MaterialIndexTakesOnlyTheAuthoredEntriesAndThePickedColourKeepsItsAlpha) {
    Start(Levels(1));
    auto& manager = GameWorld::Manager();
    ASSERT_EQ(manager.matpickerscript->_mymaterialsettings.size(), 2u);
    // Lists the options anew on every call, so the result follows the entries as they are now. It
    // is empty when the option is missing, hence the check before it is dereferenced.
    auto range = [] {
        for (auto& o : DebugPanel::List())
            if (o.name == "MaterialIndex")
                return o.range;
        return std::optional<platform::OptionRange>();
    };
    ASSERT_TRUE(range());
    EXPECT_EQ(range()->max, 1);
    // The two entries allow 0 and 1. The values tried are the first one beyond, a negative one and
    // the largest 32-bit int, where adding one before comparing would overflow. A refused value
    // leaves the index at 0.
    for (const char* beyond : {"2", "-1", "2147483647"})
        EXPECT_THROW(DebugPanel::Set("MaterialIndex", beyond), platform::DebugPanelError) << beyond;
    EXPECT_EQ(manager.MaterialIndex, 0);

    DebugPanel::Invoke("OpenColorPicker");
    DebugPanel::Set("MaterialIndex", "1");
    DebugPanel::Set("PickedColor", "1,0,0,0.5");
    EXPECT_EQ(manager.matpickerscript->_mymaterialsettings[1]._mat->color(), platform::Color(1, 0, 0, 0.5f));
    // The last two hex digits are the alpha: 0x80 is 128, so the material gets 128 / 255, about
    // 0.502.
    DebugPanel::Set("PickedColor", "#00ff0080");
    EXPECT_NEAR(manager.matpickerscript->_mymaterialsettings[1]._mat->color().a, 128 / 255.0, 1e-6);

    manager.matpickerscript->_mymaterialsettings.resize(1);
    EXPECT_EQ(range()->max, 0) << "the range follows the entries";
}

TEST_F(GameDebugOptions, ClearSavesGivesTheDefaults) {
    Start(Levels(2));
    PrefManager::money(900);
    PrefManager::gameLevel(8);
    PrefManager::sceneLevel(1);
    std::vector<std::string> notices;
    // Collects the name sent with each change notice. Clearing alters several values but has to
    // report once, under its own name.
    DebugPanel::OptionChanged().Add([&](const std::string& name) { notices.push_back(name); });
    DebugPanel::Invoke("ClearSaves");
    EXPECT_EQ(PrefManager::money(), 0);
    EXPECT_EQ(PrefManager::gameLevel(), 1);
    EXPECT_EQ(PrefManager::sceneLevel(), 0);
    EXPECT_EQ(PrefManager::HAPTIC(), 1);
    EXPECT_EQ(notices, std::vector<std::string>{"ClearSaves"});
}

TEST_F(GameDebugOptions, LevelClickedStoresTheCountersStartsTheLevelAndClosesThePanel) {
    Start(Levels(20));
    auto dm = DebuggerManager::dm;
    ASSERT_TRUE(dm);
    // Buttons are children in level order and labelled from one, so child 11 reads "12". Its tap
    // stores game level 12 and scene level 11.
    auto button = dm->LevelsParent->GetChild(11);
    EXPECT_EQ(button->GetChild(0)->gameObject()->GetComponent<platform::Text>()->text, "12");
    // Opened first, so that finding it hidden after the tap proves the tap closed it.
    dm->OpenClosePanel();
    ASSERT_TRUE(GameWorld::Shown(dm->panel));
    // A new instance ID shows that a new level object was created, which the stored counters alone
    // would not.
    long before = GameWorld::Manager().loadedScenePrefab->GetInstanceID();
    game.Tap(button->gameObject());
    EXPECT_EQ(PrefManager::gameLevel(), 12);
    EXPECT_EQ(PrefManager::sceneLevel(), 11);
    EXPECT_EQ(PrefManager::SpecialSceneLevel(), 2);
    EXPECT_NE(GameWorld::Manager().loadedScenePrefab->GetInstanceID(), before);
    EXPECT_EQ(GameWorld::Manager().currentOrder->sceneInfo, "Level 11");
    EXPECT_FALSE(GameWorld::Shown(dm->panel));

    struct Case {
        int index, stored, special;
    };
    // The special counter depends on ranges of the index: 5 gives 0 and 6 gives 1, 29 gives 5, and
    // 30 and 35 give 6. Index 36 lies past the ranges and leaves the stored 4. Storing 4 before
    // each call tells "left alone" apart from "set to 0".
    for (auto c : {Case{5, 4, 0}, Case{6, 4, 1}, Case{29, 4, 5}, Case{30, 4, 6}, Case{35, 4, 6}, Case{36, 4, 4}}) {
        PrefManager::SpecialSceneLevel(c.stored);
        dm->LevelClicked(c.index);
        EXPECT_EQ(PrefManager::SpecialSceneLevel(), c.special) << c.index;
    }
}

TEST_F(GameDebugOptions, ColourPickerRecoloursTheChosenMaterialAndNothingWithoutEntries) {
    Start(Levels(1));
    auto& manager = GameWorld::Manager();
    // The scene offers the upgrade room's floor and wall.
    ASSERT_EQ(manager.matpickerscript->_mymaterialsettings.size(), 2u);
    manager.matpickerscript->_mymaterialsettings.clear();
    // No entries: moving the picker recolours nothing, no colour is assigned to it and no index is taken.
    DebugPanel::Invoke("OpenColorPicker");
    // Three components leave the alpha at 1. The picker itself still takes the colour, so
    // AssignColor must not overwrite it when there is no material to read from.
    DebugPanel::Set("PickedColor", "0,0,1");
    manager.AssignColor();
    manager.NextMaterialIndex();
    EXPECT_EQ(manager.MaterialIndex, 0);
    EXPECT_EQ(manager._colorPicker->color(), platform::Color(0, 0, 1, 1));
    EXPECT_TRUE(manager.blockMatPickerObject->activeSelf());

    auto skin = std::make_shared<platform::Material>("Skin");
    auto lips = std::make_shared<platform::Material>("Lips");
    skin->SetColor(platform::Color::white());
    lips->SetColor(platform::Color::red());
    auto* shown = platform::GameObject::Create("Face");
    // The first entry has an object in the scene and the second has none. The blocking object
    // therefore shows for "lips" and goes away for "skin".
    manager.matpickerscript->_mymaterialsettings = {{"skin", shown, skin}, {"lips", nullptr, lips}};
    // Choosing an entry moves the colour from the material to the picker, which turns red. After
    // that, picking a colour moves it the other way, into the chosen material only.
    DebugPanel::Set("MaterialIndex", "1");
    EXPECT_EQ(manager.materialNameText->text, "lips");
    EXPECT_EQ(manager.IndexText->text, "Index : 1");
    EXPECT_EQ(manager._colorPicker->color(), platform::Color::red());
    EXPECT_TRUE(manager.blockMatPickerObject->activeSelf()) << "its object is not in the scene";
    DebugPanel::Set("PickedColor", "0,1,0");
    EXPECT_EQ(lips->color(), platform::Color::green());
    EXPECT_EQ(skin->color(), platform::Color::white());

    manager.NextMaterialIndex();
    EXPECT_EQ(manager.GetMaterialName(), "lips") << "the index stops at the last entry";
    manager.PreviousMaterialIndex();
    EXPECT_EQ(manager.GetMaterialName(), "skin");
    EXPECT_FALSE(manager.blockMatPickerObject->activeSelf());
    // The slider's top is the last index, so two entries give 1.
    EXPECT_EQ(manager._clrpickui->IndexSlider->maxValue, 1);
    DebugPanel::Invoke("CloseColorPicker");
    EXPECT_FALSE(manager.ColorPickerUI->activeSelf());
}

} // namespace

namespace {

TEST_F(GameDebugOptions, ThePickerWindowFollowsTheDragAndItsSliderPicksTheEntry) {
    Start(Levels(1));
    auto& manager = GameWorld::Manager();
    manager.ColorPickerUIOpen();
    world->RunFrames(1);
    auto* window = manager.ColorPickerUI->transform();
    auto start = window->position();
    // A point of the window that no widget covers: its title line.
    platform::Vector2 grip(start.x, start.y + 300);
    // Press, drag and release get frames of their own, so the window can see them as separate
    // steps. It must move by the drag's own offset, 100 right and 50 down, and not jump its centre
    // to the finger.
    world->PressAt(grip);
    world->RunFrames(1);
    world->DragTo(grip + platform::Vector2(100, -50));
    world->RunFrames(2);
    world->Release();
    world->RunFrames(1);
    EXPECT_NEAR(window->position().x, start.x + 100, 0.5);
    EXPECT_NEAR(window->position().y, start.y - 50, 0.5);

    // The slider goes through the same selection as the option: the index changes and the name
    // label follows.
    manager._clrpickui->IndexSlider->SetValue(1);
    EXPECT_EQ(manager.MaterialIndex, 1);
    EXPECT_EQ(manager.materialNameText->text, manager.GetMaterialName());
}

} // namespace
