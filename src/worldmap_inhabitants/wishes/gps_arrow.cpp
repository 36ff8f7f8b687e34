/*
 * Steers a pointer towards a booth. StartArrow stores the screen's middle, the booth's anchor and
 * its icon, places the arrow at once and only then lets OnUpdate take over. While active and
 * unpaused, each update casts a ray from the stored middle towards the booth: a close enough hit
 * on the camera's edge planes puts the arrow on a ring round the camera, otherwise it hovers over
 * the booth and bobs. Both cases share two helpers that jump on the first placement and glide
 * afterwards.
 */
#include "worldmap_inhabitants/wishes/gps_arrow.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"

#include <cmath>

namespace {

constexpr float PI = 3.1415927f;

/// The unsigned angle in degrees between the x axis and the vector.
float AngleFromXAxis(Vector2 direction) {
    const float length = std::hypot(direction.x, direction.y);
    if (length <= 0.0f) {
        return 0.0f;
    }
    // The clamp keeps rounding from pushing the ratio past 1, where acos gives NaN. The sign of y
    // is lost: (0, -1) gives 90, so callers must restore it.
    return std::acos(std::clamp(direction.x / length, -1.0f, 1.0f)) * 180.0f / PI;
}

} // namespace

void GPSArrow::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ArrowContainer", m_ArrowContainer, Required);
    fields.Add("m_MiniGameIcon", m_MiniGameIcon);
    fields.Add("m_Animation", m_Animation, Required);
}

void GPSArrow::OnCreate() {
    Component::OnCreate();
    m_ArrowContainer->SetActive(false);
}

void GPSArrow::OnUpdate() {
    if (PauseManager::IsPaused() || !m_IsActive) {
        return;
    }
    SetPosition();
    SetIconRotation();
}

void GPSArrow::StartArrow(Entity& targetEntity) {
    auto* booth = dynamic_cast<MiniGameEntity*>(&targetEntity);
    if (booth == nullptr) {
        return;
    }
    if (!m_ArrowContainer->IsActiveSelf()) {
        m_ArrowContainer->SetActive(true);
    }
    UpdateScreenCenterPosition();
    m_Target = booth->GPSAnchor();
    m_MiniGameEntityId = booth->EntityID();
    SetTargetPosition();
    SetIcon();
    // Makes the next SetPosition jump to its place instead of gliding there from wherever the
    // previous target left the container.
    m_IsVisible = false;
    SetPosition();
    SetIconRotation();
    StopAnimation();
    m_IsActive = true;
}

// The ray in SetPosition starts from this point and OnUpdate does not refresh it, so it has to be
// called again once the camera has moved.
void GPSArrow::UpdateScreenCenterPosition() {
    const Vector3 camera = CameraPosition();
    m_ScreenCenterPosition = {camera.x, camera.y, Z_POSITION};
}

void GPSArrow::StopArrow() {
    m_IsActive = false;
    m_ArrowContainer->SetActive(false);
    StopAnimation();
}

// Taken once per StartArrow, so an anchor that moves later is not followed.
void GPSArrow::SetTargetPosition() {
    const Vector3 anchor = m_Target->Position();
    m_TargetPosition = {anchor.x, anchor.y, Z_POSITION};
}

void GPSArrow::SetIcon() {
    if (m_MiniGameIcon) {
        m_MiniGameIcon->SetSpriteId(m_MiniGameIcon->GetSpriteIdFromName(m_MiniGameEntityId));
    }
}

void GPSArrow::SetPosition() {
    const Vector3 towards = m_TargetPosition - m_ScreenCenterPosition;
    const float distance = std::hypot(towards.x, towards.y);
    const Ray ray{m_ScreenCenterPosition, Math::Normalized(towards)};
    const std::vector<RayHit> hits = Physics::RaycastAll(ray, LayerMask::Only(CAMERA_EDGE_PLANE_LAYER));
    // A booth counts as off screen until it lies more than 90 units inside the edge: with the edge
    // hit at 580, a booth 500 away still gets the ring (580 <= 590), while one 480 away is hovered
    // over (580 > 570). A booth exactly at the middle gives no direction and counts as in view.
    if (!hits.empty() && distance > 0.0f && hits.front().distance <= distance + RAYCAST_DISTANCE_THRESHOLD) {
        OnRaycastHit(hits.front().point);
    } else {
        OnRaycastMiss();
    }
    m_IsVisible = true;
}

void GPSArrow::OnRaycastHit(Vector3 hitPoint) {
    StopAnimation();
    const Vector2 place = LimitToRadius({CalculateX(hitPoint), CalculateY(hitPoint)});
    MoveContainerTowards({place.x, place.y, Z_POSITION});
    const Vector3 container = m_ArrowContainer->GetTransform().Position();
    const Vector2 direction = Math::Normalized(Vector2(m_TargetPosition - container));
    float degrees = AngleFromXAxis(direction);
    // The angle is unsigned, so a target below the arrow needs it negated: (0.6, -0.8) gives about
    // 53 degrees and becomes -53.
    if (m_TargetPosition.y < container.y) {
        degrees = -degrees;
    }
    TurnContainerTowards(degrees);
}

