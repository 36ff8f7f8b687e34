#pragma once

#include "engine/scene/transform.h"
#include "input_ui/touch/touch_handler.h"

#include <vector>

/// A touch-sensitive object under a finger.
struct sTouchHit {
    /// Null once it is destroyed.
    [[nodiscard]] SceneObject* HitObject() const;
    [[nodiscard]] std::string ToString() const;
    /// By priority, and then the nearer first.
    bool operator<(const sTouchHit& other) const;

    Ref<Transform> m_ColliderTransform;
    float m_Distance = 0.0f;
    int m_FingerId = 0;
    TouchHandler::Priority m_TouchPriority = TouchHandler::DEFAULT_PRIORITY;
};

/// Has the last word on the order in which hits are offered a new finger.
class ITouchManagerSorter {
public:
    virtual ~ITouchManagerSorter() = default;
    virtual std::vector<sTouchHit> SortTouchHitsToBeProcessed(std::vector<sTouchHit> hits) = 0;
};
