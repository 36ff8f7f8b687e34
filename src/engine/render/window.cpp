#include "engine/render/window.h"

#include "engine/base/per_app.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/held_picture.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <utility>

namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 240;

/// A game with nothing to draw for this long after its start still shows its window.
constexpr int MOST_FRAMES_WITHOUT_PICTURE = 120;

struct WindowState {
    bool isShown = false;
    int framesWithoutPicture = 0;
};

SDL_Window* SdlWindow() {
    return GlContext::Instance().VisibleWindow();
}

void CopySurfaceToWindow() {
    RenderTexture& screen = *Screen::Surface();
    screen.BindAsTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, screen.Width(), screen.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

/// A frame in which the cameras only cleared the screen: the next screen's pictures are still on their way.
bool IsOnlyCleared() {
    return Screen::Statistics().drawCalls == 0;
}

} // namespace

void Window::Open(const std::string& title, int width, int height, bool fullscreen) {
    GlContext::Instance().OpenWindow(title, width, height, fullscreen);
    SDL_SetWindowMinimumSize(SdlWindow(), MIN_WIDTH, MIN_HEIGHT);
    OnResized();
}

bool Window::IsOpen() {
    return SdlWindow() != nullptr;
}

void Window::OnResized() {
    if (!IsOpen()) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SdlWindow(), &width, &height);
    Screen::SetSize(width, height);
}

Vector2 Window::ToScreen(float x, float y) {
    int width = Screen::Width();
    int height = Screen::Height();
    if (IsOpen()) {
        SDL_GetWindowSize(SdlWindow(), &width, &height);
    }
    const Vector2 points(width, height);
    return Vector2(x, points.y - y) * Screen::Size() / points;
}

bool Window::IsShown() {
    const WindowState* state = PerApp<WindowState>::Find();
    return IsOpen() && state != nullptr && state->isShown;
}

void Window::Present() {
    if (!IsOpen()) {
        return;
    }
    // Between two screens, a frame with nothing drawn in it would flash a flat colour: the window goes on showing the
    // last picture until the next one has something in it. The window itself appears with its first picture.
    WindowState& state = PerApp<WindowState>::Get();
    if (state.isShown && HeldPicture::IsHeld()) {
        return;
    }
    if (IsOnlyCleared() && (state.isShown || ++state.framesWithoutPicture < MOST_FRAMES_WITHOUT_PICTURE)) {
        return;
    }
    CopySurfaceToWindow();
    if (!std::exchange(state.isShown, true)) {
        // The window appears only once its first picture is wholly drawn, or it would stand empty meanwhile; and as
        // the display may clear a window that it has just mapped, that picture is sent twice.
        glFinish();
        SDL_ShowWindow(SdlWindow());
        SDL_GL_SwapWindow(SdlWindow());
        CopySurfaceToWindow();
    }
    SDL_GL_SwapWindow(SdlWindow());
}
