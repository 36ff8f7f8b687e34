#pragma once

#include "worldmap/touch/touch_context.h"

class Camera;
class CameraContext;
class Entity;
class MoveToPoint;
class Touchable;

/// What the fingers on the map mean for the time being.
class TouchState : public State {
public:
    void Describe(Fields& fields) override;
    void AssignContext(Context& context) override;

    virtual void OnTouchBegan(const TouchEvent& touchEvent) {}
    virtual void OnTouchMove(const TouchEvent& touchEvent) {}
    virtual void OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) {}
    virtual void OnTouchEnded(const TouchEvent& touchEvent) {}

    static Vector3 ViewportPositionOf(const TouchEvent& touchEvent);

protected:
    static Camera& MapCamera();
    static CameraContext& MapCameraContext();
    /// What the finger is on, walking entities first; null over the bare map.
    static Touchable* TouchableUnder(const TouchEvent& touchEvent);

    // Of what the finger came down on; either may be null.
    [[nodiscard]] Entity* TouchedEntity() const;
    [[nodiscard]] MoveToPoint* TouchedMover() const;

    /// Ends the camera's scripted motion, so that the fingers lead it.
    void TakeOverCamera();
    void FinishWith(WorldMap::Touch::eStateId nextState);

    Ref<TouchContext> m_TouchContext;

private:
    WorldMap::Touch::eStateId m_TouchStateId = WorldMap::Touch::eStateId::LOADING_STATE;
};
