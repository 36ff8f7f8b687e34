/*
 * Keeps the map camera's zoom and position up to date once a frame. Zoom() only records an aim and
 * a speed, and the late update then eases the camera's orthographic size towards that aim, while
 * SetCameraZoomRatio() sets aim and size together. After the zoom, the late update places the
 * look-at point, clamps the view to the map and fires the zoom callbacks, unless the current state
 * keeps the camera to itself.
 */
#include "worldmap/camera/camera_context.h"

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "native/device/hardware_manager.h"
#include "worldmap/camera/states/camera_state.h"
#include "worldmap/screen/world_map_manager.h"

using WorldMap::Camera::eStateId;

namespace {

constexpr float INSTANT_ZOOM_SPEED = 500.0f;
constexpr float RATIO_STEPS = 100.0f;
/// An eased zoom creeps on by ever smaller steps for seconds after the last one that shows. Within this share of its
/// aim it is there: at the edges of a screen 1920 pixels wide the picture then moves by a quarter of a pixel at most.
constexpr float ZOOM_AT_AIM_SHARE = 1.0f / 4000.0f;

Camera& MapCamera() {
    return WorldMap::Camera::CameraManager::Instance()->Camera();
}

} // namespace

void CameraContext::Describe(Fields& fields) {
    Context::Describe(fields);
    fields.Add("m_OrthographicSize", m_OrthographicSize);
    fields.Add("m_ZoomedOutOrthographicSize", m_ZoomedOutOrthographicSize);
}

void CameraContext::SetCurrentState(const StateKey& stateId) {
    if (IsIn(eStateId::MOVETOPOSITION_STATE) && stateId == m_CurrentState->StateId()) {
        m_CurrentState->OnBegin();
        return;
    }
    Context::SetCurrentState(stateId);
}

bool CameraContext::IsIn(eStateId id) const {
    return m_CurrentState && m_CurrentState->StateId() == id;
}

float CameraContext::ZoomRatioToOrthographicSize(float zoomRatio) const {
    return Math::Lerp(m_OrthographicSize, m_ZoomedOutOrthographicSize, zoomRatio);
}

// With the default sizes of 384 and 738, a size of 500 gives 116 / 354 = 0.328, which is rounded
// to 0.33. Equal sizes leave no range to measure against, so they count as zoomed in.
float CameraContext::OrthographicSizeToZoomRatio(float orthographicSize) const {
    if (m_OrthographicSize >= m_ZoomedOutOrthographicSize) {
        return 0.0f;
    }
    const float ratio = Math::InverseLerp(m_OrthographicSize, m_ZoomedOutOrthographicSize, orthographicSize);
    return static_cast<float>(Math::RoundToInt(ratio * RATIO_STEPS)) / RATIO_STEPS;
}

Vector3 CameraContext::ClampToWorldMap(Vector3 position, float orthographicSize) {
    const Vector2 halfView(orthographicSize * MapCamera().Aspect(), orthographicSize);
    // How far the centre may lie from the origin on each axis: on a map 2000 high, a size of 384
    // leaves 1000 - 384 = 616.
    const Vector2 reach = Ref(WorldMapManager::Instance())->WorldMapSize().Size() * 0.5f - halfView;
    position.y = position.y > reach.y ? reach.y : std::max(position.y, -reach.y);
    // A view wider than the map has a negative reach, which is no valid clamp range, so it is
    // centred instead.
    position.x = reach.x < 0.0f ? 0.0f : Math::Clamp(position.x, -reach.x, reach.x);
    return position;
}

void CameraContext::Zoom(float zoomRatio, float zoomSpeed) {
    m_ZoomRatio = zoomRatio;
    m_ZoomSpeed = zoomSpeed;
    m_OnZoomStart.Raise(zoomRatio, zoomSpeed);
}

void CameraContext::SetCameraZoomRatio(float zoomRatio, bool activateDelegate) {
    m_ZoomRatio = zoomRatio;
    // The size follows the aim at once, so the next ZoomCamera() has nothing left to ease.
    MapCamera().SetOrthographicSize(ZoomRatioToOrthographicSize(zoomRatio));
    if (activateDelegate) {
        m_OnZoomStart.Raise(zoomRatio, INSTANT_ZOOM_SPEED);
    }
}

void CameraContext::OnStart() {
    Context::OnStart();
    SetCameraZoomRatio(InitialZoomRatio(), false);
}

void CameraContext::OnLateUpdate() {
    Context::OnLateUpdate();
    const auto* state = m_CurrentState.As<CameraState>();
    // A state that holds the camera also holds back the zoom callbacks. Having no state at all
    // counts as free movement.
    if (state != nullptr && !state->AllowFreeMovement()) {
        return;
    }
    // The order matters: MoveCamera() converts through the viewport, which depends on the new
    // size, and the clamp must correct the result of both.
    ZoomCamera();
    MoveCamera();
    ClampCamera();
    DoZoomCallbacks();
}

float CameraContext::InitialZoomRatio() const {
    return HardwareManager::Instance().IsTablet() ? 1.0f : 0.0f;
}

void CameraContext::ZoomCamera() {
    Camera& camera = MapCamera();
    const float target = ZoomRatioToOrthographicSize(m_ZoomRatio);
    // At a speed of 10 and 60 frames a second, each frame covers a sixth of the distance left.
    const float size = Math::Lerp(camera.OrthographicSize(), target, m_ZoomSpeed * Time::Delta());
    const bool isAtAim = std::abs(target - size) <= target * ZOOM_AT_AIM_SHARE;
    // The camera forgets its aim as it reaches it.
    if (!isAtAim) {
        camera.SetZoomAim(target);
    }
    camera.SetOrthographicSize(isAtAim ? target : size);
}

void CameraContext::MoveCamera() {
    const Camera& camera = MapCamera();
    // If the look-at point shows at x 0.7 and belongs at 0.5, the offset is -0.2. The camera then
    // centres on what is now at 0.5 + 0.2 = 0.7, which brings the point to 0.5.
    const Vector3 offset = m_ViewportLookFromPosition - camera.WorldToViewport(m_WorldLookAtPosition);
    Transform& transform = camera.GetTransform();
    transform.SetPosition(WithZ(camera.ViewportToWorld(VIEWPORT_CENTER - offset), transform.Position().z));
}

void CameraContext::ClampCamera() {
    Transform& transform = MapCamera().GetTransform();
    transform.SetPosition(ClampToWorldMap(transform.Position(), MapCamera().OrthographicSize()));
}

void CameraContext::DoZoomCallbacks() {
    if (std::abs(ZoomRatioToOrthographicSize(m_ZoomRatio) - MapCamera().OrthographicSize()) >= ZOOM_THRESHOLD) {
        return;
    }
    // The zoom-in callback also serves every other aim, including 1 when no zoom-out callback is
    // set.
    Callback<>& due = m_ZoomRatio == 1.0f && m_OnZoomOutDone ? m_OnZoomOutDone : m_OnZoomInDone;
    // The field is emptied before the call, so a callback may set a successor without having it
    // wiped.
    std::exchange(due, nullptr)();
}
