/*
 * Drains SDL's event queue and turns its events into calls on InputFeed, the window and the
 * Application. Handle chooses by event type and passes the matching member of SDL's union to a
 * helper. The mouse and the fingers feed the same touch queue, told apart by pointer id, with
 * their positions converted to screen coordinates first. SDL can make mouse events from touches
 * and touches from the mouse, so the helpers drop such copies, or one press would count twice.
 */
#include "engine/input/event_pump.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"

#include <SDL.h>

namespace EventPump {
namespace {

// Shares the queue with SDL's finger ids, so it must be a number that no finger has.
constexpr PointerId MOUSE_POINTER = -1;

std::optional<eKey> KeyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return eKey::Back;
    case SDLK_LEFT:
        return eKey::Left;
    case SDLK_RIGHT:
        return eKey::Right;
    case SDLK_UP:
        return eKey::Up;
    case SDLK_DOWN:
        return eKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return eKey::Submit;
    default:
        return std::nullopt;
    }
}

Vector2 MousePosition(int x, int y) {
    return Window::ToScreen(static_cast<float>(x), static_cast<float>(y));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<eKey> key = KeyFor(event.keysym.sym);
    // The system repeats a key that is held down. Dropping the repeats leaves one press and one
    // release.
    if (!key || event.repeat != 0) {
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        InputFeed::PressKey(*key);
    } else {
        InputFeed::ReleaseKey(*key);
    }
}

void HandleButton(const SDL_MouseButtonEvent& event) {
    // SDL repeats each real touch as a mouse event.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        InputFeed::Fingers().Press(MOUSE_POINTER, MousePosition(event.x, event.y));
    } else {
        InputFeed::Fingers().Release(MOUSE_POINTER);
    }
}

void HandleMotion(const SDL_MouseMotionEvent& event) {
    // Motion comes whether or not a button is down, and it is passed on in both cases.
    if (event.which != SDL_TOUCH_MOUSEID) {
        InputFeed::Fingers().Move(MOUSE_POINTER, MousePosition(event.x, event.y));
    }
}

/// A laptop's touchpad reports its fingers too, but they are not on the picture.
bool IsTouchpad(SDL_TouchID device) {
    // SDL numbers its device types -1 for invalid, 0 for direct, and above that the indirect
    // kinds, whose fingers are not on the screen. An invalid device thus does not count as a
    // touchpad.
    return SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(device) > SDL_TOUCH_DEVICE_DIRECT;
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID || IsTouchpad(event.touchId)) {
        return;
    }
    // SDL gives a finger's place as fractions of the window from its top left, while y grows
    // upwards here. On a screen of 1000 by 500, (0.25, 0.1) becomes (250, 450).
    const Vector2 position = Vector2(event.x, 1.0f - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::Fingers().Press(event.fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::Fingers().Move(event.fingerId, position);
    } else {
        // Handle sends three event types here, so this is SDL_FINGERUP.
        InputFeed::Fingers().Release(event.fingerId);
    }
}

void HandleWindow(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Window::OnResized();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        app.SetFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Once focus is gone the release may never arrive, and a touch would stay down for ever.
        // Touches are cancelled before the Application hears of the loss.
        InputFeed::Fingers().CancelAll();
        app.SetFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        app.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window can come back maximized, so either event ends the pause.
    case SDL_WINDOWEVENT_MAXIMIZED:
        app.SetPaused(false);
        break;
    default:
        break;
    }
}

} // namespace

void Pump(Application& app) {
    SDL_Event event;
    // Runs until the queue is empty, handling events in the order they came.
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, app);
    }
}

void Handle(const SDL_Event& event, Application& app) {
    switch (event.type) {
    case SDL_QUIT: // SDL turns SIGINT and SIGTERM into this too.
        app.RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window, app);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        HandleMotion(event.motion);
        break;
    case SDL_MOUSEWHEEL:
        // The precise value keeps the fractions of a notch that the whole-number one would lose.
        InputFeed::TurnWheel(event.wheel.preciseY, MousePosition(event.wheel.mouseX, event.wheel.mouseY));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

} // namespace EventPump
