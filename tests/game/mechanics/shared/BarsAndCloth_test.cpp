/*
 * Checks the progress bars, the wiping cloth that fills one of them, and the eye that follows a
 * tool. The bars are called directly, so their easing can be computed exactly from the frame time.
 * The cloth test works through physics: a target is moved, the cloth follows it, and its trigger
 * counts the spots it passes until the stage ends. The eye is steered by two callbacks, for the
 * tool being on it and for the work being finished.
 */
#include <gtest/gtest.h>

#include "game/mechanics/shared/ADM5FillBar.h"
#include "game/mechanics/shared/CleanObjects.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "game/mechanics/shared/GozTakip.h"
#include "game/mechanics/shared/Ortu.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using platform::GameObject;
using platform::Image;

namespace {

// A bar with a background and a fill image under one object.
template <class Bar> Bar* MakeBar() {
    auto* object = GameObject::CreateUI("Bar");
    auto* background = GameObject::CreateUI("Background", object->transform())->AddComponent<Image>();
    auto* fill = GameObject::CreateUI("Fill", object->transform())->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    // The bar is added and given its images while the scope is open. It closes on return, and a
    // shared bar is by then already hidden, without a frame having run.
    platform::Engine::BuildScope scope;
    auto* bar = object->AddComponent<Bar>();
    // Has to be decided at compile time, since the two kinds of bar name their image fields
    // differently and only the matching branch can compile.
    if constexpr (std::is_same_v<Bar, ADM5FillBar>) {
        bar->fillBar = fill;
    } else {
        bar->fillImage = fill;
        bar->fillImageBg = background;
    }
    return bar;
}

// True only if all images are enabled, so a single disabled one makes the bar count as closed.
bool Shows(FillBar& bar) {
    for (auto& image : bar.gameObject()->GetComponentsInChildren<Image>(true))
        if (!image->enabled())
            return false;
    return true;
}

class Bars : public testing_support::WorldTest {};

TEST_F(Bars, EaseTowardTheirValueAtTheirRate) {
    auto* shared = MakeBar<FillBarAMCH1>();
    auto* slow = MakeBar<ADM5FillBar>();
    world->RunFrames(1);
    shared->OpoenFillImage();
    shared->FillImage(1);
    slow->Fill(1);
    // One call covers rate × frame time of the remaining way: 50/60 for the shared bar and 10/60
    // for the slower one, both from 0 toward 1.
    EXPECT_NEAR(shared->fillImage->fillAmount(), 50.0 / 60, 1e-5) << "83 % of the way at 60 frames per second";
    EXPECT_NEAR(slow->fillBar->fillAmount(), 10.0 / 60, 1e-5);
    // No frame runs between these calls, so each leaves a sixth of the distance. From 0.833 to
    // 0.4, ten calls shrink the gap of 0.433 to less than a millionth.
    for (int i = 0; i < 10; ++i)
        shared->FillImage(0.4f);
    EXPECT_NEAR(shared->fillImage->fillAmount(), 0.4, 1e-5);
}

TEST_F(Bars, OpenAtZeroAndCloseWithTheirImagesOrTheirScale) {
    auto* shared = MakeBar<FillBarAMCH1>();
    auto* amech = MakeBar<FillBarMCH2A>();
    auto* adm5 = MakeBar<ADM5FillBar>();
    EXPECT_EQ(FillBarAMCH1::fillScr, shared);
    EXPECT_FALSE(Shows(*shared)) << "closed from the start";
    EXPECT_TRUE(Shows(*amech)) << "shown as authored until first opened or closed";
    EXPECT_EQ(adm5->transform()->localScale(), platform::Vec3::zero);

    world->RunFrames(1);
    shared->OpoenFillImage();
    for (int i = 0; i < 30; ++i)
        shared->FillImage(0.7f);
    shared->CloseFillImage();
    EXPECT_FALSE(Shows(*shared));
    EXPECT_NEAR(shared->fillImage->fillAmount(), 0.7, 1e-4) << "closing keeps the fill";
    shared->OpoenFillImage();
    EXPECT_TRUE(Shows(*shared));
    EXPECT_EQ(shared->fillImage->fillAmount(), 0);

    // A single call leaves the fill at about 0.17, so a reset to 0 on opening would be noticed.
    adm5->Fill(1);
    float fill = adm5->fillBar->fillAmount();
    adm5->OpenFillBar();
    EXPECT_EQ(adm5->transform()->localScale(), platform::Vec3::one);
    EXPECT_EQ(adm5->fillBar->fillAmount(), fill) << "ADM5 opens without a reset";
}

// A cloth sweeping along x over five spots and one collider that is not a spot.
class Cloth : public testing_support::WorldTest {
protected:
    FillBarAMCH1* bar = MakeBar<FillBarAMCH1>();
    GameObject* target = GameObject::Create("Target");
    Ortu* cloth = nullptr;
    int ends = 0;

