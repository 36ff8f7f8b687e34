#include "engine/render/gl/gl_context.h"

#include "engine/base/per_app.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

constexpr const char* OFFSCREEN_DRIVER = "offscreen";
constexpr int GLES_VERSION = 3;

/// SDL falls back to drivers that show nothing, which must not pass for a display unless they were asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == OFFSCREEN_DRIVER || driver == "dummy");
}

/// Where no window manager answers, a full-screen window keeps the size that it was made with while SDL tells the
/// display's: made at the display's size, it has that size with a manager or without one.
void FillDisplay(int& width, int& height) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
        width = bounds.w;
        height = bounds.h;
    }
}

/// A window larger than the display would be cut at its edges where no window manager fits it in.
void FitInDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
}

} // namespace

GlContext::~GlContext() {
    Close();
}

GlContext& GlContext::Instance() {
    return PerApp<GlContext>::Get();
}

GlContext& GlContext::Require() {
    GlContext& context = Instance();
    if (!context.m_Context) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        context.Create("", 1, 1, SDL_WINDOW_HIDDEN);
    }
    return context;
}

void GlContext::OpenWindow(const std::string& title, int width, int height, bool fullscreen) {
    Close();
    // The game reads its first scene before it opens its window; should that scene have made something for drawing
    // already, the context made for it without a display must not keep the window from the display.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    m_IsVisible = true;
    // Hidden until it has a picture to show: an empty window would stand black on the screen while the first one is
    // drawn.
    Create(title, width, height,
           SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
               (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_GL_SetSwapInterval(1);
}

void GlContext::Create(const std::string& title, int width, int height, unsigned windowFlags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display");
    }
    m_HasVideo = true;
    if (m_IsVisible && FellBackToNoDisplay()) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("There is no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GLES_VERSION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if ((windowFlags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) {
        FillDisplay(width, height);
    } else if (m_IsVisible) {
        FitInDisplay(width, height);
    }
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                windowFlags | SDL_WINDOW_OPENGL);
    if (m_Window == nullptr) {
        Fail("Cannot open a window");
    }
    SDL_GLContext context = SDL_GL_CreateContext(m_Window);
    if (context == nullptr) {
        Fail("OpenGL ES 3 is not available");
    }
    m_Context = std::shared_ptr<void>(context, &SDL_GL_DeleteContext);
}

void GlContext::Close() {
    m_Context.reset();
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (m_HasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_HasVideo = false;
    }
    m_IsVisible = false;
}

void GlContext::Fail(const char* what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}
