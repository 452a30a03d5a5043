/*
 * Tests the popup handler and two UI components inside a framework whose start-up is held in the
 * start scene. Popups are opened by type, followed through the active list, and checked for
 * animation, closing order, template lookup and token sharing. A closed popup leaves the list at
 * once, but its object goes a frame later, which is why the tests run a frame before expecting a
 * reference to be empty.
 */
#include <utility>

#include "framework/common/ZorvPopupHandler.h"
#include "framework/core/PopupInstanceId.h"
#include "framework/core/UpdatePopup.h"
#include "framework/core/ZorvFrameworkSafeArea.h"
#include "platform/base/Journal.h"
#include "platform/engine/Engine.h"
#include "tests/framework/core/StartupFixture.h"

using namespace platform;
using namespace startup_test;

namespace {

// Derives from a listed popup but has no template of its own, which shows that lookup does not
// fall back to the base type.
class NotListedPopup : public PopupInstanceId {};

class PopupTest : public StartupTest {
protected:
    ZorvPopupHandler& Popups() { return *ZorvFramework::frameworkHandler->PopupHandler; }
    // Popups live under the start scene's popup parent: halt start-up under the update popup so the scene
    // stays, then close that popup.
    void Ready() {
        ScriptedRemoteConfig::values["latestAppVersion"] = "9.9.9";
        Start();
        world->RunFor(1);
        ASSERT_TRUE(Popups().Hide<UpdatePopup>());
        world->RunFrames(1);
    }
};

TEST_F(PopupTest, DelayedShowScalesInAndFadesToTheAuthoredAlpha) {
    Ready();
    // The popup joins the active list at once but stays inactive during the delay: inactive at 0.4
    // s, active at 0.55 s. By 0.85 s the animation is over, with the background at alpha 0.7
    // rather than fully opaque.
    Popups().Show<PopupInstanceId>(0.5f);
    ASSERT_EQ(Popups().activePopups.size(), 1u);
    auto popup = Popups().activePopups[0];
    world->RunFor(0.4);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    world->RunFor(0.15);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    world->RunFor(0.3);
    EXPECT_FLOAT_EQ(popup->background->color.a, 0.7f);
    EXPECT_EQ(popup->popupContent->transform()->localScale(), Vector3(1));
}

TEST_F(PopupTest, CloseAllClosesFromTheLastAndEachSignalsOnce) {
    Ready();
    for (int i = 0; i < 3; ++i)
        Popups().Show<PopupInstanceId>(0);
    // A copy, because closing empties the live list and the order is compared afterwards.
    auto opened = Popups().activePopups;
    std::vector<ZorvPopup*> closed;
    auto bus = ZorvFramework::frameworkHandler->Container->Resolve<SignalBus>();
    bus->Subscribe<ZorvPopupOnCloseSignal>(
        [&](const ZorvPopupOnCloseSignal& s) { closed.push_back(s.ZorvPopup.Get()); });
    Popups().CloseAllPopups();
    // Identity is compared before any frame runs, while the references in opened still resolve.
    ASSERT_EQ(closed.size(), 3u);
    EXPECT_EQ(closed[0], opened[2].Get());
    EXPECT_EQ(closed[2], opened[0].Get());
    EXPECT_TRUE(Popups().activePopups.empty());
    world->RunFrames(1);
    EXPECT_FALSE(opened[0]);
    EXPECT_FALSE(Popups().Hide<PopupInstanceId>());
    EXPECT_FALSE(Popups().Hide<UpdatePopup>());
}

TEST_F(PopupTest, TheTokenIsSharedAndAShareClosedInItsFrameSharesNothing) {
    Ready();
    // Opens a popup and waits in real time until its token has arrived. Simulated frames alone
    // could run out before the worker thread delivers it.
    auto open = [&] {
        Popups().Show<PopupInstanceId>(0);
        auto popup = Ref<PopupInstanceId>(dynamic_cast<PopupInstanceId*>(Popups().activePopups.back().Get()));
        // The token comes from a worker thread.
        world->RunUntilInRealTime([&] { return !popup->text.empty(); });
        return popup;
    };
    auto closed = open();
    ASSERT_FALSE(closed->text.empty());
    // Share, then copy (which closes the popup), in one frame as two button presses would.
    bool pressed = false;
    // The hook fires on every frame, but the exchange lets the presses through once. Later frames
    // must not touch the popup, which CopyText has closed.
    long hook = Engine::AddHook(FramePhase::FrameStart, [&] {
        if (std::exchange(pressed, true))
            return;
        closed->ShareText();
        closed->CopyText();
    });
    // Two seconds leave a deferred share ample time to show up if closing had not cancelled it.
    world->RunFor(2);
    Engine::RemoveHook(hook);
    EXPECT_FALSE(closed);
    EXPECT_EQ(Journal::Count("sdk.share", "Share"), 0);

    auto shared = open();
    // Copied so that the comparison below does not depend on the popup still being open.
    const std::string token = shared->text;
    shared->ShareText();
    world->RunFor(2);
    auto shares = Journal::From("sdk.share");
    ASSERT_EQ(Journal::Count("sdk.share", "Share"), 1);
    EXPECT_EQ(shares.front().data["subject"], "Platform ID");
    EXPECT_EQ(shares.front().data["text"], token);
    EXPECT_TRUE(world->log.Contains("Platform Token Shared shared to com.example.messenger successfully!"));
}

TEST_F(PopupTest, OnlyAnExactTypeFindsItsTemplate) {
    Ready();
    Popups().Show<NotListedPopup>(0);
    EXPECT_TRUE(Popups().activePopups.empty());
    EXPECT_TRUE(world->log.Contains("is not in the popup manager's list"));
}

TEST_F(PopupTest, SafeAreaFollowsTheScreenAndSurvivesAZeroScreen) {
    auto* go = GameObject::CreateUI("Panel");
    auto* area = go->AddComponent<ZorvFrameworkSafeArea>();
    auto* rt = static_cast<RectTransform*>(go->transform());
    Screen::safeArea = Rect{0, 100, 1080, 1720};
    world->RunFrames(1);
    // The safe area begins 100 units up a screen 1920 high, so the lower anchor is 100/1920, about
    // 0.052.
    EXPECT_NEAR(rt->anchorMin.y, 100.f / 1920, 1e-6);
    // With ConformY off, the vertical anchors span 0 to 1. The same safe area would otherwise put
    // the upper one at 1820/1920, about 0.948.
    area->ConformY = false;
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(rt->anchorMin.y, 0);
    EXPECT_FLOAT_EQ(rt->anchorMax.y, 1);
    // A zero-sized screen would make the anchor division meaningless, so the previous anchors have
    // to stay.
    Screen::width = 0;
    Screen::height = 0;
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(rt->anchorMax.y, 1);
}

} // namespace
