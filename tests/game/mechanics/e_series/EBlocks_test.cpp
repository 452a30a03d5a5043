/*
 * Checks three helpers of the e series in isolation: the link between a controller and the level
 * manager, the conversion of drag pixels into a rate, and a slider that only moves one way. No
 * level is loaded, which is itself the case tested for the link. The slider test builds a small
 * canvas and feeds pointer events by hand.
 */
#include <gtest/gtest.h>

#include "game/mechanics/e_series/ECoreLink.h"
#include "game/mechanics/e_series/EDragRate.h"
#include "game/mechanics/e_series/EOneWaySlider.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/support/TestWorld.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {

class EBlocks : public testing_support::WorldTest {};

// Hook and Unhook take pointers to its methods, so the bodies can stay empty.
class Controller : public platform::Behaviour {
public:
    void StageStart() {}
    void ChangeMyTool() {}
};

TEST_F(EBlocks, WithNoLevelManagerOnlyTheControllersThatSaySoLogHATA) {
    auto* c = GameObject::Create("Controller")->AddComponent<Controller>();
    StageGuard guard;
    int stageIndex = 0;
    ECoreLink::Hook(c, &Controller::StageStart, &Controller::ChangeMyTool, false);
    ECoreLink::Unhook(c, &Controller::StageStart, &Controller::ChangeMyTool, false);
    EXPECT_EQ(world->log.Count("HATA"), 0);
    // With the last argument true, each of the five calls logs once: two pairs of Hook and Unhook,
    // then Complete. Complete still raises the index although there is no manager to tell.
    ECoreLink::Hook(c, &Controller::StageStart, &Controller::ChangeMyTool, true);
    ECoreLink::Unhook(c, &Controller::StageStart, &Controller::ChangeMyTool, true);
    ECoreLink::Hook(c, &Controller::StageStart, true);
    ECoreLink::Unhook(c, &Controller::StageStart, true);
    ECoreLink::Complete(guard, stageIndex, true);
    EXPECT_EQ(world->log.Count("HATA"), 5);
    EXPECT_EQ(stageIndex, 1);
    // A late end of stage 0, named: ignored.
    EXPECT_FALSE(ECoreLink::Complete(guard, stageIndex, 0, true));
    EXPECT_EQ(stageIndex, 1);
    // Naming the stage that is current is accepted and advances the index from 1 to 2.
    EXPECT_TRUE(ECoreLink::Complete(guard, stageIndex, 1, true));
    EXPECT_EQ(stageIndex, 2);
}

TEST_F(EBlocks, TheDragRateIsScaledToA1080PixelHighScreen) {
    // At twice the reference height, 100 pixels count as 50. The narrow width would show up in the
    // results if the scale followed it. Step turns a downward drag into a positive amount, while
    // RunnerStep keeps the sign.
    platform::Screen::height = 2160;
    platform::Screen::width = 540;
    const float dt = static_cast<float>(platform::Time::deltaTime);
    EXPECT_FLOAT_EQ(EDragRate::Step(-100, 9), dt * 0.75f * 9);
    EXPECT_FLOAT_EQ(EDragRate::RunnerStep(-100), -3);
}

// A vertical bar whose value grows downward, its handle a fifth of its 400-pixel area.
TEST_F(EBlocks, AOneWaySliderDraggedAgainstItsDirectionNeverLosesValue) {
    auto* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* barObject = GameObject::CreateUI("Bar", canvas->transform());
    auto* barRect = static_cast<RectTransform*>(barObject->transform());
    barRect->sizeDelta = {40, 400};
    auto* area = GameObject::CreateUI("Area", barRect);
    auto* areaRect = static_cast<RectTransform*>(area->transform());
    areaRect->anchorMin = {0, 0};
    areaRect->anchorMax = {1, 1};
    areaRect->sizeDelta = {0, 0};
    GameObject::CreateUI("Handle", areaRect);
    auto* bar = barObject->AddComponent<platform::Scrollbar>();
    bar->direction = platform::SliderDirection::TopToBottom;
    bar->SetValue(0);
    world->RunFrames(1);
    EOneWaySlider slider(bar, {0, -1});

    platform::PointerEventData data;
    auto move = [&](Vector2 to) {
        // The delta needs the previous position, so it is computed before the position is
        // overwritten.
        data.delta = to - data.position;
        data.position = to;
        slider.Drag(data);
        world->RunFrames(1);
    };
    data.position = {300, 1000};
    slider.Press(data);
    world->RunFrames(1);
    move({300, 940});
    move({300, 880});
    const float filled = slider.value();
    // The handle takes 80 of the 400 pixels and leaves 320 to travel. From 1000 down to 880 is 120
    // pixels, a value of 0.375.
    EXPECT_NEAR(filled, 120.0f / 320, 0.01) << "the handle follows the finger";
    move({300, 1100});
    move({320, 1300});
    EXPECT_FLOAT_EQ(slider.value(), filled) << "upward drags carry the bar along";
    // The 60 pixels count from the highest point reached, giving 0.375 + 0.1875 = 0.5625. Measured
    // from the first press, the finger at 1240 would still be above its start and add nothing.
    move({320, 1240});
    EXPECT_NEAR(slider.value(), filled + 60.0f / 320, 0.01) << "downward again, it goes on from there";
}

} // namespace
