/*
 * Feeds hand-made SDL events to the event pump and checks what Input reports frame by frame. An
 * event shows only once RunFrames has begun a new frame, so each test sends, runs and then asks.
 * The last test goes through the test finger instead and records the touches that a scene object's
 * update sees.
 */
#include "engine/input/input.h"

#include "engine/input/event_pump.h"
#include "engine/scene/frame.h"
#include "support/finger.h"

#include <SDL2/SDL_events.h>

namespace {

class InputTest : public EngineTest {
protected:
    // Fields left out of the designated initializers are zero.
    void Send(const SDL_Event& event) { EventPump::Handle(event, App()); }
};

TEST_F(InputTest, EscapeStruckWithinAFrameIsTheBackKeyPressedThenReleased) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // Both events arrive before a frame runs, yet press and release must appear in separate
    // frames, or code polling once a frame would miss the key.
    Send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(Input::WasPressed(eKey::Back));
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(eKey::Back) && Input::IsHeld(eKey::Back));
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(eKey::Back) && !Input::WasPressed(eKey::Back));
    RunFrames();
    EXPECT_FALSE(Input::WasReleased(eKey::Back));
}

TEST_F(InputTest, ATouchCountsOnceFromTheBottomLeftAndEndsWithTheFocus) {
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 9, .x = 0.25f, .y = 0.25f}});
    // SDL also reports a touch as a mouse press under this id; counting it would make two touches.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1U);
    // SDL measures y from the top and Input from the bottom. In a window of 1024 by 768, 0.25
    // gives x 256 and y 768 - 192 = 576.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(256, 576));

    // The finger is never lifted here, so losing the focus has to end the touch.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, eTouchPhase::Canceled);
    EXPECT_FALSE(App().HasFocus());
}

TEST_F(InputTest, TheLeftMouseButtonIsTheFirstFinger) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 10}});
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 256, .y = 192}});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].id, 0);
    EXPECT_EQ(Input::Touches()[0].phase, eTouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(256, 576));
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 192}});
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, eTouchPhase::Moved);
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 300, .y = 192}});
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, eTouchPhase::Ended);
}

TEST_F(InputTest, TheTestFingerDragsFromAnObjectToAWorldPoint) {
    Spawn(R"(<object name="Camera" position="100,0,-10"><Camera size="192"/></object>)");
    // The collider's center puts the target at world x 110, 10 to the right of the camera.
    SceneObject& egg = Spawn(R"(<object name="Egg" position="100,0,0"><BoxCollider center="10,0,0"/></object>)");
    std::vector<Touch> seen;
    FramePhase(eFramePhase::UPDATE).Add(&egg, [&] { seen.push_back(Input::Touches().at(0)); });

    Finger(*this).Drag(At(egg), AtWorld(100, 50), 0.1f);

    EXPECT_EQ(seen.front().phase, eTouchPhase::Began);
    // The camera shows 192 units either way from its middle, so 768 pixels span 384 units, 2
    // pixels each. The finger starts at 512 + 20 = 532, the collider's middle and not the
    // object's, and ends at y 384 + 100 = 484.
    EXPECT_NEAR(seen.front().position.x, 532.0f, 0.01f);
    EXPECT_EQ(seen.back().phase, eTouchPhase::Ended);
    EXPECT_NEAR(seen.back().position.y, 484.0f, 0.01f);
}

} // namespace
