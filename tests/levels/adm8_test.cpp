#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/DragTo.h"
#include "autoplay/Finger.h"
#include "autoplay/LevelFamilies.h"
#include "autoplay/Sight.h"
#include "content/levels/adm8.h"
#include "game/mechanics/a_series/adm8/LensBox.h"
#include "game/mechanics/a_series/adm8/SceneManagerADM8.h"
#include "game/mechanics/shared/Moveable_AS.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"
#include "tests/levels/FinishDrag.h"

using namespace platform;

namespace {

// One row per variant of the level.
struct Variant {
    const char* name;
    const std::string* prefab;
    void (*build)(GameObject&);
    const char* info;
    // A press held still with no drag cleans: holding pours the solution, while the comb needs a downward drag.
    bool stillPressCleans;
    // The put-back return restores the item's rotation (the lash goes back into its slot as it lay).
    bool returnTurns;
};

const Variant Variants[] = {
    {"Lens", &content::ADM8LensPrefabName, content::BuildADM8Lens, "Contact Lens", true, false},
    {"Lash", &content::ADM8LashPrefabName, [](GameObject& root) { content::BuildADM8Lash(root); }, "False Eyelash",
     false, true},
};

void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}

class ADM8Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open(const Variant& v = Variants[0]) {
        Prefab::Register({*v.prefab, v.build});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(*v.prefab);
        asset->sceneInfo = v.info;
        asset->stagesCount = 3;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
    }
    // The player wins the level up to `reached` (within `limit` seconds), then lets go and the level runs
    // `settleFrames` frames (half a second by default).
    void PlayUntil(const std::function<bool()>& reached, double limit = 12, int settleFrames = 30) {
        autoplay::LevelFamilies::Register();
        {
            autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
            player.Install();
            ASSERT_TRUE(world->RunUntil(reached, limit));
        }
        world->Release();
        world->RunFrames(settleFrames);
    }
    static SceneManagerADM8& Level() { return *SceneManagerADM8::scnm8; }
    static Ref<Transform> Item() { return Level().gameObject()->GetComponentInChildren<Moveable_AS>()->transform(); }
};

class ADM8Variants : public ADM8Level, public testing::WithParamInterface<Variant> {};

// Presses on the item, waits while it lifts into the grip (the lash rises and eases in), carries it to `target`
// and lets it go there; the frame after the release.
void Carry(testing_support::TestWorld& world, const Ref<Transform>& item, Ref<Transform> target) {
    autoplay::Finger finger(world.input);
    finger.Press(autoplay::Sight::PointOf(item->position()));
    world.RunFor(0.5);
    autoplay::DragTo carry([item] { return item->position(); }, [target] { return target->position(); });
    levels_testing::FinishDrag(world, carry, finger);
}

TEST_P(ADM8Variants, OnlyTheCaseTakesTheItemAndAnywhereElseItGlidesBack) {
    Open(GetParam());
    ASSERT_TRUE(world->RunUntil([] { return Level().isOnFaceFirst; }, 6));
    world->RunFor(0.6);
    auto& level = Level();
    Ref<Transform> item = Item();
    Vector3 onEye = item->position();
    // A tap on the item lying over the eye slot does not send it into the case.
    Vector2 at = autoplay::Sight::PointOf(onEye);
    world->PressAt(at);
    world->RunFrames(1);
    world->Release();
    world->RunFor(0.5);
    EXPECT_FALSE(level.lensBox->isLensPos1Full);
    EXPECT_LT(glm::distance(item->position(), onEye), 1e-4f);

    // Released over the face's empty side it comes back too.
    Ref<Transform> aside = GameObject::Create("Aside", level.transform())->transform();
    aside->SetPosition({-0.12f, 0, -0.08f});
    Carry(*world, item, aside);
    world->RunFor(0.5);
    EXPECT_LT(glm::distance(item->position(), onEye), 1e-4f);
    EXPECT_EQ(item->gameObject()->layer(), 0);

    Carry(*world, item, level.lensBox->transform());
    ASSERT_TRUE(world->RunUntil([&] { return level.StageIndex == 1; }, 2));
    EXPECT_TRUE(level.lensBox->isLensPos1Full);

    // Put back: released away from the eye it returns into its case slot.
    PlayUntil([] { return Level().isOnFaceSecond; });
    Ref<Transform> slot = level.lensBox->lensPos1;
    ASSERT_LT(glm::distance(item->position(), slot->position()), 1e-3f);
    Carry(*world, item, aside);
    EXPECT_GT(glm::distance(item->position(), slot->position()), 0.05f) << "carried away";
    world->RunFor(0.5);
    EXPECT_LT(glm::distance(item->position(), slot->position()), 1e-3f);
    EXPECT_EQ(item->gameObject()->layer(), 0);
    if (GetParam().returnTurns) {
        EXPECT_LT(Quat::Angle(item->rotation(), slot->rotation()), 0.5f);
    }
    EXPECT_EQ(level.StageIndex, 2);
}

// Both variants pause their cleaning when the finger lifts; a still press pours the solution but does not comb,
// while a comb set going by a downward drag goes on with the finger held still.
TEST_P(ADM8Variants, CleaningPausesOnReleaseAndCombingNeedsAMovingFinger) {
    Open(GetParam());
    PlayUntil([] { return Level().isSolutionOnPose; });
    auto& level = Level();
    world->PressAt({540, 960});
    for (int i = 1; i <= 4; ++i) {
        world->DragTo({540, 960.0f - 15.0f * static_cast<float>(i)});
        world->RunFrames(1);
    }
    // The bar shows the clip a frame or two late.
    world->RunFrames(3);
    float dragged = level.fillBar->fillAmount();
    world->RunFor(0.3);
    EXPECT_GT(level.fillBar->fillAmount(), dragged + 0.05f) << "held still after the drag";
    world->Release();
    world->RunFrames(3);
    float kept = level.fillBar->fillAmount();
    ASSERT_LT(kept, 0.8f);
    world->RunFor(1);
    EXPECT_EQ(level.fillBar->fillAmount(), kept);
    EXPECT_FALSE(level.isDokumFin);

    world->PressAt({540, 900});
    world->RunFor(0.3);
    if (GetParam().stillPressCleans) {
        EXPECT_GT(level.fillBar->fillAmount(), kept + 0.05f);
    } else {
        EXPECT_EQ(level.fillBar->fillAmount(), kept);
    }
}

INSTANTIATE_TEST_SUITE_P(ADM8, ADM8Variants, testing::ValuesIn(Variants),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

TEST_F(ADM8Level, CleaningPausesOnReleaseAndGoesOnFromThere) {
    Open();
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return Level().isSolutionOnPose; }, 10, 2));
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

TEST(ADM8Builder, RefusesACombClipWithNoLength) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildADM8Lash(root, {.combClip = 0}); },
                                  "ADM8Lash: the combing ends at 0.8 of the comb's clip but it has no length");
}

} // namespace
