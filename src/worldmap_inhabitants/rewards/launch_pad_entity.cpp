/*
 * Lends the pad a balloon as its activity entity, so the seat handling inherited from RewardEntity
 * works on whatever seats the balloon carries. SetActivityEntity opens or shuts the pad's zones as
 * the balloon comes and goes. A boarding then runs DoStartActivity, which turns the camera to the
 * balloon and sets it going.
 */
#include "worldmap_inhabitants/rewards/launch_pad_entity.h"

#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/states/follow_object_state.h"
#include "worldmap/entities/components/movement_zone.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap_inhabitants/rewards/hot_air_balloon_entity.h"

namespace WorldMap::Entities {

void LaunchPadEntity::Describe(Fields& fields) {
    RewardEntity::Describe(fields);
    fields.Add("m_ProgressionMeterEntityAnchor", m_ProgressionMeterEntityAnchor, Required);
}

// Null both when the pad is empty and when the activity entity is of another type.
HotAirBalloonEntity* LaunchPadEntity::Balloon() const {
    return dynamic_cast<HotAirBalloonEntity*>(m_ActivityEntity.Get());
}

void LaunchPadEntity::SetActivityEntity(HotAirBalloonEntity* balloonEntity, Transform* progressionMeterEntity) {
    m_ActivityEntity = balloonEntity;
    if (balloonEntity == nullptr) {
        DesactivateEntityStopZone();
        return;
    }
    ActivateEntityStopZone();
    // Only x and y come from the anchor; the meter keeps its own z. An anchor at (3, 5, 0) and a
    // meter at z 2 give (3, 5, 2).
    if (progressionMeterEntity != nullptr) {
        const Vector3 anchor = m_ProgressionMeterEntityAnchor->Position();
        progressionMeterEntity->SetPosition({anchor.x, anchor.y, progressionMeterEntity->Position().z});
    }
}

void LaunchPadEntity::DoStartActivity() {
    RewardEntity::DoStartActivity();
    HotAirBalloonEntity* balloon = Balloon();
    if (balloon == nullptr) {
        return;
    }
    // The target is set before the state is entered, so the state has something to follow at once.
    // Without a camera manager or a target the balloon still starts.
    if (!Camera::CameraManager::IsInstanceNull() && balloon->ObjectForCameraToFollow() != nullptr) {
        CameraContext& camera = Camera::CameraManager::Instance()->Context();
        camera.StateAs<FollowObjectState>(Camera::eStateId::FOLLOWOBJECT_STATE)
            .SetTarget(balloon->ObjectForCameraToFollow());
        camera.SetCurrentState(Camera::eStateId::FOLLOWOBJECT_STATE);
    }
    balloon->StartBalloonAnimation();
}

void LaunchPadEntity::ActivateEntityStopZone() {
    SetZonesActive(true);
}

void LaunchPadEntity::DesactivateEntityStopZone() {
    SetZonesActive(false);
}

// Either zone may be unset. The zone's owning object is switched, not just the component.
void LaunchPadEntity::SetZonesActive(bool isActive) {
    if (m_EntityStopZone) {
        m_EntityStopZone->Owner().SetActive(isActive);
    }
    if (m_MovementZone) {
        m_MovementZone->Owner().SetActive(isActive);
    }
}

} // namespace WorldMap::Entities
