/*
 * Lends a fixed set of finger objects to the touches on the screen. Each update binds an idle
 * object to a touch that begins and frees the object of one that is over. In between, a bound
 * object is either available or taken, and m_ActiveFingers lists it in both cases.
 */
#include "input_ui/touch/finger_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

#include <algorithm>

void FingerController::OnCreate() {
    for (size_t i = 0; i < MAX_FINGER_COUNT; ++i) {
        // Makes Finger0 to Finger4 below this object.
        auto& finger = SceneObject::Create("Finger" + std::to_string(i), &Owner()).AddComponent<FingerComponent>();
        finger.SetCamera(Camera::Main());
        m_InactiveFingers.emplace_back(finger);
    }
}

void FingerController::UpdateFingers() {
    const std::vector<Touch>& touches = Input::Touches();
    for (const Touch& touch : touches) {
        // With six touches down, a new one is not bound even if an idle object is left.
        if (touch.phase == eTouchPhase::Began && touches.size() <= MAX_FINGER_COUNT) {
            Bind(touch.id);
        } else if (touch.IsOver()) {
            Free(touch.id);
        }
    }
}

void FingerController::Bind(int fingerId) {
    if (m_InactiveFingers.empty() || m_ActiveFingers.contains(fingerId)) {
        return;
    }
    const Ref<FingerComponent> finger = m_InactiveFingers.front();
    m_InactiveFingers.pop_front();
    finger->SetFingerId(fingerId);
    m_AvailableFingers.push_back(finger);
    m_ActiveFingers[fingerId] = finger;
}

void FingerController::Free(int fingerId) {
    // Removed from the map before the callback runs, so a repeated end for this id finds nothing.
    const auto bound = m_ActiveFingers.extract(fingerId);
    if (bound.empty()) {
        return;
    }
    const Ref<FingerComponent>& finger = bound.mapped();
    // Called while the finger still has its id and callback, both of which SetInactive clears.
    finger->OnFingerEnded();
    finger->SetInactive();
    // Does nothing if someone had taken the finger.
    std::erase(m_AvailableFingers, finger);
    m_InactiveFingers.push_back(finger);
}

FingerComponent* FingerController::GetAvailableFinger() {
    return FingerIsAvailable() ? Take(*m_AvailableFingers.back()) : nullptr;
}

FingerComponent* FingerController::GetFinger(int fingerId) {
    const auto found = std::ranges::find_if(
        m_AvailableFingers, [fingerId](const Ref<FingerComponent>& finger) { return finger->FingerId() == fingerId; });
    return found != m_AvailableFingers.end() ? Take(**found) : nullptr;
}

FingerComponent* FingerController::Take(FingerComponent& finger) {
    std::erase(m_AvailableFingers, Ref(&finger));
    // The objects are reused, so turns and scaling left by an earlier taker are undone.
    finger.GetTransform().SetLocalRotation({});
    finger.GetTransform().SetLocalScale(Vector3(1.0f));
    return &finger;
}

void FingerController::SetFingerAvailable(FingerComponent* finger) {
    if (finger != nullptr) {
        m_AvailableFingers.emplace_back(finger);
        // Whoever gave the finger back is no longer told of its end.
        finger->SetOnFingerEnded({});
    }
}
