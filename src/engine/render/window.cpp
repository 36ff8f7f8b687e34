#include "engine/render/window.h"

#include "engine/render/gl/gl_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 240;

SDL_Window* SdlWindow() {
    return GlContext::Instance().VisibleWindow();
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

void Window::Present() {
    if (!IsOpen()) {
        return;
    }
    RenderTexture& screen = *Screen::Surface();
    screen.BindAsTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), 0, 0, screen.Width(), screen.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    SDL_GL_SwapWindow(SdlWindow());
}
