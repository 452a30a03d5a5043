/*
 * Plays single stages of the ADM1 level with simulated touches and keys and checks their speeds,
 * bar readings and end points. A test opens the game, jumps to its stage by calling the
 * controller, waits until the stage accepts input and then strokes or holds. Progress is read from
 * animation states, transforms and the shared fill bar. Delays and thresholds are bracketed by
 * checks just before and just after them, because progress moves in whole frames.
 */
#include <gtest/gtest.h>

#include "game/mechanics/a_series/adm1/KasikDokme_A.h"
#include "game/mechanics/a_series/adm1/Kasik_A.h"
#include "game/mechanics/a_series/adm1/Spatula_A.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/Ortu.h"
#include "platform/engine/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/mechanics/a_series/adm1/ADM1Game.h"

using adm1_testing::ADM1Game;
using platform::Screen;
using platform::Vector2;

namespace {

class ADM1Stages : public testing_support::WorldTest {
protected:
    // Held by pointer because the game may only be built in Open, after the screen height has been
    // chosen.
    std::unique_ptr<ADM1Game> adm1;

    // The game with ADM1, past the start screen: stage 0 runs.
    void Open(int screenHeight = 1920) {
        Screen::height = screenHeight;
        adm1 = std::make_unique<ADM1Game>(*world);
        adm1->Start();
        world->RunFrames(2);
    }
    static SceneController_A& Level() { return ADM1Game::Level(); }
    static Spatula_A& Spatula() { return *Level().spatula; }
    static float Fill() { return FillBarAMCH1::fillScr->fillImage->fillAmount(); }
    Vector2 Middle() const { return {Screen::width * 0.5f, Screen::height * 0.7f}; }
    // Strokes down until `done`, as a finger would.
    bool StrokeDownUntil(const std::function<bool()>& done, double seconds) {
        // The limit is in simulated time, and running out of it gives false instead of hanging the
        // test.
        double end = platform::Time::time + seconds;
        while (!done() && platform::Time::time < end) {
            world->PressAt(Middle());
            world->RunFrames(1);
            // A full stroke is 40 steps of 24 pixels, 960 in all. On a 1920 screen it goes from
            // 1344 down to 384 and so stays on the screen. The condition is checked after every
            // frame, so the stroke stops as soon as it holds.
            for (int i = 1; i <= 40 && !done(); ++i) {
                world->DragTo(Middle() - Vector2(0, 24.0f * static_cast<float>(i)));
                world->RunFrames(1);
            }
            world->Release();
            world->RunFrames(2);
        }
        return done();
    }
    // Held for exactly one frame, so that the frame sees the key go down once.
    void Key(platform::KeyCode key) {
        world->input->HoldKey(key);
        world->RunFrames(1);
        world->input->ReleaseKey(key);
    }
};

struct ScrapeCase {
    int screenHeight;
    float pixelsPerFrame; // positive: upward
    float speed;
};

class ADM1Scrape : public ADM1Stages, public testing::WithParamInterface<ScrapeCase> {};

TEST_P(ADM1Scrape, TheDownwardDragDrivesTheSpatulaCappedAndScaledToTheScreenHeight) {
    auto c = GetParam();
    Open(c.screenHeight);
    world->PressAt(Middle());
    world->RunFrames(1);
    Vector2 finger = Middle();
    // Five frames of steady dragging come first, so that the step measured next is taken in full
    // motion.
    for (int i = 0; i < 5; ++i) {
        finger.y += c.pixelsPerFrame;
        world->DragTo(finger);
        world->RunFrames(1);
    }
    float z = Spatula().transform()->localPosition().z;
    finger.y += c.pixelsPerFrame;
    world->DragTo(finger);
    world->RunFrames(1);
    // One frame at 60 per second moves the spatula by speed / 60. The strip's animation runs at
    // five times the spatula's speed. For 5 pixels down on a 1920 screen the speed is 0.7 * 5 / 60
    // * 2, about 0.117. Half the height doubles it, 40 pixels would give 0.93 and is capped at
    // 0.4, and an upward drag gives 0.
    EXPECT_NEAR(Spatula().transform()->localPosition().z - z, c.speed / 60, 1e-6);
    EXPECT_NEAR(FingerClip::State(*Spatula().serit1).speed, c.speed * 5, 1e-5);
}

// speed = 0.7 × pixels × frame time × spatulaSpeed 2 × 1920 / height, at most 0.4.
INSTANTIATE_TEST_SUITE_P(Table, ADM1Scrape,
                         testing::Values(ScrapeCase{1920, 20, 0}, ScrapeCase{1920, -5, 0.7f * 5 / 60 * 2},
                                         ScrapeCase{960, -5, 0.7f * 5 / 60 * 2 * 2}, ScrapeCase{1920, -40, 0.4f}));

int ActivePieces(const platform::Ref<platform::Animation>& strip) {
    int active = 0;
    // Inactive pieces are fetched too and then sorted out by their own flag, so the count does not
    // depend on whether a parent is switched off.
    for (auto& piece : strip->gameObject()->GetComponentsInChildren<platform::BoxCollider>(true))
        active += piece->gameObject()->activeSelf() ? 1 : 0;
    return active;
}

TEST_F(ADM1Stages, OnlyTheCurrentStripsPiecesComeOffUnderTheBlade) {
    Open();
    auto& spatula = Spatula();
    int second = ActivePieces(spatula.serit2), third = ActivePieces(spatula.serit3);
    // The blade is wider than a lane: over strip 1 it also covers part of strip 2's pieces.
    auto blade = spatula.GetComponent<platform::BoxCollider>()->bounds();
    auto piece = spatula.serit2->GetComponentInChildren<platform::BoxCollider>()->bounds();
    // Makes sure the overlap really exists. Without it the counts below would hold even if the
    // blade took pieces from every strip.
    ASSERT_LT(blade.min().x, piece.max().x);

    ASSERT_TRUE(StrokeDownUntil([&] { return spatula.seritNo == 2; }, 10));
    EXPECT_EQ(ActivePieces(spatula.serit1), 0);
    EXPECT_EQ(ActivePieces(spatula.serit2), second);
    ASSERT_TRUE(StrokeDownUntil([&] { return spatula.seritNo == 3; }, 10));
    EXPECT_EQ(ActivePieces(spatula.serit2), 0);
    EXPECT_EQ(ActivePieces(spatula.serit3), third);
}

class ADM1Spread : public ADM1Stages, public testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(ADM1Spread, TheBarReadsElevenTenthsOfTheWaySoItIsFullAtAboutNinetyOnePercent) {
    auto [progress, fill] = GetParam();
    Open();
    Level().SurmeStarted();
    // The spatula gathers the strips and glides to the spoon, then spreading opens.
    ASSERT_TRUE(world->RunUntil([] { return Level().surmeBlendShape->activeSelf() && !Spatula().isAtLatPoint; }, 3));
    // Spreading runs toward smaller x, so the progress is subtracted from the start position.
    float start = Spatula().spatulaSurmePos->localPosition().x, end = Spatula().lastPosSurme->localPosition().x;
    auto at = Spatula().transform()->localPosition();
    at.x = start - progress * (start - end);
    Spatula().transform()->SetLocalPosition(at);
    // A resting finger keeps the spatula where it is while the bar settles.
    world->PressAt(Middle());
    world->RunFrames(40);
    // The bar shows 1.1 times the progress, capped at 1: 0.5 reads 0.55, 0.9 reads 0.99, and 0.92
    // would be 1.012 and reads 1. Even with a full bar the stage is not yet finished at 0.92.
    EXPECT_NEAR(Fill(), fill, 1e-3);
    EXPECT_FALSE(Level().isSurmeFin);
}

INSTANTIATE_TEST_SUITE_P(Table, ADM1Spread,
                         testing::Values(std::pair{0.5f, 0.55f}, std::pair{0.9f, 0.99f}, std::pair{0.92f, 1.0f}));

TEST_F(ADM1Stages, MeltingPausesOnReleaseResumesFasterAndEndsAtNinetyPercent) {
    Open();
    Level().EritmeStarted();
    auto& spoon = *Kasik_A::kasikSurErit;
    ASSERT_TRUE(world->RunUntil([&] { return spoon.kasikErimeStart; }, 2));
    auto& melt = FingerClip::State(*spoon.kasikEriyen->GetComponent<platform::Animation>());
    world->PressAt(Middle());
    world->RunFrames(40);
    double paused = melt.normalizedTime();
    float speed = melt.speed;
    // Some progress must exist before the release, or the pause below would prove nothing.
    ASSERT_GT(paused, 0);
    world->Release();
    world->RunFrames(20);
    EXPECT_EQ(melt.normalizedTime(), paused);
    EXPECT_EQ(melt.speed, 0);
    world->PressAt(Middle());
    world->RunFrames(5);
    EXPECT_GT(melt.normalizedTime(), paused);
    EXPECT_GT(melt.speed, speed) << "the speed keeps rising toward 0.9";

    ASSERT_TRUE(world->RunUntil([] { return ADM1Game::Level().isEritmeFin; }, 5));
    EXPECT_GE(melt.normalizedTime(), 0.9);
    EXPECT_LT(melt.normalizedTime(), 0.92) << "it ends at 90 % although the finger stays down";
    EXPECT_GT(Fill(), 0.95) << "the bar jumps to full";
    int stage = Level().StageIndex;
    // The next stage comes about half a second after the melt ends: not yet at 0.45 s, but by 0.55
    // s.
    world->RunFor(0.45);
    EXPECT_EQ(Level().StageIndex, stage);
    world->RunFor(0.1);
    EXPECT_EQ(Level().StageIndex, stage + 1);
}

TEST_F(ADM1Stages, PouringIgnoresTheFingerForItsFirstSecondsAndEndsAtEightyPercent) {
    Open();
    Level().DokmeStarted();
    auto& pour = *KasikDokme_A::kasikDokme;
    auto& stream = FingerClip::State(*pour.dokum);
    double opened = platform::Time::time;
    // The result is not needed: this only keeps a finger stroking through the opening 0.75 s,
    // during which the stream must stay at 0.
    StrokeDownUntil([&] { return platform::Time::time - opened >= 0.75; }, 1);
    EXPECT_FALSE(pour.isStartable);
    EXPECT_EQ(stream.normalizedTime(), 0);

    double before = 0;
    ASSERT_TRUE(StrokeDownUntil(
        [&] {
            if (Level().isDokumFin)
                return true;
            // Remembers the last position seen before the finish. It cannot be read afterwards,
            // because finishing sets the stream to 1.
            before = stream.normalizedTime();
            return false;
        },
        10));
    // The physics step after the stream passed 80 % ends the pour.
    EXPECT_GE(before, 0.8);
    EXPECT_LT(before, 0.83);
    EXPECT_EQ(stream.normalizedTime(), 1) << "the stream is held at its end";
    EXPECT_FALSE(Level().isStagesFin);
    world->RunFor(0.25);
    EXPECT_TRUE(Level().isStagesFin);
}

TEST_F(ADM1Stages, KeyNRunsTheCurrentStagesSetUpAgainWithoutAdvancing) {
    Open();
    Level().StageComplete();
    ASSERT_TRUE(Level().isCleaning);
    auto cloth = Level().ortu->GetComponent<Ortu>();
    cloth->cleanedNo = cloth->noToBeCleaned / 2;
    // Worked out from the halved count, since integer division rounds down: 5 spots would give 2,
    // so 0.4 and not 0.5.
    const float shown = static_cast<float>(cloth->cleanedNo) / static_cast<float>(cloth->noToBeCleaned);
    world->RunFrames(30);
    ASSERT_NEAR(Fill(), shown, 1e-3);
    Key(platform::KeyCode::N);
    EXPECT_EQ(Level().StageIndex, 1);
    EXPECT_TRUE(Level().isCleaning);
    EXPECT_EQ(ADM1Game::StagesCompleted(), 1);
    // Only one frame has passed since the key, so the check asks for a clear drop and not for an
    // exact 0.
    EXPECT_LT(Fill(), shown * 0.9f) << "the bar opened again at 0";
}

} // namespace
