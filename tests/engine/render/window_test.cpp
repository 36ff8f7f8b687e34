#include "engine/render/window.h"
#include "support/drawing_test.h"

#include <cstdlib>

namespace {

using WindowTest = DrawingTest;

TEST_F(WindowTest, GivesTheScreenItsSizeAndPresentsIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open("Test", 400, 300, false);
    EXPECT_EQ(Screen::Size(), Vector2(400, 300));
    EXPECT_EQ(Window::ToScreen(10, 20), Vector2(10, 280));

    MainCamera().SetBackground({1, 0, 0, 1});
    Screen::Capture();
    Window::Present();
    MainCamera().SetBackground({0, 1, 0, 1});
    EXPECT_THAT(PixelAt(0, 0), Looks("#00ff00"));
}

// With no window manager to make them so, a full-screen window has the display's size and a window larger than the
// display fits in it, so that what the screen lays out is what the window shows.
TEST_F(WindowTest, AFullScreenWindowFillsTheDisplayAndALargerOneFitsInIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Open("Test", 400, 300, true);
    const Vector2 display = Screen::Size();
    EXPECT_GT(display.x, 400);
    EXPECT_GT(display.y, 300);
    EXPECT_EQ(Window::ToScreen(display.x, 0), Vector2(display.x, display.y));

    Window::Open("Test", static_cast<int>(display.x) * 2, static_cast<int>(display.y) + 1, false);
    EXPECT_EQ(Screen::Size(), display);
}

} // namespace
