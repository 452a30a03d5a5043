/*
 * Checks what the game's screens show: the level progress bar, the tablet test behind the canvas
 * scaling, and the pictures of the VIP offers. The scene tests set preferences or settings first
 * and then start a GameWorld, because the scene takes them up as it starts, and let game time pass
 * where the screen needs it. The download test instead runs the picture component alone against a
 * local HTTP server, so it has to wait in real time as well.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

#include "game/services/PrefManager.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/VIPimagesData.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/Png.h"

using game_testing::GameWorld;
using KUVO::PrefManager;

namespace {

ProgressBar& Bar() {
    return *GameWorld::Ui()._ingame.ProgressBar->GetComponent<ProgressBar>();
}

platform::RectTransform* Rect(platform::Transform* t) {
    return static_cast<platform::RectTransform*>(t);
}

// One saved state and the bar expected from it. storedSection is what the save holds before the
// start, section what it must hold afterwards. Sections and the green box are counted from 0,
// levels from 1.
struct BarCase {
    const char* name;
    int gameLevel;
    int storedSection;
    int section;
    int boxes;
    int green;
    const char* left;
    const char* right;
    float backgroundWidth;
    float boxesX;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes.
void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}

class Bars : public testing_support::WorldTest, public testing::WithParamInterface<BarCase> {};

// The authored sections hold 5, 5, 10 and 10 levels.
TEST_P(Bars, ShowTheSectionOfTheLevelWithItsBoxGreen) {
    const auto& c = GetParam();
    GameWorld game(*world);
    // Both values are stored before Start, so the bar has to correct a section that no longer fits
    // the level.
    PrefManager::gameLevel(c.gameLevel);
    PrefManager::progressbarLevel(c.storedSection);
    game.Start({{"A"}});
    world->RunFor(0.6);
    auto& bar = Bar();
    EXPECT_EQ(PrefManager::progressbarLevel(), c.section);
    ASSERT_EQ(bar.BoxsParent->childCount(), c.boxes);
    for (int i = 0; i < c.boxes; ++i) {
        auto image = bar.BoxsParent->GetChild(i)->gameObject()->GetComponent<platform::Image>();
        EXPECT_EQ(image->color, i == c.green ? platform::Color::green() : platform::Color::white()) << "box " << i;
    }
    EXPECT_EQ(bar.LeftText->text, c.left);
    EXPECT_EQ(bar.RightText->text, c.right);
    EXPECT_FLOAT_EQ(Rect(bar.transform()->GetChild(0))->sizeDelta.x, c.backgroundWidth);
    EXPECT_FLOAT_EQ(Rect(bar.BoxsParent.Get())->anchoredPosition.x, c.boxesX);
    EXPECT_FLOAT_EQ(Rect(bar.BoxsParent->GetChild(1))->anchoredPosition.x, 50);
}

// The sections cover levels 1-5, 6-10, 11-20 and 21-30. Level 12 is thus the second level of
// section 2, which makes box 1 green. Level 35 lies past the end and stays on the last box of the
// last section, whose name then stands on both sides; a stored section of 9 is brought back to 3
// the same way. Five more boxes widen the background by 250, which is 50 for each box.
INSTANTIATE_TEST_SUITE_P(Table, Bars,
                         testing::Values(BarCase{"first", 3, 0, 0, 5, 2, "Beginner", "Stylist", 335, -105},
                                         BarCase{"movesOn", 6, 0, 1, 5, 0, "Stylist", "Artist", 335, -105},
                                         BarCase{"bigSection", 12, 1, 2, 10, 1, "Artist", "Star", 585, -211},
                                         BarCase{"pastTheLast", 35, 3, 3, 10, 9, "Star", "Star", 585, -211},
                                         BarCase{"staleSection", 35, 9, 3, 10, 9, "Star", "Star", 585, -211}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Marks, BigBoxesMarkTheLevelsAfterWhichAVipOfferOrAGiftComes) {
    testing_support::TestWorld world;
    GameWorld game(world);
    game.settings->vipLevelWhichLevel = "3";
    game.Start({{"A"}}, {{"Vip"}});
    world.RunFor(0.6);
    auto& boxes = *Bar().BoxsParent;
    // Child 0 of a box is the VIP mark and child 1 the gift mark. The count is checked first
    // because a box without marks has no children, as the last check expects for level 1.
    auto mark = [&](int box, int child) {
        auto* t = boxes.GetChild(box);
        return t->childCount() > child && t->GetChild(child)->gameObject()->activeSelf();
    };
    // Gift levels 3 and 7: the box of level 3; the VIP position 3: the box of level 4.
    EXPECT_TRUE(mark(2, 1));
    EXPECT_FALSE(mark(2, 0));
    EXPECT_TRUE(mark(3, 0));
    EXPECT_EQ(boxes.GetChild(0)->childCount(), 0);
}

struct ScreenCase {
    int width, height;
    float dpi;
    bool tablet;
};

TEST(Tablet, DependsOnTheDiagonalAndTheSidesAndAZeroDpiIsAPhone) {
    testing_support::TestWorld world;
    // The diagonal in pixels divided by the dpi gives inches: 2048x1536 at 264 is 2560 / 264,
    // about 9.7, a tablet, while 800x600 at 300 is 1000 / 300, about 3.3, a phone. With a dpi of 0
    // there is no usable size, and the answer must be phone.
    for (auto c :
         {ScreenCase{1920, 1080, 160, true}, ScreenCase{2048, 1536, 264, true}, ScreenCase{2340, 1080, 400, false},
          ScreenCase{1080, 1920, 441, false}, ScreenCase{2048, 1536, 0, false}, ScreenCase{800, 600, 300, false}}) {
        platform::Screen::width = c.width;
        platform::Screen::height = c.height;
        platform::Screen::dpi = c.dpi;
        EXPECT_EQ(UIMANAGER_G::isTablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
    }
    // The loop ends on a phone screen, so a tablet is set again before the scene is built. Its
    // diagonal is about 2203 pixels, and 2203 / 160 gives 13.77 inches.
    platform::Screen::width = 1920;
    platform::Screen::height = 1080;
    platform::Screen::dpi = 160;
    EXPECT_NEAR(UIMANAGER_G::DeviceDiagonalSizeInInches(), 13.77, 0.01);
    GameWorld game(world);
    game.Start({{"A"}});
    // A match value of 1 scales the canvas by the screen height alone.
    EXPECT_EQ(GameWorld::Ui().GetComponent<platform::CanvasScaler>()->matchWidthOrHeight, 1);
}

TEST(VipPictures, AFailedListIsFetchedAgainOnTheBackOff) {
    testing_support::TestWorld world;
    GameWorld game(world);
    // Three stages, of which two are completed, so the level is still running while the retries
    // are counted.
    game.Start({{"A", 3}});
    game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
    world.RunFor(0.5);
    // Stage ends ask for the pictures again; they wait for the back-off too.
    game.CompleteStage();
    game.CompleteStage();
    // Together with the 0.5 s above this passes 20 s, beyond the fifth failure at 18 s. The waits
    // between failures are 1, 2, 5 and 10 s; a stage end that skipped the wait would add a sixth.
    world.RunFor(19.5);
    // Failures at 0, 1, 3, 8 and 18 s.
    EXPECT_EQ(world.log.Count("VIP pictures: the picture list failed"), 5);
    EXPECT_TRUE(GameWorld::Manager()._vipImagesData->_image.empty());
}

// A white PNG of the given size.
std::string WhitePng(int width, int height) {
    // Four bytes per pixel, all 255, give opaque white; a 2x1 picture takes 8 bytes.
    return testing_support::Png(std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255), width,
                                height);
}

TEST(VipPictures, TheListFillsItsSlotsInOrderAndAFailedPictureLeavesItsSlotEmpty) {
    testing_support::LoopbackHttp http;
    // The list is put together when the request arrives, so its addresses come from the running
    // server. No handler exists for /missing.png, so that request is answered with an error
    // status.
    http.server().Get("/data.json", [&http](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ImageURL": [")" + http.Url("/a.png") + R"(", ")" + http.Url("/missing.png") + R"(", ")" +
                            http.Url("/b.png") + R"("]})",
                        "application/json");
    });
    http.server().Get("/a.png", [](const httplib::Request&, httplib::Response& res) {
        // The two pictures differ in size, so the width of 2 in slot 0 and the height of 2 in slot
        // 2 show that neither landed in the other's place.
        res.set_content(WhitePng(2, 1), "image/png");
    });
    http.server().Get("/b.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(WhitePng(3, 2), "image/png");
    });
    http.Start();

    testing_support::TestWorld world;
    auto* data = platform::GameObject::Create("VIP pictures")->AddComponent<VIPimagesData>();
    data->jsonURL = http.Url("/data.json");
    // The answers come from the network: wait in real time, bounded so a broken build cannot hang.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for the last slot only. Slot 1 must stay empty and would never end the wait; slot 0 is
    // checked afterwards.
    auto filled = [&] { return data->_image.size() == 3 && data->_image[2]; };
    while (!filled() && std::chrono::steady_clock::now() < limit) {
        world.RunFrames(1);
        // Frames pass much faster than real time, so a short sleep leaves the network threads room
        // to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_EQ(data->_image.size(), 3u);
    ASSERT_TRUE(data->_image[0]);
    EXPECT_EQ(data->_image[0]->width(), 2);
    EXPECT_FALSE(data->_image[1]) << "the missing picture leaves its slot empty";
    ASSERT_TRUE(data->_image[2]);
    EXPECT_EQ(data->_image[2]->height(), 2);
    EXPECT_TRUE(world.log.Contains("VIP pictures: picture 1 failed"));
}

TEST(VipPictures, AnOfferWithoutItsPictureShowsTheLoadingMark) {
    testing_support::TestWorld world;
    GameWorld game(world);
    // Offers are due after the first and the second win. The VIP levels use image slots 0 and 1,
    // so the first offer meets the empty slot and the second the filled one.
    game.settings->vipLevelWhichLevel = "0,1";
    game.Start({{"A"}, {"B"}, {"C"}}, {{"No Picture", 1, SceneScriptable::RWPanelMechanics::NORW, false, 0},
                                       {"Picture", 1, SceneScriptable::RWPanelMechanics::NORW, false, 1}});
    auto picture = std::make_shared<platform::Texture2D>(4, 4);
    // Set after Start, since the component that owns the list exists only once the scene is
    // loaded.
    GameWorld::Manager()._vipImagesData->_image = {nullptr, picture};
    auto& ui = GameWorld::Ui();
    auto win = [&] {
        game.FinishLevel();
        game.ClaimAndContinue();
    };
    win();
    ASSERT_TRUE(GameWorld::Shown(ui.SpecialLevelOrderPanel));
    EXPECT_TRUE(GameWorld::Shown(ui.noimageAnimLoading));
    EXPECT_FALSE(ui.SpecialLevelImage->gameObject()->activeSelf());
    // Turning the offer down returns to the main order, so the next win is again one of a normal
    // level.
    game.Tap(ui.SpecialLevelOrderPanel->transform()->Find("RejectButton")->gameObject());
    win();
    ASSERT_TRUE(GameWorld::Shown(ui.SpecialLevelOrderPanel));
    EXPECT_FALSE(GameWorld::Shown(ui.noimageAnimLoading));
    EXPECT_TRUE(ui.SpecialLevelImage->gameObject()->activeSelf());
    EXPECT_EQ(ui.SpecialLevelImage->texture, picture);
}

} // namespace
