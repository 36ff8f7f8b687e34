#pragma once

#include "engine/base/ref.h"
#include "input_ui/touch/touch_event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class SceneObject;

/// Receives the fingers of a TouchHandler. Whoever implements it must also be a Referable.
class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;

    /// True claims the finger.
    virtual bool FingerBegin(const TouchEvent& event) = 0;
    virtual void FingerMove(const TouchEvent& event) = 0;
    virtual void FingerEnd(const TouchEvent& event) = 0;
    virtual void FingerCancel(const TouchEvent& event) = 0;
    /// The object that carries the collider; null once it is destroyed.
    [[nodiscard]] virtual SceneObject* Owner() const = 0;
};

/// One object's registration with the TouchManager. Always made by make_shared, since a dispatch in progress keeps it.
class TouchHandler : public std::enable_shared_from_this<TouchHandler> {
public:
    /// The earlier one wins.
    enum class Priority {
        Critical,
        Interface1,
        Interface2,
        Interface3,
        Interface4,
        Interface5,
        Interface6,
        High,
        High2,
        Medium,
        Low,
        Low2,
        Lowest,
    };

    static constexpr Priority HIGHEST_PRIORITY = Priority::Critical;
    static constexpr Priority DEFAULT_PRIORITY = Priority::Lowest;

    [[nodiscard]] Priority GetPriority() const { return m_Priority; }
    void SetPriority(Priority priority) { m_Priority = priority; }
    [[nodiscard]] SceneObject* Owner() const;
    [[nodiscard]] std::string ToString() const;

    /// The fingers it holds, each with the event that began it.
    [[nodiscard]] const std::map<int, TouchEvent>& ClaimedTouches() const { return m_ClaimedTouches; }
    [[nodiscard]] bool Holds(int fingerId) const { return m_ClaimedTouches.contains(fingerId); }
    /// The receiver is not told.
    void ForgetTouches() { m_ClaimedTouches.clear(); }
    void CancelPreviousTouches(const TouchEvent& current);
    /// Spares a finger whose end is being delivered.
    void CancelAllTouches();

    bool TouchBegan(const TouchEvent& event);
    void TouchMoved(const TouchEvent& event) const;
    void TouchEnded(const TouchEvent& event) const;
    void TouchCanceled(const TouchEvent& event) const;

    bool m_swallowsTouches = false;
    /// While false it refuses new fingers, and keeps those it holds.
    bool m_IsEnabled = true;
    Ref<ITouchHandler> m_delegate;
    bool m_HandleMultipleTouch = false;
    bool m_CancelPreviousTouches = false;

private:
    friend class TouchManager;

    void CancelTouchesExcept(std::optional<int> sparedFingerId);

    Priority m_Priority = DEFAULT_PRIORITY;
    std::map<int, TouchEvent> m_ClaimedTouches;
    std::optional<int> m_EndingFingerId;
};
