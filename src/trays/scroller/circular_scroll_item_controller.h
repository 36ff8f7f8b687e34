#pragma once

#include "trays/draggable/draggable_scroll_item_controller.h"

/// A scroller whose containers lie on a wheel round a pivot beyond the screen's edge. Its speeds are per frame, and
/// its items can be pulled off the wheel.
class CircularScrollItemController : public DraggableScrollItemController {
public:
    enum class eScreenSide { TOP, BOTTOM, LEFT, RIGHT };

    static constexpr float MAXIMUM_SCROLL_TO_VELOCITY = 25.0f;

    void Describe(Fields& fields) override;

    void InitContainers(int startItemIndex = 0, bool isSnapping = false) override;
    void FindSelectedComponent() override;
    [[nodiscard]] int GetTopIndex() const override { return EndContainer(Axis().Forwards()); }
    [[nodiscard]] int GetBottomIndex() const override { return EndContainer(-Axis().Forwards()); }
    using ScrollItemController::ScrollTo;
    void ScrollTo(float velocity, int index, bool scrollToClosest = false, bool ignoreCurrentIndex = false) override;
    [[nodiscard]] float CalculateScrollerDistance() const override;

    [[nodiscard]] float Radius() const { return m_Radius; }
    [[nodiscard]] eScreenSide CircleScreenSide() const { return m_ScreenSide; }
    /// The direction from the pivot in which the selected item lies.
    [[nodiscard]] Vector3 GetStartingAngle() const { return GetTransform().Up(); }
    /// In degrees from the starting direction, counter-clockwise.
    [[nodiscard]] float SignedAngleOf(const SceneObject& container) const;
    [[nodiscard]] float AngleOf(const SceneObject& container) const;
    void PlaceOnWheel(SceneObject& container, float degrees) const;
    void TurnContainers(float degrees) const;

    Ref<Transform> m_PivotPoint;
    /// Items further round than this are out of sight.
    float m_HiddenZoneAngle = 135.0f;
    float m_AngleBetweenItems = 15.0f;
    bool m_AimContainersToPivot = false;
    float m_MaximumScrollVelocity = 1200.0f;

protected:
    void OnCreate() override;

private:
    [[nodiscard]] eScreenSide MeasureScreenSide() const;
    [[nodiscard]] bool IsInSight(int placesFromStart) const;
    void LayOut(int startItemIndex);
    [[nodiscard]] int EndContainer(float side) const;

    float m_Radius = 0.0f;
    eScreenSide m_ScreenSide = eScreenSide::TOP;
};
