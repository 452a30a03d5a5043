/*
 * Plays the candy level's two stages by finger and checks where the star ends up. OpenAtTheStar
 * taps the pieces away to get through the first stage, so a test begins with the star ready to
 * carry; Carry then drags it over a point and lets go. The level's stage flags, the star's
 * transform and the completion counters give the result. The builder test starts no game and
 * checks only the refusal messages.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/candy.h"
#include "game/mechanics/ea_gg_series/candy/Eamanager_squid.h"
#include "game/mechanics/ea_gg_series/candy/Starcontroller_ea.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class CandyLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void OpenAtTheStar() {
        Prefab::Register({content::CandyPrefabName, [](GameObject& root) { content::BuildCandy(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::CandyPrefabName);
        asset->stagesCount = 2;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().Stage1; }, 3));
        world->RunFor(0.6);
        // The point is worked out just before its tap, so a piece that has shifted meanwhile is
        // still hit; the two frames keep successive taps apart.
        for (auto& piece : Level().Totalpiace) {
            world->Tap(autoplay::Sight::PointOf(piece->position()));
            world->RunFrames(2);
        }
        ASSERT_TRUE(world->RunUntil([] { return Level().Stage2; }, 3));
    }
    static Eamanager_squid& Level() { return *Eamanager_squid::ea_squid; }
    // Carries the star until it stands over `to` on the table, then lets go.
    void Carry(const Vector3& to) {
        Transform* star = Level().Starobj.Get();
        Vector2 finger = autoplay::Sight::PointOf(star->position());
        world->PressAt(finger);
        world->RunFrames(1);
        // Runs all 120 frames with no early exit, so the star has settled over the target before
        // the release.
        for (int i = 0; i < 120; ++i) {
            Vector3 at = star->position();
            // Only x and z of `to` count: the star's own height is used for both points, so its
            // lift does not add to the gap.
            finger += (autoplay::Sight::PointOf({to.x, at.y, to.z}) - autoplay::Sight::PointOf(at)) * 0.3f;
            world->DragTo(finger);
            world->RunFrames(1);
        }
        world->Release();
        world->RunFrames(1);
    }
};

TEST_F(CandyLevel, TheStarReleasedOverTheTableGoesHomeAndOverTheTinWins) {
    OpenAtTheStar();
    Vector3 home = Level().Starobj->position();
    Carry(home + Vector3(0.3f, 0, -0.5f));
    world->RunFor(0.5);
    EXPECT_LT(Vec3::Distance(Level().Starobj->position(), home), 0.01f) << "released over the table it goes home";
    EXPECT_TRUE(Level().Stage2);

    Carry(Level().Squitcontainer->position());
    // Carry has already run one frame after the release, so the placing must register within that
    // frame.
    EXPECT_FALSE(Level().Stage2) << "released over the tin it is placed";
    // It reaches its place in the tin in 0.4 s and turns into it over 0.5 s.
    const double placed = Time::time;
    Transform* star = Level().Starobj.Get();
    const Transform& inTin = *Level().Obj_targetposition3;
    ASSERT_TRUE(world->RunUntil([&] { return Vec3::Distance(star->position(), inTin.position()) < 1e-4f; }, 1));
    EXPECT_NEAR(Time::time - placed, 0.4, 0.03);
    // Waits from the placing, not from the arrival: if the star arrived at 0.40 s, this runs 0.05
    // s more. The checks then fall at about 0.45 s and 0.55 s, on either side of the turn's end at
    // 0.5 s.
    world->RunFor(placed + 0.45 - Time::time);
    EXPECT_GT(Quat::Angle(star->rotation(), inTin.rotation()), 0.05f) << "still turning";
    world->RunFor(0.1);
    EXPECT_LT(Quat::Angle(star->rotation(), inTin.rotation()), 0.05f) << "turned in";
    // Two completions, matching the stagesCount given to the asset; the further 2 s would expose
    // an extra one.
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 2; }, 3));
    world->RunFor(2);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
}

// One case asks for too few pieces to knock off, the other supplies fewer than the plate needs;
// the count not named keeps its default.
TEST_F(CandyLevel, TheBuilderRefusesAPieceCountNoTapReaches) {
    struct Case {
        content::CandyCounts counts;
        const char* message;
    } cases[] = {
        {{.finishIndex = 0}, "EaCandy: the plate needs at least 1 piece knocked off but the level asks 0"},
        {{.pieces = 6}, "EaCandy: the plate needs 8 pieces but the level has 6"},
    };
    for (const auto& c : cases)
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildCandy(root, c.counts); }, c.message);
}

} // namespace
