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

} // namespace