void GPSArrow::OnRaycastMiss() {
    // While the bob plays the container stays put; the bob starts only once the glide has come
    // within 5 units of the hover point.
    if (!m_IsPlayingAnimation) {
        if (IsNearTarget()) {
            PlayAnimation();
        } else {
            MoveContainerTowards(HoverPoint());
        }
    }
    TurnContainerTowards(POINTING_DOWN);
}

void GPSArrow::PlayAnimation() {
    if (m_Animation->IsPlaying(ARROW_POINTING_ANIMATION_NAME)) {
        return;
    }
    m_IsPlayingAnimation = true;
    m_Animation->Play(ARROW_POINTING_ANIMATION_NAME);
}

void GPSArrow::StopAnimation() {
    if (!m_Animation->IsPlaying(ARROW_POINTING_ANIMATION_NAME)) {
        return;
    }
    m_IsPlayingAnimation = false;
    m_Animation->Stop();
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void GPSArrow::SetIconRotation() {
    if (m_MiniGameIcon) {
        m_MiniGameIcon->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

bool GPSArrow::IsNearTarget() const {
    const Vector3 offset = m_ArrowContainer->GetTransform().Position() - HoverPoint();
    return std::hypot(offset.x, offset.y, offset.z) <= NEAR_TARGET_DISTANCE;
}

// Pulls the hit towards the camera in proportion to its offset: with a half width of 512, a hit
// 512 to the right moves in by 130 to 382, one at 256 by 65 to 191. LimitToRadius then keeps only
// the direction.
float GPSArrow::CalculateX(Vector3 hitPoint) const {
    const float halfWidth = CameraSize() * CameraAspect();
    return hitPoint.x - EDGE_THRESHOLD * (hitPoint.x - CameraPosition().x) / halfWidth;
}

float GPSArrow::CalculateY(Vector3 hitPoint) const {
    return hitPoint.y - EDGE_THRESHOLD * (hitPoint.y - CameraPosition().y) / CameraSize();
}

Vector2 GPSArrow::LimitToRadius(Vector2 unlimitedPosition) const {
    const Vector3 camera = CameraPosition();
    const float radians = AngleFromXAxis(unlimitedPosition - Vector2(camera)) * PI / 180.0f;
    // The sine of the unsigned angle is never negative, so the half is chosen here: with the
    // camera at the origin, (300, -400) ends at (150, -200).
    const float up = unlimitedPosition.y >= camera.y ? 1.0f : -1.0f;
    return {camera.x + std::cos(radians) * RADIUS, camera.y + up * std::sin(radians) * RADIUS};
}

Vector3 GPSArrow::HoverPoint() const {
    return {m_TargetPosition.x, m_TargetPosition.y + HEIGHT_ONTO_TARGET, Z_POSITION};
}

Vector3 GPSArrow::CameraPosition() const {
    const Ref<WorldMap::Camera::CameraManager> camera = WorldMap::Camera::CameraManager::Instance();
    return camera ? camera->Camera().GetTransform().Position() : Vector3();
}

float GPSArrow::CameraSize() const {
    const Ref<WorldMap::Camera::CameraManager> camera = WorldMap::Camera::CameraManager::Instance();
    return camera ? camera->Camera().OrthographicSize() : 384.0f;
}

float GPSArrow::CameraAspect() const {
    const Ref<WorldMap::Camera::CameraManager> camera = WorldMap::Camera::CameraManager::Instance();
    return camera ? camera->Camera().Aspect() : 4.0f / 3.0f;
}

void GPSArrow::MoveContainerTowards(Vector3 place) {
    Transform& container = m_ArrowContainer->GetTransform();
    container.SetPosition(m_IsVisible ? Math::MoveTowards(container.Position(), place, ARROW_SPEED * Time::Delta())
                                      : place);
}

void GPSArrow::TurnContainerTowards(float degrees) {
    Transform& container = m_ArrowContainer->GetTransform();
    if (!m_IsVisible) {
        container.SetEulerAngles({0.0f, 0.0f, degrees});
        return;
    }
    const float current = container.Angle();
    const float step = ARROW_ROTATION_SPEED * Time::Delta();
    // A frame of 0.02 s allows 5 degrees, so a remaining turn of 40 is cut to 5, and one of 3 is
    // made in full.
    container.SetEulerAngles({0.0f, 0.0f, current + std::clamp(Math::DeltaAngle(current, degrees), -step, step)});
}
