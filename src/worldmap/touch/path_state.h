#pragma once

#include "engine/math/color.h"
#include "worldmap/path/point.h"
#include "worldmap/touch/touch_state.h"

#include <deque>
#include <optional>

/// Grows a walk path behind the finger, round whatever is solid, and lays footprints along it.
class PathState : public TouchState {
public:
    PathState() { m_NextStateID = WorldMap::Touch::eStateId::SELECTION_STATE; }

    static PathState& Of(const TouchContext& context);

    void Describe(Fields& fields) override;

    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;
    void OnTouchMove(const TouchEvent& touchEvent) override;
    void OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

    /// Where the finger was when drawing began.
    [[nodiscard]] Vector3 FirstPointPosition() const { return m_FirstPointPosition; }
    void SetFirstPointPosition(Vector3 position) { m_FirstPointPosition = position; }
    [[nodiscard]] Color FootStepColor() const { return m_FootStepColor; }
    void SetFootStepColor(Color color) { m_FootStepColor = color; }

protected:
    virtual void FinalizeAutoDeletePathState();
    /// The footprint lies on the point before, and goes when this one does.
    virtual bool AddFootstep(Point& point);
    virtual void RepositionFootPrintDepth(SceneObject& stepObject);
    virtual void PositionFootSteps();
    /// Where the path being drawn ends, or where its walker stands while it has no point; none between drawings.
    [[nodiscard]] std::optional<Vector2> PathEnd() const;
    /// Whether a finger there lies in a side band where it scrolls the map on, leading beyond the screen.
    [[nodiscard]] bool IsInSideScrollZone(Vector2 screenPosition) const;
    /// Whether the finger has scrolled the map since this drawing began.
    [[nodiscard]] bool HasScrolledMap() const { return m_HasScrolledMap; }
    /// The place on the map the path was last drawn toward: where the finger was then, on a booth or in the open.
    [[nodiscard]] Vector2 DrawnToward() const { return m_DrawnToward; }
    /// How far the map has scrolled under the finger, in world units, since the path last grew toward it.
    [[nodiscard]] float ScrolledSinceDrawn() const;
    /// How far the map has scrolled since the finger came into the side band it is in; none outside the bands.
    [[nodiscard]] float ScrolledSinceEnteringBand() const;
    /// Leads the path being drawn on to the spot, round whatever is solid, with its footprints.
    void ExtendPathTo(Vector2 spot);

private:
    static Vector2 CameraPosition();
    void AddDetourTo(Vector2 position);
    void TidyTail();
    void AddClosingPoint();
    void ScrollAtScreenEdges();
    SceneObject& GetFootStep();
    void RecycleFootprint(SceneObject& footprint);

    Ref<SceneObject> m_FootStepPrefab;
    Color m_FootStepColor = Color::WHITE;
    float m_FootStepInterval = 50.0f;
    float m_MoveCameraZoneSizePercent = 0.2f;
    float m_MoveCameraSpeed = 100.0f;
    int m_IgnorePathAfter = 20;
    int m_PointsToSmooth = 7;

    /// Null between drawings, and as soon as someone recycles the path under the finger.
    PathPtr m_CurrentPath;
    Vector3 m_FirstPointPosition;
    Ref<MoveToPoint> m_MoveToPoint;
    Vector2 m_CurrentTouchPos;
    bool m_IsTouched = false;
    bool m_HasScrolledMap = false;
    Vector2 m_DrawnToward;
    /// Where the map's camera stood as the path last grew, and as the finger came into the side band it is in.
    Vector2 m_LookAtWhenDrawn;
    std::optional<Vector2> m_LookAtOnEnteringBand;
    Ref<SceneObject> m_LastFootStepObject;
    /// Those of the path being drawn.
    std::vector<Ref<SceneObject>> m_FootSteps;
    std::deque<Ref<SceneObject>> m_FootStepPool;
};
