/*
 * Draws a debug window in each GUI pass while enabled, and keeps touches from the game while one
 * lies inside it. OnGUI decides this anew on each pass; disabling or destroying the component
 * gives the touches back as well. The window rectangle is per-app state shared by all windows of
 * this kind.
 */
#include "ads/debugging/gui_window.h"

#include "engine/base/per_app.h"
#include "engine/input/input.h"
#include "engine/render/debug/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "input_ui/touch/touch_manager.h"

namespace Orvik::Advertisements::Debugging {
namespace {

constexpr float SIZE_DIVISOR = 1.3f;
constexpr float TOP_MARGIN = 100.0f;

struct WindowState {
    Rect rect;
};

// Touches count y from the bottom, the window from the top: on a screen 1000 high, a touch at y
// 850 lies 150 below the top. The right and lower edges are outside.
bool IsPointerInside(const Rect& rect) {
    const float screenHeight = Screen::Size().y;
    for (const Touch& touch : Input::Touches()) {
        const Vector2 fromTopLeft{touch.position.x, screenHeight - touch.position.y};
        if (fromTopLeft.x >= rect.x && fromTopLeft.x < rect.x + rect.width && fromTopLeft.y >= rect.y &&
            fromTopLeft.y < rect.y + rect.height) {
            return true;
        }
    }
    return false;
}

} // namespace

const Rect& GUIWindow::WindowRect() {
    return PerApp<WindowState>::Get().rect;
}

void GUIWindow::OnCreate() {
    const Vector2 screen = Screen::Size();
    const float width = screen.x / SIZE_DIVISOR;
    const float height = screen.y / SIZE_DIVISOR;
    PerApp<WindowState>::Get().rect = {(screen.x - width) * 0.5f, TOP_MARGIN, width, height};
}

void GUIWindow::OnEnable() {
    DebugGui::Pass().Add(this, &GUIWindow::OnGUI);
}

void GUIWindow::OnDisable() {
    DebugGui::Pass().Remove(this, &GUIWindow::OnGUI);
    EnableTouches();
}

void GUIWindow::OnDestroy() {
    EnableTouches();
}

void GUIWindow::OnGUI() {
    // A window hidden while it holds the touches must release them here, or the game would stay
    // without input.
    if (!IsWindowShown()) {
        EnableTouches();
        return;
    }
    Rect& rect = PerApp<WindowState>::Get().rect;
    if (IsPointerInside(rect)) {
        DisableTouches();
    } else {
        EnableTouches();
    }
    DebugGui::BeginWindow("", rect);
    DrawWindow();
    DebugGui::EndWindow();
}

// The flag means that this window has taken the touches. It limits the calls to actual changes,
// and makes EnableTouches give back only what was taken here.
void GUIWindow::DisableTouches() {
    if (m_ConsoleTouchesEnabled) {
        return;
    }
    m_ConsoleTouchesEnabled = true;
    if (TouchManager* touches = TouchManager::Find()) {
        touches->SetIsHandlingTouches(false);
    }
    if (EventSystem* events = EventSystem::Current()) {
        events->SetEnabled(false);
    }
}

void GUIWindow::EnableTouches() {
    if (!m_ConsoleTouchesEnabled) {
        return;
    }
    m_ConsoleTouchesEnabled = false;
    if (TouchManager* touches = TouchManager::Find()) {
        touches->SetIsHandlingTouches(true);
    }
    if (EventSystem* events = EventSystem::Current()) {
        events->SetEnabled(true);
    }
}

} // namespace Orvik::Advertisements::Debugging