    // `needed` is the number of spots that ends the stage; `ends` counts how often the cloth
    // reports it.
    void Make(int needed) {
        platform::Engine::BuildScope scope;
        auto* object = GameObject::Create("Cloth");
        auto* body = object->AddComponent<platform::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* wiper = object->AddComponent<platform::SphereCollider>();
        wiper->radius = 0.1f;
        wiper->isTrigger = true;
        cloth = object->AddComponent<Ortu>();
        cloth->ortuTakipTarget = target->transform();
        cloth->noToBeCleaned = needed;
        cloth->cleaned.Add([this] { ++ends; });
        // The objects stand at x = 0.5, 1.5 and so on to 5.5. The first gets no CleanObjects and
        // must not be counted, which leaves five spots.
        for (int i = 0; i < 6; ++i) {
            auto* spot = GameObject::Create("Spot" + std::to_string(i));
            spot->transform()->SetPosition({0.5f + static_cast<float>(i), 0, 0});
            spot->AddComponent<platform::BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
            if (i > 0)
                spot->AddComponent<CleanObjects>();
        }
    }
    // Moves the target by small steps so the cloth passes over everything on the way.
    void SweepTo(float x) {
        // Steps of 0.05 are smaller than a spot's width of 0.1, so none is jumped over. min and
        // max land exactly on x, which lets the loop compare floats for equality. 200 steps reach
        // 10 units, more than the longest sweep here.
        for (int i = 0; i < 200 && target->transform()->position().x != x; ++i) {
            auto p = target->transform()->position();
            p.x = p.x < x ? std::min(x, p.x + 0.05f) : std::max(x, p.x - 0.05f);
            target->transform()->SetPosition(p);
            world->RunFrames(1);
        }
        // Gives the cloth and the bar time to catch up with the target.
        world->RunFrames(10);
    }
};

TEST_F(Cloth, EndsItsStageExactlyOnceAtTheNthSpotAndCountsEachSpotOnce) {
    Make(3);
    bar->OpoenFillImage();
    // On the way to 2.8 the cloth passes the plain collider and the spots at 1.5 and 2.5. Going on
    // to 3.8 adds the third and ends the stage; 6 adds the last two.
    SweepTo(2.8f);
    EXPECT_EQ(cloth->cleanedNo, 2);
    EXPECT_NEAR(bar->fillImage->fillAmount(), 2.0 / 3, 1e-3) << "the bar shows the count";
    SweepTo(3.8f);
    EXPECT_EQ(cloth->cleanedNo, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shows(*bar)) << "the bar closes at the end";
    SweepTo(6);
    EXPECT_EQ(cloth->cleanedNo, 5) << "later spots still count";
    EXPECT_EQ(ends, 1) << "but end nothing again";
    SweepTo(0);
    EXPECT_EQ(cloth->cleanedNo, 5) << "a wiped spot and a plain collider do not count";
}

TEST_F(Cloth, NeedsSeventyFiveSpotsWhenAuthoredWithZero) {
    Make(0);
    // The zero is replaced by the default during start-up, so a frame is run before reading it.
    world->RunFrames(1);
    EXPECT_EQ(cloth->noToBeCleaned, 75);
}

// An eye under a face whose renderer was switched off while the eye shows.
TEST(GozTakipTest, LooksAtTheToolWhileItIsOnTheEyeAndClosesOnce0Point2SecondsAfterTheEnd) {
    testing_support::TestWorld world;
    auto* face = GameObject::Create("Face");
    auto* skin = face->AddComponent<platform::MeshRenderer>();
    skin->SetEnabled(false);
    auto* eye = GameObject::Create("Eye", face->transform());
    auto* tool = GameObject::Create("Brush");
    // The eye sits at the origin, so looking at the tool means facing along +x. When the tool is
    // off the eye, it faces -z instead.
    tool->transform()->SetPosition({3, 0, 0});
    auto* goz = eye->AddComponent<GozTakip>();
    goz->target = tool->transform();
    bool onEye = true, finished = false;
    // Both callbacks capture local variables by reference, so changing a variable steers the eye
    // from the next frame on.
    goz->toolOnEye = [&] { return onEye; };
    goz->finished = [&] { return finished; };
    world.RunFrames(1);
    EXPECT_NEAR(eye->transform()->forward().x, 1, 1e-4);
    onEye = false;
    world.RunFrames(1);
    EXPECT_NEAR(eye->transform()->forward().z, -1, 1e-4);

    onEye = true;
    finished = true;
    // The closing is due 0.2 s after the end: 0.15 s is still before it, 0.25 s after it.
    world.RunFor(0.15);
    EXPECT_TRUE(eye->activeSelf()) << "it follows on until the closing is due";
    EXPECT_NEAR(eye->transform()->forward().x, 1, 1e-4);
    world.RunFor(0.1);
    EXPECT_FALSE(eye->activeSelf());
    // The closing also turns the eye back to its rest direction, although the tool still counts as
    // on it, and switches the face's renderer on again.
    EXPECT_NEAR(eye->transform()->forward().z, -1, 1e-4);
    EXPECT_TRUE(skin->enabled());
}

} // namespace
