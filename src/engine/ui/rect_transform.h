#pragma once

#include "engine/base/event.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>

/// The rectangle of a canvas element. Its size follows the parent's rectangle between the anchors, plus its own
/// size delta; the pivot is the point of the rectangle that lies on the object's position.
class RectTransform : public Component {
public:
    enum class eCorner { BOTTOM_LEFT, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT };

    /// Raised when the rectangle changes size.
    Event<> SizeChanged;

    void Describe(Fields& fields) override;

    [[nodiscard]] Vector2 AnchorMin() const { return m_AnchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    [[nodiscard]] Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { m_Pivot = pivot; }
    [[nodiscard]] Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    /// The size, in local units.
    [[nodiscard]] Vector2 Size() const;
    /// Sets the size delta so that the rectangle gets this size.
    void SetSize(Vector2 size);
    /// In local units, around the pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// From the lower anchor point in the parent to the rectangle's lower left corner. Setting it moves those two
    /// edges and leaves the upper right corner where it is.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    [[nodiscard]] float LeftOffset() const { return OffsetMin().x; }
    void SetLeftOffset(float offset) { SetOffsetMin({offset, OffsetMin().y}); }
    [[nodiscard]] float BottomOffset() const { return OffsetMin().y; }
    void SetBottomOffset(float offset) { SetOffsetMin({OffsetMin().x, offset}); }
    /// Bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;
    [[nodiscard]] bool ContainsWorldPoint(Vector3 point) const;
    /// Where a screen pixel falls in local units, through the camera of the canvas above; none without a camera.
    [[nodiscard]] std::optional<Vector2> ScreenPointToLocal(Vector2 screenPosition) const;

    /// The rectangle of the nearest parent that has one; null at the top.
    [[nodiscard]] RectTransform* ParentRect() const;

private:
    void TellSizeChanged(Vector2 oldSize);
    /// Where the lower anchors fall in the parent's local units; the origin without a parent.
    [[nodiscard]] Vector2 AnchorMinPoint() const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
};
