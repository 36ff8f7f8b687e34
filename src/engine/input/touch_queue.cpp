/*
 * Pointer events are queued as they come and played into the touch list once a frame: BeginFrame
 * ages the touches, then applies what is pending. An event that its touch cannot take yet goes
 * back into the queue for the next frame. m_Touches and m_Pointers run in parallel, so whatever
 * adds to or erases from one must do the same to the other.
 */
#include "engine/input/touch_queue.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float MIN_DELTA_TIME = 0.001f;
constexpr float REPEAT_TAP_SECONDS = 0.35f;
constexpr float REPEAT_TAP_PIXELS = 40.0f;

} // namespace

void TouchQueue::Press(PointerId pointer, Vector2 position) {
    m_Pending.push_back({pointer, eTouchPhase::Began, position});
}

void TouchQueue::Move(PointerId pointer, Vector2 position) {
    m_Pending.push_back({pointer, eTouchPhase::Moved, position});
}

void TouchQueue::Release(PointerId pointer) {
    m_Pending.push_back({pointer, eTouchPhase::Ended, {}});
}

void TouchQueue::Cancel(PointerId pointer) {
    m_Pending.push_back({pointer, eTouchPhase::Canceled, {}});
}

void TouchQueue::CancelAll() {
    // Queued events are dropped first, so a finger whose press was still waiting leaves no touch
    // behind.
    m_Pending.clear();
    for (const PointerId pointer : m_Pointers) {
        Cancel(pointer);
    }
}

void TouchQueue::BeginFrame(float deltaTime) {
    m_SecondsSinceTap += deltaTime;
    AgeTouches();

    for (const PointerEvent& event : std::exchange(m_Pending, {})) {
        // Once an event has been put back, later ones of the same pointer must wait too, or they
        // would overtake it. A press, a move to a new place and a release queued together take
        // three frames.
        const bool queuedBehind = std::ranges::count(m_Pending, event.pointer, &PointerEvent::pointer) > 0;
        if (queuedBehind || !TryApply(event)) {
            m_Pending.push_back(event);
        }
    }
    for (Touch& touch : m_Touches) {
        touch.deltaTime = std::max(deltaTime, MIN_DELTA_TIME);
    }
}

void TouchQueue::AgeTouches() {
    // Backwards, so that an erase shifts only touches already checked.
    for (auto index = std::ssize(m_Touches) - 1; index >= 0; --index) {
        if (m_Touches[index].IsOver()) {
            m_Touches.erase(m_Touches.begin() + index);
            m_Pointers.erase(m_Pointers.begin() + index);
        }
    }
    for (Touch& touch : m_Touches) {
        touch.phase = eTouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

/// False when the event must wait for the next frame.
bool TouchQueue::TryApply(const PointerEvent& event) {
    const auto known = std::ranges::find(m_Pointers, event.pointer);
    if (known == m_Pointers.end()) {
        if (event.phase == eTouchPhase::Began) {
            Begin(event);
        }
        return true;
    }

    Touch& touch = m_Touches[known - m_Pointers.begin()];
    // Several moves in one frame merge into one touch, their deltas adding up.
    const bool movesOn = event.phase == eTouchPhase::Moved && touch.phase == eTouchPhase::Moved;
    if (touch.phase != eTouchPhase::Stationary && !movesOn) {
        return false;
    }
    if (event.phase == eTouchPhase::Began) {
        // The device lost the release of this pointer's last touch.
        touch.phase = eTouchPhase::Canceled;
        // The press stays queued; by the next frame AgeTouches has removed the cancelled touch,
        // and the press starts a new one.
        return false;
    }
    if (event.phase != eTouchPhase::Moved) {
        touch.phase = event.phase;
    } else if (event.position != touch.position) {
        touch.phase = eTouchPhase::Moved;
        touch.deltaPosition += event.position - touch.position;
        touch.position = event.position;
    }
    return true;
}

void TouchQueue::Begin(const PointerEvent& event) {
    if (!m_MultiTouch && !std::ranges::all_of(m_Touches, &Touch::IsOver)) {
        return;
    }
    int id = 0;
    // Touches that ended this frame still hold their ids. With 0 and 2 taken, the new one gets 1.
    while (std::ranges::count(m_Touches, id, &Touch::id) > 0) {
        ++id;
    }
    m_Touches.push_back({.id = id, .position = event.position, .tapCount = CountTap(event.position)});
    m_Pointers.push_back(event.pointer);
}

int TouchQueue::CountTap(Vector2 position) {
    // Measured from press to press: a second one after 0.3 seconds and 20 pixels away counts 2,
    // but after 0.4 seconds it counts 1.
    const bool repeats =
        m_SecondsSinceTap <= REPEAT_TAP_SECONDS && glm::distance(position, m_LastTapPosition) <= REPEAT_TAP_PIXELS;
    m_TapCount = repeats ? m_TapCount + 1 : 1;
    m_LastTapPosition = position;
    m_SecondsSinceTap = 0.0f;
    return m_TapCount;
}
