#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/touch.h"

/// What a device calls one of its fingers. It is not the id of the touch.
using PointerId = std::int64_t;

/// Turns pointer events, which come at any moment, into a list of touches that is stable for a frame.
/// A finger shows one phase a frame; what it did beyond that waits for the next one.
class TouchQueue {
public:
    void Press(PointerId pointer, Vector2 position);
    void Move(PointerId pointer, Vector2 position);
    void Release(PointerId pointer);
    void Cancel(PointerId pointer);
    void CancelAll();

    /// While it is off, a finger that comes down beside another is ignored.
    bool MultiTouch() const { return m_MultiTouch; }
    void SetMultiTouch(bool enabled) { m_MultiTouch = enabled; }

    void BeginFrame(float deltaTime);
    /// In the order the fingers came down.
    const std::vector<Touch>& Touches() const { return m_Touches; }

private:
    struct PointerEvent {
        PointerId pointer;
        eTouchPhase phase;
        Vector2 position;
    };

    void AgeTouches();
    bool TryApply(const PointerEvent& event);
    void Begin(const PointerEvent& event);
    int CountTap(Vector2 position);

    std::vector<PointerEvent> m_Pending;
    std::vector<Touch> m_Touches;
    /// The pointer behind each of m_Touches.
    std::vector<PointerId> m_Pointers;
    bool m_MultiTouch = true;
    Vector2 m_LastTapPosition{};
    float m_SecondsSinceTap = 0.0f;
    int m_TapCount = 0;
};
