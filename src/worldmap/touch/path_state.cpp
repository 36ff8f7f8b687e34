/*
 * Turns the finger's movement into a path of points that the touched walker follows while it is
 * still being drawn. Beginning joins the walker to the finger with a new path, each threshold step
 * adds points or a detour and lays the footprints again, and the end lets go of the path, which
 * then deletes itself. Between those steps the frame update goes by the number of points left.
 * Recycling the path sets its pointer to null, so the steps that grow it test for that first.
 */
#include "worldmap/touch/path_state.h"

#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/touch/touch_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/movement/move_to_point.h"
#include "worldmap/grid/grid_manager.h"
#include "worldmap/path/path_builder.h"
#include "worldmap/screen/world_map_manager.h"

using WorldMap::Touch::eStateId;

namespace {

constexpr float QUARTER_TURN = 90.0f;
/// How far past one interval the closing point lies.
constexpr float CLOSING_MARGIN = 5.0f;
/// The greatest gap between the places tested on a straight stretch.
constexpr float WALKABLE_TEST_STEP = 10.0f;

// Both limits are strict: with a zone of 0.2, a position of 0.85 gives 1, 0.1 gives -1, and 0.5 or
// 0.2 itself gives 0.
float EdgeDirection(float viewportPosition, float zoneSize) {
    if (viewportPosition > 1.0f - zoneSize) {
        return 1.0f;
    }
    return viewportPosition < zoneSize ? -1.0f : 0.0f;
}

} // namespace

PathState& PathState::Of(const TouchContext& context) {
    return *Ref(dynamic_cast<PathState*>(context.GetState(eStateId::PATH_STATE)));
}

void PathState::Describe(Fields& fields) {
    TouchState::Describe(fields);
    fields.Add("m_FootStepPrefab", m_FootStepPrefab, Required);
    fields.Add("m_FootStepColor", m_FootStepColor);
    fields.Add("m_FootStepInterval", m_FootStepInterval);
    fields.Add("m_MoveCameraZoneSizePercent", m_MoveCameraZoneSizePercent);
    fields.Add("m_MoveCameraSpeed", m_MoveCameraSpeed);
    fields.Add("m_IgnorePathAfter", m_IgnorePathAfter);
    fields.Add("m_PointsToSmooth", m_PointsToSmooth);
}

void PathState::OnBegin() {
    TouchState::OnBegin();
    MapCameraContext().SetCurrentState({});
    m_TouchContext->SetSendThresholdEvent(true);
    m_MoveToPoint = TouchedMover();
    if (!m_MoveToPoint) {
        FinishWith(eStateId::SELECTION_STATE);
        return;
    }
    m_MoveToPoint->SetWaitForPoints(true);
    m_MoveToPoint->StartMove();
    m_HasScrolledMap = false;
    m_DrawnToward = m_FirstPointPosition;
    m_LookAtWhenDrawn = CameraPosition();
    m_LookAtOnEnteringBand.reset();

    m_CurrentPath = PathBuilder::GetNewPath();
    m_CurrentPath->SetAutoDeletePoints(true);
    m_CurrentPath->m_OnCleanUp = {this, [this] { m_CurrentPath = nullptr; }};
    const Vector3 start = TouchedEntity()->GetTransform().Position();
    m_CurrentPath->AddPoint(PathBuilder::GetNewPoint(start));
    // The path starts at the walker and not at the finger, so the gap between the two is filled
    // before the walker gets its first target.
    PathBuilder::FillSpaceWithPoints(start, m_FirstPointPosition, *m_CurrentPath);
    m_MoveToPoint->SetTargetPoint(m_CurrentPath->FirstPoint());
}

void PathState::OnEnd() {
    TouchState::OnEnd();
    if (const Ref<MoveToPoint> mover = std::exchange(m_MoveToPoint, nullptr)) {
        mover->SetWaitForPoints(false);
    }
    // Only the list is emptied. The footprints stay on the map, since each point's clean-up
    // listener still holds its own and recycles it when the point goes.
    m_FootSteps.clear();
    m_IsTouched = false;
    FinalizeAutoDeletePathState();
    TouchManager::Instance().CancelAllTouches();
}

void PathState::UpdateState() {
    if (!m_CurrentPath) {
        return;
    }
    // With the default limit of 20, 21 points make the walker ignore its delay, exactly 20 do
    // nothing, and 19 let a held finger scroll the map. Scrolling thus pauses while the walker is
    // far behind.
    const auto pointsAhead = std::ssize(m_CurrentPath->Points());
    if (pointsAhead > m_IgnorePathAfter) {
        m_MoveToPoint->SetIgnoreDelay(true);
    } else if (m_IsTouched && pointsAhead < m_IgnorePathAfter) {
        ScrollAtScreenEdges();
    }
}

void PathState::OnTouchMove(const TouchEvent& touchEvent) {
    m_CurrentTouchPos = touchEvent.position;
    m_IsTouched = true;
    if (!IsInSideScrollZone(touchEvent.position)) {
        m_LookAtOnEnteringBand.reset();
    } else if (!m_LookAtOnEnteringBand) {
        m_LookAtOnEnteringBand = CameraPosition();
    }
}

