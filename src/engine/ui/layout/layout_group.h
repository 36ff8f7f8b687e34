#pragma once

#include "engine/math/vectors.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout/layout_element.h"

#include <vector>

/// Margins inside a rectangle.
struct RectOffset {
    void Describe(Fields& fields);

    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// Places the active children of its object that a layout does not pass over, and measures them for its own parent.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding);
    [[nodiscard]] eTextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(eTextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float MinWidth() const override { return m_TotalMin.x; }
    [[nodiscard]] float PreferredWidth() const override { return m_TotalPreferred.x; }
    [[nodiscard]] float FlexibleWidth() const override { return m_TotalFlexible.x; }
    [[nodiscard]] float MinHeight() const override { return m_TotalMin.y; }
    [[nodiscard]] float PreferredHeight() const override { return m_TotalPreferred.y; }
    [[nodiscard]] float FlexibleHeight() const override { return m_TotalFlexible.y; }

    /// Asks for a layout at the next canvas update.
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// The group's own rectangle changed size.
    virtual void OnRectTransformDimensionsChange();

    [[nodiscard]] RectTransform& Rect() const;
    [[nodiscard]] const std::vector<RectTransform*>& RectChildren() const { return m_RectChildren; }
    [[nodiscard]] float GetTotalMinSize(int axis) const { return m_TotalMin[axis]; }
    [[nodiscard]] float GetTotalPreferredSize(int axis) const { return m_TotalPreferred[axis]; }
    [[nodiscard]] float GetTotalFlexibleSize(int axis) const { return m_TotalFlexible[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    /// Where content of that size begins along the axis, from the left or the top edge, after the alignment.
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    /// `position` runs from the left or the top edge of the group's rectangle.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    void CollectRectChildren();
    [[nodiscard]] std::vector<SceneObject*> ActiveChildren() const;

    RectOffset m_Padding;
    eTextAnchor m_ChildAlignment = eTextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;
    std::vector<SceneObject*> m_LastChildren;
    Vector2 m_TotalMin{0.0f};
    Vector2 m_TotalPreferred{0.0f};
    Vector2 m_TotalFlexible{0.0f};
    bool m_IsListening = false;
};

/// Children in a row or a column, with spacing, sized by their layout sizes where it controls them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    void SetChildControl(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : m_IsVertical(isVertical) {}

    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    bool m_IsVertical;
    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Children in cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class eConstraint { Flexible, FixedColumnCount, FixedRowCount };

    void Describe(Fields& fields) override;

    [[nodiscard]] Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size);
    [[nodiscard]] Vector2 GridSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);
    [[nodiscard]] eConstraint Constraint() const { return m_Constraint; }
    void SetConstraint(eConstraint constraint);
    [[nodiscard]] int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    [[nodiscard]] int ColumnsFor(float width) const;
    void SetCellsAlongAxis(int axis);

    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing{0.0f};
    eConstraint m_Constraint = eConstraint::Flexible;
    int m_ConstraintCount = 2;
};
