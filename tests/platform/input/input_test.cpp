/*
 * Feeds pointer and key states into the test world and checks what the game reads from Input in
 * each frame. A change made through the world shows once a frame has run, so the tests act, run
 * one frame and then poll. Down and up last a single frame, while held spans the press.
 */
#include <array>
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

struct Polled {
    bool down, held, up;
    glm::vec2 position, delta;
};

// Takes all the pointer values at once, so that a frame can be compared as a whole later.
Polled Poll() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
            glm::vec2(Input::mousePosition()), Input::mouseDelta()};
}

class InputTest : public testing_support::WorldTest {};

TEST_F(InputTest, PointerButtonAndPositionPerFrame) {
    std::vector<Polled> frames;
    auto step = [&] {
        world->RunFrames(1);
        frames.push_back(Poll());
    };
    world->PressAt({100, 200});
    step();
    world->DragTo({130, 160});
    step();
    step();
    world->Release();
    step();
    step();
    // Moving from 100, 200 to 130, 160 gives a delta of 30, -40 in that frame alone; the next
    // frame, without movement, has zero. The release frame reports up with held already false, and
    // the position stays where the finger left.
    const std::vector<Polled> expected{
        {true, true, false, {100, 200}, {0, 0}},   {false, true, false, {130, 160}, {30, -40}},
        {false, true, false, {130, 160}, {0, 0}},  {false, false, true, {130, 160}, {0, 0}},
        {false, false, false, {130, 160}, {0, 0}},
    };
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].down, expected[i].down) << "frame " << i;
        EXPECT_EQ(frames[i].held, expected[i].held) << "frame " << i;
        EXPECT_EQ(frames[i].up, expected[i].up) << "frame " << i;
        EXPECT_EQ(frames[i].position, expected[i].position) << "frame " << i;
        EXPECT_EQ(frames[i].delta, expected[i].delta) << "frame " << i;
    }
    // Asking about button 7 just gives false, whereas pressing button 3 through the test input
    // throws.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_THROW(world->input->Press({0, 0}, 3), std::out_of_range);
}

// A full-screen ad owns the touch screen: a press in progress is released as it appears, presses under it never
// reach the game, and one held on from under it counts only after it has been lifted.
TEST_F(InputTest, AFullScreenAdTakesThePointer) {
    struct Case {
        std::function<void()> act;
        bool down, held, up;
    };
    // Taking the screen gives the held press its up at once, so the real release two frames later
    // reports nothing. The press made under the ad stays unseen even after the screen is given
    // back, until it is lifted; the press after that counts as new.
    const std::vector<Case> frames{
        {[&] {
             world->PressAt({100, 200});
         },
         true, true, false},
        {[] { Input::SetScreenTaken(true); }, false, false, true},
        {[] {}, false, false, false},
        {[&] { world->Release(); }, false, false, false},
        {[&] {
             world->PressAt({300, 300});
         },
         false, false, false},
        {[] { Input::SetScreenTaken(false); }, false, false, false},
        {[&] { world->Release(); }, false, false, false},
        {[&] {
             world->PressAt({300, 300});
         },
         true, true, false},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].act();
        world->RunFrames(1);
        auto polled = Poll();
        EXPECT_EQ(polled.down, frames[i].down) << "frame " << i;
        EXPECT_EQ(polled.held, frames[i].held) << "frame " << i;
        EXPECT_EQ(polled.up, frames[i].up) << "frame " << i;
    }
}

TEST_F(InputTest, KeysAndQueuedFramesBeforeTheHeldStateResumes) {
    world->input->HoldKey(KeyCode::Space);
    world->RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::anyKey());
    world->RunFrames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    InputFrame tap;
    tap.buttons[0] = true;
    tap.position = {5, 5};
    world->input->Queue(tap);
    // Queued frames replace the held state one at a time. Neither of these two has Space down, so
    // the key reads as released in the first and as newly pressed when the queue is empty. The
    // empty second frame also ends the tap.
    world->input->Queue(InputFrame{});
    world->RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    world->RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world->RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)); // the held state is back
    world->input->ReleaseKey(KeyCode::Space);
    world->RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
}

} // namespace
