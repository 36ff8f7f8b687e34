/*
 * Decides which new fingers may reach the delegate and passes on the events of those it holds.
 * Events are dropped once the delegate or its object is gone. Cancelling removes a finger's claim
 * first and tells the delegate afterwards.
 */
#include "input_ui/touch/touch_handler.h"

#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

namespace {

/// A finger that comes down just as another lifts counts as alone.
bool IsOneFingerDown() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) {
        return touches.size() < 2;
    }
    const auto replaces = [](const Touch& coming, const Touch& going) {
        return coming.phase == eTouchPhase::Began && going.IsOver();
    };
    // The two touches can be listed in either order.
    return replaces(touches[0], touches[1]) || replaces(touches[1], touches[0]);
}

} // namespace

SceneObject* TouchHandler::Owner() const {
    return m_delegate ? m_delegate->Owner() : nullptr;
}

std::string TouchHandler::ToString() const {
    const SceneObject* owner = Owner();
    return fmt::format("[TouchHandler: priority={}, owner={}, depth={}]", EnumName(m_Priority),
                       owner != nullptr ? owner->Name() : "NULL",
                       owner != nullptr ? fmt::format("{}", owner->GetTransform().Position().z) : "NaN");
}

void TouchHandler::CancelPreviousTouches(const TouchEvent& current) {
    CancelTouchesExcept(current.fingerId);
    // Also clears a claim under the current finger's id, which was spared the cancel.
    ForgetTouches();
}

void TouchHandler::CancelAllTouches() {
    // While no end is being delivered the id is empty, and every finger is cancelled.
    CancelTouchesExcept(m_EndingFingerId);
}

void TouchHandler::CancelTouchesExcept(std::optional<int> sparedFingerId) {
    // The receiver may drop this handler, or cancel again, from within the call.
    const std::shared_ptr<TouchHandler> self = shared_from_this();
    // Walks a copy, since the erasing below and the receiver's calls change the real map.
    const std::map<int, TouchEvent> claims = m_ClaimedTouches;
    for (auto [fingerId, event] : claims) {
        // Erasing first means one cancel for each finger. If fingers 1 and 2 are held and the
        // receiver cancels all on hearing of 1, the inner call cancels 2, and this loop then finds
        // it gone.
        if (fingerId != sparedFingerId && m_ClaimedTouches.erase(fingerId) > 0) {
            event.phase = eTouchPhase::Canceled;
            TouchCanceled(event);
        }
    }
}

bool TouchHandler::TouchBegan(const TouchEvent& event) {
    // Without multiple touch, a new finger is accepted only when it is alone on the screen.
    if (!m_IsEnabled || (!m_HandleMultipleTouch && !IsOneFingerDown())) {
        return false;
    }
    if (m_HandleMultipleTouch && m_CancelPreviousTouches) {
        // The old presses end before the new one begins, so the receiver does not see them
        // overlap.
        CancelPreviousTouches(event);
    }
    // Checked after the cancelling, which may have destroyed the receiver.
    return Owner() != nullptr && m_delegate->FingerBegin(event);
}

void TouchHandler::TouchMoved(const TouchEvent& event) const {
    if (Owner() != nullptr) {
        m_delegate->FingerMove(event);
    }
}

void TouchHandler::TouchEnded(const TouchEvent& event) const {
    if (Owner() != nullptr) {
        m_delegate->FingerEnd(event);
    }
}

void TouchHandler::TouchCanceled(const TouchEvent& event) const {
    if (Owner() != nullptr) {
        m_delegate->FingerCancel(event);
    }
}
