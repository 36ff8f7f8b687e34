/*
 * Gives the touch states their common helpers for converting a finger's position, finding what it
 * is on, taking over the camera and asking for the next state. TouchableUnder looks at the map
 * afresh, while TouchedEntity and TouchedMover go by the touchable stored in the shared context.
 */
#include "worldmap/touch/touch_state.h"

#include "engine/scene/fields.h"
#include "input_ui/touch/touch_event.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/entities/movement/move_to_point.h"

void TouchState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Add("m_TouchStateId", m_TouchStateId);
}

void TouchState::AssignContext(Context& context) {
    State::AssignContext(context);
    m_TouchContext = dynamic_cast<TouchContext*>(&context);
    // The described id is copied only here, so it must be set before the context is assigned.
    m_StateId = m_TouchStateId;
}

Vector3 TouchState::ViewportPositionOf(const TouchEvent& touchEvent) {
    return MapCamera().ScreenToViewport(WithZ(touchEvent.position, 0.0f));
}

Camera& TouchState::MapCamera() {
    return WorldMap::Camera::CameraManager::Instance()->Camera();
}

CameraContext& TouchState::MapCameraContext() {
    return WorldMap::Camera::CameraManager::Instance()->Context();
}

Touchable* TouchState::TouchableUnder(const TouchEvent& touchEvent) {
    const Vector2 position = MapCamera().ScreenToWorld(touchEvent.position);
    return EntityManager::Instance()->GetOverlapingComponentByType<Touchable>(position);
}

Entity* TouchState::TouchedEntity() const {
    const Touchable* touchable = m_TouchContext->CurrentTouchable();
    return touchable != nullptr ? touchable->TargetEntity().Get() : nullptr;
}

MoveToPoint* TouchState::TouchedMover() const {
    const Entity* entity = TouchedEntity();
    return entity != nullptr ? entity->GetFirstEntityComponent<MoveToPoint>() : nullptr;
}

void TouchState::TakeOverCamera() {
    MapCameraContext().SetCurrentState({});
    // The flag belongs to the shared context and outlasts this state until it is set again.
    // Meanwhile moves arrive through OnTouchMove alone.
    m_TouchContext->SetSendThresholdEvent(false);
}

void TouchState::FinishWith(WorldMap::Touch::eStateId nextState) {
    // Only records the wish. A caller may still change m_NextStateID afterwards, as
    // CustomLoadingState does.
    m_NextStateID = nextState;
    m_IsDone = true;
}
