/*
 * Checks small components by adding them to an object and reading the global state or transform
 * they change. Physics gravity, quality settings, the target frame rate and the stored preferences
 * are shared by the whole program, so the tests first set values that differ from the expected
 * result.
 */
#include <gtest/gtest.h>

#include "game/debug/FrameRate.h"
#include "game/debug/SimpleRotator.h"
#include "game/debug/YoltProjectSetting.h"
#include "game/debug/testsil.h"
#include "game/services/PrefManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/QualitySettings.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/TestWorld.h"

using platform::Physics;
using platform::QualitySettings;
using platform::Vector3;

namespace {

class SmallComponents : public testing_support::WorldTest {};

TEST_F(SmallComponents, YoltSettingAppliesOnEveryActivationAndRestoresWhatWasSet) {
    Physics::gravity = {0, -12, 0};
    QualitySettings::shadowDistance = 40;
    auto* level = platform::GameObject::Create("YoltLevel");
    level->AddComponent<YoltProjectSetting>();
    EXPECT_EQ(Physics::gravity, Vector3(0, -30, 0));
    EXPECT_EQ(QualitySettings::shadowDistance, 150);
    // Adding the component was the first activation, so the rounds here are the second and third.
    // Each one must save and restore the original values again, not the component's own.
    for (int i = 0; i < 2; ++i) {
        level->SetActive(false);
        EXPECT_EQ(Physics::gravity, Vector3(0, -12, 0));
        EXPECT_EQ(QualitySettings::shadowDistance, 40);
        level->SetActive(true);
        EXPECT_EQ(Physics::gravity, Vector3(0, -30, 0)) << "activation " << i + 2;
        EXPECT_EQ(QualitySettings::shadowDistance, 150);
    }
}

TEST_F(SmallComponents, RotatorTurnsAboutWorldYAndFrameRateSetsSixty) {
    platform::Application::targetFrameRate = 30;
    auto* object = platform::GameObject::Create("Spinner");
    // The tilt tells the axes apart. One second at 30 degrees per second about world Y leaves x at
    // 30 and brings y to 30, while a turn about the object's own tilted axis would change x too.
    object->transform()->SetLocalEulerAngles({30, 0, 0});
    object->AddComponent<SimpleRotator>()->speed = 30;
    object->AddComponent<FrameRate>();
    world->RunFor(1);
    EXPECT_EQ(platform::Application::targetFrameRate, 60);
    auto e = object->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 30, 0.5);
    EXPECT_NEAR(e.y, 30, 1.0);
}

TEST_F(SmallComponents, TestsilResetWipesEveryStoredKeyThenStartsTheLevelFromThere) {
    game_testing::GameWorld game{*world};
    game.Start({{"Level 0", 1}, {"Level 1", 1}, {"Level 2", 1}});
    auto& manager = game_testing::GameWorld::Manager();
    KUVO::PrefManager::money(900);
    KUVO::PrefManager::gameLevel(3);
    KUVO::PrefManager::sceneLevel(2);
    // A key outside the game's own progress values, to show that the wipe covers the whole store.
    platform::PlayerPrefs::SetString("Other", "kept?");
    const long before = manager.loadedScenePrefab->GetInstanceID();
    platform::GameObject::Create("Authoring")->AddComponent<testsil>()->Reset();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("Other"));
    EXPECT_EQ(KUVO::PrefManager::money(), 0);
    EXPECT_EQ(KUVO::PrefManager::gameLevel(), 1);
    EXPECT_NE(manager.loadedScenePrefab->GetInstanceID(), before) << "a level was started";
    // Progress stood at position 2, so starting the first entry shows that the wipe came before
    // the level start.
    EXPECT_EQ(manager.currentOrder->sceneInfo, manager.order[0]->sceneInfo) << "from the wiped progress";
}

} // namespace