void PathState::OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) {
    if (!m_CurrentPath) {
        return;
    }
    m_DrawnToward = newWorldPosition;
    m_LookAtWhenDrawn = CameraPosition();
    // When the straight line yields no point at all, the way is sought over the grid instead.
    if (PathBuilder::FillSpaceWithPoints(lastWorldPosition, newWorldPosition, *m_CurrentPath) == 0) {
        AddDetourTo(newWorldPosition);
    }
    TidyTail();
    // This also restarts a walker who had caught up with the finger.
    m_MoveToPoint->SetTargetPoint(m_CurrentPath->FirstPoint());
    PositionFootSteps();
}

void PathState::OnTouchEnded(const TouchEvent& /*touchEvent*/) {
    AddClosingPoint();
    m_IsTouched = false;
    FinishWith(eStateId::SELECTION_STATE);
}

void PathState::FinalizeAutoDeletePathState() {
    if (const PathPtr path = std::exchange(m_CurrentPath, nullptr)) {
        // The callback goes first: this path can outlive the drawing, and its later clean-up would
        // otherwise null the pointer to a newer path.
        path->m_OnCleanUp = nullptr;
        path->SetAutoDeletePath(true);
        path->CheckAutoDeletePath();
    }
}

bool PathState::AddFootstep(Point& point) {
    const PointPtr previous = point.PreviousPoint();
    const Vector2 position = point.Position();
    // The gap is measured from the last footprint to this point, but the new one is laid on the
    // point before. With an interval of 50, a footprint at x 0 and points at 30 and 60, the point
    // at 30 is passed over and the one at 60 puts a footprint at 30.
    if (!previous || (m_LastFootStepObject && glm::distance(Vector2(m_LastFootStepObject->GetTransform().Position()),
                                                            position) < m_FootStepInterval)) {
        return false;
    }
    const Ref<SceneObject> footprint = &GetFootStep();
    // This points back along the way. For a step from (0, 0) to (10, 0) it is (-10, 0), whose
    // angle of 180 degrees less the quarter turn gives 90.
    const Vector2 back = Vector2(previous->Position()) - position;
    footprint->GetTransform().SetAngle(glm::degrees(std::atan2(back.y, back.x)) - QUARTER_TURN);
    footprint->GetTransform().SetPosition(previous->Position());
    RepositionFootPrintDepth(*footprint);
    m_FootSteps.push_back(footprint);
    m_LastFootStepObject = footprint;

    point.OnCleanUp.Add(this, [this, footprint](Point&) {
        std::erase(m_FootSteps, footprint);
        RecycleFootprint(*footprint);
    });
    return true;
}

void PathState::RepositionFootPrintDepth(SceneObject& stepObject) {
    const Vector2 position = stepObject.GetTransform().Position();
    const float halfHeight = WorldMapManager::Instance()->WorldMapSize().height / 2;
    // Depth rises with y: on a map 1000 high, a y of -500 gives 0 and a y of 200 gives 700.
    stepObject.GetTransform().SetPosition(WithZ(position, position.y + halfHeight));
}

void PathState::PositionFootSteps() {
    for (const Ref<SceneObject>& footprint : std::exchange(m_FootSteps, {})) {
        RecycleFootprint(*footprint);
    }
    for (const PointPtr& point : m_CurrentPath->Points()) {
        // An old listener would take away a footprint that now belongs to another point.
        point->ResetOnCleanUp();
        AddFootstep(*point);
    }
}

std::optional<Vector2> PathState::PathEnd() const {
    if (!m_CurrentPath || !m_MoveToPoint) {
        return std::nullopt;
    }
    const PointPtr last = m_CurrentPath->LastPoint();
    return last ? Vector2(last->Position()) : Vector2(m_MoveToPoint->TargetEntity()->GetTransform().Position());
}

bool PathState::IsInSideScrollZone(Vector2 screenPosition) const {
    // Only x is tested, so the bands at the top and bottom, which also scroll the map, do not
    // count.
    return EdgeDirection(MapCamera().ScreenToViewport(WithZ(screenPosition, 0.0f)).x, m_MoveCameraZoneSizePercent) !=
           0.0f;
}

float PathState::ScrolledSinceDrawn() const {
    return glm::distance(m_LookAtWhenDrawn, CameraPosition());
}

float PathState::ScrolledSinceEnteringBand() const {
    return m_LookAtOnEnteringBand ? glm::distance(*m_LookAtOnEnteringBand, CameraPosition()) : 0.0f;
}

Vector2 PathState::CameraPosition() {
    return MapCamera().GetTransform().Position();
}

