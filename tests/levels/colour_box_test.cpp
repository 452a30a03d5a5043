/*
 * Plays the colour-box level by dragging pieces to slots, and checks placing, the end of the stage
 * and the blinking of a stick. Open waits for the stage to start, FreeSlot finds a slot by its
 * object's name, and Carry steers a piece over it and lets go. The blink test only watches
 * colours, without touching anything. The builder test starts no game and compares refusal
 * messages, including those for fractional, infinite and NaN counts.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/colour_box.h"
#include "game/mechanics/ea_gg_series/colour_box/Colorboxea.h"
#include "game/mechanics/ea_gg_series/colour_box/Eamanagerxx.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class ColourBoxLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::ColourBoxPrefabName, [](GameObject& root) { content::BuildColourBox(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::ColourBoxPrefabName);
        asset->stagesCount = 1;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().Stage1; }, 3));
    }
    static Eamanagerxx& Level() { return *Eamanagerxx::eamangerxx; }
    // Searches again on each call and returns the first match, or null if there is none. Callers
    // dereference the result, so a slot of that name must still be present. The comparison is
    // exact: "Box" does not match "BoxCubuk".
    static Ref<Transform> FreeSlot(const std::string& name) {
        for (auto& collider : Level().gameObject()->GetComponentsInChildren<BoxCollider>())
            if (collider->gameObject()->name() == name)
                return collider->transform();
        return nullptr;
    }
    // Presses the piece and steers the finger until it stands over `slot`, then lets go.
    void Carry(Colorboxea& piece, const Transform& slot) {
        Vector2 finger = autoplay::Sight::PointOf(piece.transform()->position());
        world->PressAt(finger);
        world->RunFrames(1);
        for (int i = 0; i < 120; ++i) {
            Vector3 at = piece.transform()->position();
            // The slot's x and z are taken at the piece's height, so the gap closes when the piece
            // stands above the slot, even if it is lifted.
            Vector3 to{slot.position().x, at.y, slot.position().z};
            Vector2 gap = autoplay::Sight::PointOf(to) - autoplay::Sight::PointOf(at);
            // Half the gap per frame: if the piece follows the finger exactly, 80 pixels become
            // 40, then 20.
            finger += gap * 0.5f;
            world->DragTo(finger);
            world->RunFrames(1);
        }
        world->Release();
        world->RunFrames(1);
    }
};

TEST_F(ColourBoxLevel, AWrongKindDriftsBackAndThePlaceFinishPlusFirstPieceEndsIt) {
    Open();
    auto& pieces = Level().Boxscolor;
    ASSERT_EQ(pieces.size(), 5u);
    auto box = pieces[0];
    Vector3 home = box->transform()->position();
    Carry(*box, *FreeSlot("BoxCubuk"));
    EXPECT_TRUE(box->Life) << "a box over a stick slot is not placed";
    // The drift home must be over before the loop below carries the same piece again, this time to
    // a slot of its own kind.
    world->RunFor(2);
    EXPECT_LT(Vec3::Distance(box->transform()->position(), home), 0.01f) << "it drifts back home";

    int placed = 0;
    for (auto& piece : pieces) {
        Carry(*piece, *FreeSlot(piece->Isbox ? "Box" : "BoxCubuk"));
        ASSERT_FALSE(piece->Life) << piece->name();
        ++placed;
        // Checked after every piece: the stage stays on through the fourth and must be off one
        // frame after the fifth is released.
        EXPECT_EQ(Level().Stage1, placed < 5) << "placed " << placed;
    }
    // The counter stands at 4 with five pieces placed, so it must not be read as the number
    // placed.
    EXPECT_FLOAT_EQ(Level().Indexplace, 4);
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 1; }, 2));
    world->RunFor(2);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
}

// Between its own start colour and the blink colour: never toward the body's colour.
TEST_F(ColourBoxLevel, AStickBlinksBetweenItsOwnAccentColourAndTheBlinkColour) {
    Open();
    auto stick = Level().Boxscolor.back();
    ASSERT_FALSE(stick->Isbox);
    // Both ends are copied before any frame runs, so they stay fixed while the accent's colour
    // changes.
    Color own = stick->Mycolortest, blink = Level().Transcolor;
    float furthest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        world->RunFrames(1);
        Color now = stick->Accent()->color();
        // The blue channel tells the two ends apart; red and green must follow it along the segment.
        float t = (now.b - own.b) / (blink.b - own.b);
        furthest = std::max(furthest, t);
        EXPECT_NEAR(now.r, own.r + (blink.r - own.r) * t, 0.01f) << "frame " << frame;
        EXPECT_NEAR(now.g, own.g + (blink.g - own.g) * t, 0.01f) << "frame " << frame;
    }
    // A stick that never changed would give t = 0 throughout and pass the checks above; this one
    // demands real movement toward the blink colour.
    EXPECT_GT(furthest, 0.3f) << "it blinks";
}

// The pieces needed are placeFinish rounded up plus the last one: 4.5 gives 5 + 1 = 6, and
// infinity stays infinite. Negative and NaN values are refused by the lower bound's message
// instead.
TEST_F(ColourBoxLevel, TheBuilderRefusesAStageThatNeverStartsOrPiecesWithoutSlots) {
    struct Case {
        content::ColourBoxCounts counts;
        const char* message;
    } cases[] = {
        {{.stageIndex = 0}, "EaColourBox: the stage starts only at stage index 1 but the level has 0"},
        {{.stickSlots = 1}, "EaColourBox: the case needs 5 pieces with a slot of their kind but the level has 4"},
        {{.placeFinish = -1}, "EaColourBox: the case needs at least 0 pieces before the last but the level has -1"},
        {{.placeFinish = std::nanf("")},
         "EaColourBox: the case needs at least 0 pieces before the last but the level has NaN"},
        {{.placeFinish = 4.5f}, "EaColourBox: the case needs 6 pieces with a slot of their kind but the level has 5"},
        {{.placeFinish = std::numeric_limits<float>::infinity()},
         "EaColourBox: the case needs Infinity pieces with a slot of their kind but the level has 5"},
    };
    for (const auto& c : cases)
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildColourBox(root, c.counts); }, c.message);
}

} // namespace
