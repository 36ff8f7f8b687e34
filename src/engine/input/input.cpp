/*
 * Gathers keys, fingers and wheel turns as they arrive and works them into the state of a frame
 * when its input phase begins. InputFeed writes to one InputState per application, BeginFrame
 * processes it, and Input and InputCapture read the outcome. While a captor lives, Input hides
 * touches and keys from the game, and InputCapture still shows them.
 */
#include "engine/input/input.h"

#include "engine/base/per_app.h"
#include "engine/input/wheel_pinch.h"
#include "engine/render/debug/debug_gui.h"
#include "engine/scene/frame.h"

#include <map>
#include <set>

namespace {

struct InputState : Referable {
    struct KeyEvent {
        eKey key;
        bool isDown;
    };

    InputState() { FramePhase(eFramePhase::INPUT).Add(this, &InputState::BeginFrame); }

    void BeginFrame() {
        // The wheel comes first because it feeds the fingers, whose own frame starts on the next
        // line.
        wheel.Feed(fingers, Time::UnscaledDelta());
        fingers.BeginFrame(Time::UnscaledDelta());
        if (!fingers.Touches().empty()) {
            const Touch& first = fingers.Touches().front();
            DebugGui::SetPointer(first.position, !first.IsOver());
        }
        changedKeys.clear();
        // The queue is emptied before the loop because Apply may put an event back for the next
        // frame, and adding to a vector while walking it would break the loop.
        for (const KeyEvent& event : std::exchange(pendingKeys, {})) {
            Apply(event);
        }
        // No call ends a capture: it ends here, once the captor's reference has become empty.
        std::erase_if(captors, [](const Ref<const Referable>& captor) { return !captor; });
        isCaptured = !captors.empty();
        if (isCaptured) {
            CancelGameTouches();
        } else {
            gameTouches = fingers.Touches();
        }
    }

    void CancelGameTouches() {
        // On the first captured frame the list still holds the last frame's touches. Those already
        // over go, and the others are shown as cancelled for one frame.
        std::erase_if(gameTouches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : gameTouches) {
            touch.phase = eTouchPhase::Canceled;
        }
    }

    /// Like a finger, a key changes once a frame at most.
    void Apply(const KeyEvent& event) {
        // When a key goes down and up within one frame, the press counts now and the release waits
        // for the next, so a quick tap is not missed. Further events for that key queue behind it
        // in order.
        if (changedKeys.contains(event.key)) {
            pendingKeys.push_back(event);
        } else if (std::exchange(isHeld[event.key], event.isDown) != event.isDown) {
            changedKeys.insert(event.key);
        }
    }

    TouchQueue fingers;
    WheelPinch wheel;
    std::vector<KeyEvent> pendingKeys;
    std::map<eKey, bool> isHeld;
    std::set<eKey> changedKeys;
    Vector3 acceleration;
    bool canTilt = false;
    /// The fingers' touches, unless input is captured.
    std::vector<Touch> gameTouches;
    /// A film and an alert over it each hold input until they go, in whichever order.
    std::vector<Ref<const Referable>> captors;
    bool isCaptured = false;
};

InputState& State() {
    return PerApp<InputState>::Get();
}

} // namespace

namespace Input {

const std::vector<Touch>& Touches() {
    return State().gameTouches;
}

bool IsMultiTouchEnabled() {
    return State().fingers.MultiTouch();
}

void SetMultiTouchEnabled(bool isEnabled) {
    State().fingers.SetMultiTouch(isEnabled);
}

bool WasPressed(eKey key) {
    // IsHeld is false during a capture, which hides the press as well. WasReleased asks for the
    // opposite, so it has to test the capture itself.
    return State().changedKeys.contains(key) && IsHeld(key);
}

bool WasReleased(eKey key) {
    return !State().isCaptured && State().changedKeys.contains(key) && !IsHeld(key);
}

bool IsHeld(eKey key) {
    return !State().isCaptured && State().isHeld[key];
}

Vector3 Acceleration() {
    return State().acceleration;
}

bool CanTilt() {
    return State().canTilt;
}

} // namespace Input

namespace InputCapture {

void Begin(const Referable& captor) {
    // Takes effect at the next BeginFrame, so the game's input does not change in the middle of a
    // frame.
    State().captors.emplace_back(&captor);
}

const std::vector<Touch>& Touches() {
    return State().fingers.Touches();
}

bool WasPressed(eKey key) {
    // Reads the key's state directly, since Input's IsHeld would be false for as long as the
    // captor lives.
    return State().changedKeys.contains(key) && State().isHeld[key];
}

} // namespace InputCapture

namespace InputFeed {

TouchQueue& Fingers() {
    return State().fingers;
}

void PressKey(eKey key) {
    State().pendingKeys.push_back({key, true});
}

void ReleaseKey(eKey key) {
    State().pendingKeys.push_back({key, false});
}

void TurnWheel(float notches, Vector2 cursor) {
    State().wheel.Turn(notches, cursor);
}

void SetAcceleration(Vector3 acceleration) {
    State().acceleration = acceleration;
    // The first reading proves that the machine has a sensor, and nothing here sets this back.
    State().canTilt = true;
}

} // namespace InputFeed
