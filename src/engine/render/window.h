#pragma once

#include "engine/math/vectors.h"

#include <string>

/// The desktop window that shows the screen. A headless application never opens it.
class Window {
public:
    /// Throws, with a one-line reason, when there is no display or no OpenGL.
    static void Open(const std::string& title, int width, int height, bool fullscreen);
    static bool IsOpen();

    /// Gives the screen the window's size in pixels.
    static void OnResized();
    /// From a position in a window event (points, from the top left) to screen pixels (from the bottom left).
    static Vector2 ToScreen(float x, float y);
    /// Shows the screen as last drawn, in step with the display.
    static void Present();
    /// False until the window has shown its first picture: it stays hidden while there is none.
    static bool IsShown();
};
