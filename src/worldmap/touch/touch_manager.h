#pragma once

#include "worldmap/touch/touch_context.h"
#include "worldmap/touch/touchable_collider.h"

#include <map>

namespace WorldMap::Touch {

/// Sorts the touches that reach the map into single touches and pinches, and feeds them to the touch states.
class TouchManager : public Component {
public:
    /// In viewport units.
    static constexpr float MAXIMUM_DISTANCE_BETWEEN_FINGERS = 0.5f;

    /// Null outside the map, so that following it there throws.
    static Ref<TouchManager> Instance();

    void Describe(Fields& fields) override;

    virtual void Initialize();

    [[nodiscard]] TouchContext& Context() const { return *m_Context; }
    [[nodiscard]] ::TouchableCollider& TouchableCollider() const { return *m_TouchableCollider; }
    [[nodiscard]] float CameraDragThreshold() const { return m_CameraDragThreshold; }
    [[nodiscard]] float EntityDragThreshold() const { return m_EntityDragThreshold; }

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void OnTouchBegan(const TouchEvent& evt);
    virtual void OnTouchMoved(const TouchEvent& evt);
    virtual void OnTouchEnded(const TouchEvent& evt);

private:
    bool TryPinch(const TouchEvent& evt);
    /// Makes this finger the only one on the map and starts the touch from its place.
    void SetLastWorldPosition(const TouchEvent& evt, bool cancelPreviousTouches);

    Ref<TouchContext> m_Context;
    Ref<::TouchableCollider> m_TouchableCollider;
    float m_CameraDragThreshold = 10.0f;
    float m_EntityDragThreshold = 30.0f;

    /// Each finger as it came down.
    std::map<int, TouchEvent> m_Fingers;
    Vector3 m_LastWorldThresholdPosition;
};

} // namespace WorldMap::Touch
