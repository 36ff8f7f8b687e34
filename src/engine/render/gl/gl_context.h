#pragma once

#include <memory>
#include <string>

struct SDL_Window;

/// The application's one OpenGL ES 3 context and the window it belongs to.
class GlContext {
public:
    GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    static GlContext& Instance();
    /// Without an open window, makes a context that needs no display. Throws when there is no OpenGL.
    static GlContext& Require();

    void OpenWindow(const std::string& title, int width, int height, bool fullscreen);
    /// Null while headless.
    SDL_Window* VisibleWindow() const { return m_IsVisible ? m_Window : nullptr; }
    /// Expires with the context, and with it every name that OpenGL has handed out.
    std::weak_ptr<void> Lifetime() const { return m_Context; }

private:
    void Create(const std::string& title, int width, int height, unsigned windowFlags);
    void Close();
    [[noreturn]] void Fail(const char* what);

    bool m_HasVideo = false;
    bool m_IsVisible = false;
    SDL_Window* m_Window = nullptr;
    std::shared_ptr<void> m_Context;
};
