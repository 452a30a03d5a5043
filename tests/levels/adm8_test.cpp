#include <memory>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/DragTo.h"
#include "autoplay/Finger.h"
#include "autoplay/LevelFamilies.h"
#include "content/levels/adm8.h"
#include "game/mechanics/a_series/adm8/LensBox.h"
#include "game/mechanics/a_series/adm8/SceneManagerADM8.h"
#include "game/mechanics/shared/Moveable_AS.h"
#include "platform/engine/Prefab.h"
#include "platform/render/Camera.h"
#include "tests/game/support/LevelGame.h"

using namespace platform;

namespace {

class ADM8Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::ADM8LensPrefabName, [](GameObject& root) { content::BuildADM8Lens(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::ADM8LensPrefabName);
        asset->sceneInfo = "Contact Lens";
        asset->stagesCount = 3;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
    }
    static SceneManagerADM8& Level() { return *SceneManagerADM8::scnm8; }
};

// Carries the lens to `target` and lets it go there; the frame after the release.
void Carry(testing_support::TestWorld& world, const Ref<Transform>& lens, Ref<Transform> target) {
    autoplay::DragTo carry([lens] { return lens->position(); }, [target] { return target->position(); });
    autoplay::Finger finger(world.input);
    ASSERT_TRUE(world.RunUntil([&] { return !carry.Step(finger); }, 5));
    world.RunFrames(1);
}

TEST_F(ADM8Level, OnlyTheCaseTakesTheLensAndAnywhereElseItGlidesBack) {
    Open();
    ASSERT_TRUE(world->RunUntil([] { return Level().isOnFaceFirst; }, 6));
    world->RunFor(0.6);
    auto& level = Level();
    Ref<Transform> lens = level.gameObject()->GetComponentInChildren<Moveable_AS>()->transform();
    Vector3 onEye = lens->position();
    // A tap on the lens lying over the eye slot does not send it into the case.
    Vector2 at = Vector2(Camera::main()->WorldToScreenPoint(onEye));
    world->PressAt(at);
    world->RunFrames(1);
    world->Release();
    world->RunFor(0.5);
    EXPECT_FALSE(level.lensBox->isLensPos1Full);
    EXPECT_LT(glm::distance(lens->position(), onEye), 1e-4f);

    // Released over the table's empty side it comes back too.
    Ref<Transform> aside = GameObject::Create("Aside", level.transform())->transform();
    aside->SetPosition({-0.12f, 0, -0.08f});
    Carry(*world, lens, aside);
    world->RunFor(0.5);
    EXPECT_LT(glm::distance(lens->position(), onEye), 1e-4f);
    EXPECT_EQ(lens->gameObject()->layer(), 0);

    Carry(*world, lens, level.lensBox->transform());
    ASSERT_TRUE(world->RunUntil([&] { return level.StageIndex == 1; }, 2));
    EXPECT_TRUE(level.lensBox->isLensPos1Full);
}

TEST_F(ADM8Level, CleaningPausesOnReleaseAndGoesOnFromThere) {
    Open();
    autoplay::LevelFamilies::Register();
    {
        autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
        player.Install();
        ASSERT_TRUE(world->RunUntil([] { return Level().isSolutionOnPose; }, 10));
    }
    world->Release();
    world->RunFrames(2);
    auto& level = Level();
    world->PressAt({540, 960});
    world->RunFor(0.5);
    world->Release();
    world->RunFrames(1);
    float kept = level.fillBar->fillAmount();
    EXPECT_NEAR(kept, 0.4f, 0.05f);
    world->RunFor(1);
    EXPECT_EQ(level.fillBar->fillAmount(), kept);
    EXPECT_FALSE(level.isDokumFin);
    world->PressAt({540, 960});
    // 0.96 takes 1.2 s of holding in all: about 0.7 s more.
    double from = Time::time;
    ASSERT_TRUE(world->RunUntil([&] { return level.isDokumFin; }, 2));
    EXPECT_NEAR(Time::time - from, 0.7, 0.05);
}

} // namespace