void PathState::ExtendPathTo(Vector2 spot) {
    const std::optional<Vector2> start = PathEnd();
    if (!start) {
        return;
    }
    // Rounded up so that no gap exceeds the step: 95 units give 10 parts of 9.5 each.
    const auto precision = static_cast<int>(std::ceil(glm::distance(*start, spot) / WALKABLE_TEST_STEP));
    if (!Path::IsWalkable(WithZ(*start, 0.0f), WithZ(spot, 0.0f), precision)) {
        AddDetourTo(spot);
    }
    // A detour is built from grid nodes and may end beside the spot, or none may have been found,
    // so the end is asked for again and the rest filled in straight.
    if (const Vector2 from = *PathEnd(); from != spot) {
        PathBuilder::FillSpaceWithPoints(WithZ(from, 0.0f), WithZ(spot, 0.0f), *m_CurrentPath);
    }
    // This also restarts a walker who had already come to the end.
    m_MoveToPoint->SetTargetPoint(m_CurrentPath->FirstPoint());
    PositionFootSteps();
}

void PathState::AddDetourTo(Vector2 position) {
    const Vector2 start = *PathEnd();
    GridManager& grid = GridManager::Instance();
    GridNode* from = grid.FindClosestNode(start, false);
    GridNode* to = grid.FindClosestNode(position, false);
    if (from == nullptr || to == nullptr) {
        return;
    }
    const std::optional<GridPath> route = grid.FindPath(*from, *to);
    if (!route || route->NodeCount() <= 1) {
        return;
    }
    const PathPtr detour = route->BuildPath(true);
    detour->SmoothPath(0);
    // The points go over to the current path and nothing here keeps the detour afterwards, so it
    // is set to delete itself.
    detour->SetAutoDeletePath(true);
    m_CurrentPath->AppendPath(*detour, true);
}

void PathState::TidyTail() {
    // With the default of 7, a path of 30 points is reworked from index 23 on, and one of 7 points
    // or fewer is left alone.
    const auto tailStart = std::ssize(m_CurrentPath->Points()) - m_PointsToSmooth;
    if (tailStart > 0) {
        m_CurrentPath->SmoothPath(tailStart);
        m_CurrentPath->RebuildSegment(tailStart, m_FootStepInterval);
    }
}

void PathState::AddClosingPoint() {
    const PointPtr last = m_CurrentPath ? m_CurrentPath->LastPoint() : nullptr;
    if (!last || !m_LastFootStepObject) {
        return;
    }
    const Vector2 footprint = m_LastFootStepObject->GetTransform().Position();
    const Vector2 onward = Vector2(last->Position()) - footprint;
    // With no footprint on this path, the last one belongs to an earlier walk and would pull the walker back to it.
    if (!m_FootSteps.empty() && glm::length(onward) > 0.0f) {
        // With the default interval of 50, a footprint at (0, 0) and a last point at (20, 0) give
        // a closing point at (55, 0), just over one interval on. The length test above keeps a
        // zero vector from being normalised.
        const Vector2 closing = footprint + glm::normalize(onward) * (m_FootStepInterval + CLOSING_MARGIN);
        PathBuilder::TryAddPoint(WithZ(closing, 0.0f), *m_CurrentPath);
    }
}

void PathState::ScrollAtScreenEdges() {
    const Camera& camera = MapCamera();
    const Vector3 finger = camera.ScreenToViewport(WithZ(m_CurrentTouchPos, 0.0f));
    Vector3 direction(EdgeDirection(finger.x, m_MoveCameraZoneSizePercent),
                      EdgeDirection(finger.y, m_MoveCameraZoneSizePercent), 0.0f);
    // The camera stops at the map's edge. A look-at point pushed on past it would hold the map still, once the
    // finger turns to the other edge, for as long as it had been pushed there.
    const Vector3 step = direction * m_MoveCameraSpeed * Time::Delta();
    const Vector3 at = camera.GetTransform().Position();
    const Vector3 reached = CameraContext::ClampToWorldMap(at + step, camera.OrthographicSize());
    // The two are equal when this axis has no push or the camera already stands at the map's edge.
    // Each axis is judged alone, so a finger in a corner can go on scrolling along one edge.
    if (reached.x == at.x) {
        direction.x = 0.0f;
    }
    if (reached.y == at.y) {
        direction.y = 0.0f;
    }
    m_HasScrolledMap = m_HasScrolledMap || direction != Vector3();
    MapCameraContext().m_WorldLookAtPosition += direction * m_MoveCameraSpeed * Time::Delta();
}

SceneObject& PathState::GetFootStep() {
    if (m_FootStepPool.empty()) {
        m_FootStepPool.emplace_back(&Instantiate(*m_FootStepPrefab, &Owner()));
    }
    SceneObject& footprint = *m_FootStepPool.front();
    m_FootStepPool.pop_front();
    footprint.SetActive(true);
    for (OrvikSprite* sprite : footprint.GetComponentsInChildren<OrvikSprite>(true)) {
        // A pooled footprint may still wear the colour of another character's walk, so the colour
        // is set at every handout.
        sprite->SetColor(m_FootStepColor);
    }
    return footprint;
}

void PathState::RecycleFootprint(SceneObject& footprint) {
    footprint.SetActive(false);
    m_FootStepPool.emplace_back(&footprint);
}
