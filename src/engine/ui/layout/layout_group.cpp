/*
 * Measures a group's children and then places them, in a row, a column or a grid. A setter, a
 * resize or a change in the active children ends in SetDirty, which queues the rectangle for the
 * next canvas update. A rebuild then needs four steps in order: horizontal input, horizontal
 * layout, vertical input, vertical layout. The first step also collects the child list that the
 * other three read, and each input step stores the totals that a row or column divides up in the
 * layout step of the same axis. Axis 0 is x and axis 1 is y throughout.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

void RectOffset::Describe(Fields& fields) {
    fields.Add("left", left);
    fields.Add("right", right);
    fields.Add("top", top);
    fields.Add("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("padding", m_Padding);
    fields.Add("childAlignment", m_ChildAlignment);
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    m_Padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(eTextAnchor alignment) {
    m_ChildAlignment = alignment;
    SetDirty();
}

RectTransform& LayoutGroup::Rect() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        throw std::logic_error("A layout group needs a RectTransform on its object");
    }
    return *rect;
}

// The m_IsListening flag keeps the handler subscribed once however often this runs. The child list
// is recorded here so that the next OnLateUpdate does not report the same children as a change.
void LayoutGroup::OnEnable() {
    if (auto* rect = GetComponent<RectTransform>(); rect && !m_IsListening) {
        rect->SizeChanged.Add(this, &LayoutGroup::OnRectTransformDimensionsChange);
        m_IsListening = true;
    }
    m_LastChildren = ActiveChildren();
    SetDirty();
}

// The rebuild is asked for on the parent, because this group no longer takes part in the layout
// but its siblings may have to move. If the whole object went inactive nothing is marked here: a
// running group on the parent finds the child missing in its own OnLateUpdate.
void LayoutGroup::OnDisable() {
    if (auto* rect = GetComponent<RectTransform>(); rect && m_IsListening) {
        rect->SizeChanged.Remove(this, &LayoutGroup::OnRectTransformDimensionsChange);
        m_IsListening = false;
    }
    // The parent's layout counted this one's sizes.
    if (auto* rect = GetComponent<RectTransform>(); rect && Owner().IsActiveInHierarchy()) {
        if (RectTransform* parent = rect->ParentRect()) {
            CanvasUpdateRegistry::MarkLayoutForRebuild(*parent);
        }
    }
}

void LayoutGroup::OnLateUpdate() {
    // A child shown, hidden, added or removed changes the layout.
    std::vector<SceneObject*> children = ActiveChildren();
    // The vectors are compared by pointer and in order, so two children trading places also count
    // as a change. The stored pointers are only compared, never followed.
    if (children != m_LastChildren) {
        m_LastChildren = std::move(children);
        SetDirty();
    }
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (auto* rect = GetComponent<RectTransform>(); rect && IsActiveAndEnabled()) {
        CanvasUpdateRegistry::MarkLayoutForRebuild(*rect);
    }
}

std::vector<SceneObject*> LayoutGroup::ActiveChildren() const {
    std::vector<SceneObject*> children;
    for (SceneObject* child : Owner().Children()) {
        if (child->IsActiveInHierarchy() && !LayoutUtility::IsIgnored(*child)) {
            children.push_back(child);
        }
    }
    return children;
}

// Runs once per rebuild, in the horizontal input step. Children without a RectTransform are
// dropped here, so the later steps can dereference each entry without a check.
void LayoutGroup::CollectRectChildren() {
    m_RectChildren.clear();
    for (SceneObject* child : ActiveChildren()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            m_RectChildren.push_back(rect);
        }
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectRectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

// Gives 0 for the left or top, 0.5 for the centre and 1 for the right or bottom. Index 5, for
// example, is column 2 and row 1, which makes 1.0 across and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The alignments run along rows of three: column, then row.
    const int index = static_cast<int>(m_ChildAlignment);
    const int column = index % 3;
    const int row = index / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

// The required space must come without padding, since both paddings are added here. With a width
// of 200, 10 of padding on each side, 100 required and centre alignment, the surplus is 80 and the
// start is 10 + 40 = 50. Content that is too large makes the surplus negative, so centred content
// then spills over evenly on both sides of the padded area.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = axis == 0 ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
    const float available = Rect().Size()[axis];
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// The size has to be set before the position, because the other overload reads it back to work out
// how far the pivot lies from the child's edge.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 childSize = child.Size();
    childSize[axis] = size;
    child.SetSize(childSize);
    SetChildAlongAxis(child, axis, position);
}

// Turns a distance from the left or top edge into a local position of the pivot. Local y grows
// upwards, so y is counted down from the top: with the area from -50 to 50, position 10, size 20
// and pivot 0.5, local y is 50 - 10 - 10 = 30, and the child's top edge sits at 40. A child
// without a parent rectangle is left where it is.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    const RectTransform* parent = child.ParentRect();
    if (!parent) {
        return;
    }
    // Inside the class the plain name Rect means the accessor function, so the type needs the
    // leading colons.
    const ::Rect area = parent->LocalRect();
    const float size = child.Size()[axis];
    const Vector2 pivot = child.Pivot();
    Vector3 local = child.GetTransform().LocalPosition();
    if (axis == 0) {
        local.x = area.x + position + pivot.x * size;
    } else {
        local.y = area.y + area.height - position - (1.0f - pivot.y) * size;
    }
    child.GetTransform().SetLocalPosition(local);
}

void HorizontalOrVerticalLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("spacing", m_Spacing);
    fields.Add("childForceExpandWidth", m_ChildForceExpandWidth);
    fields.Add("childForceExpandHeight", m_ChildForceExpandHeight);
    fields.Add("childControlWidth", m_ChildControlWidth);
    fields.Add("childControlHeight", m_ChildControlHeight);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    m_ChildControlWidth = width;
    m_ChildControlHeight = height;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    m_ChildForceExpandWidth = width;
    m_ChildForceExpandHeight = height;
    SetDirty();
}

// The base call must come first: it refills the child list that CalcAlongAxis walks.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// it can neither shrink nor grow. Forced expansion still gives it a weight of at least 1, which
// widens the slot reserved for it but not the child itself.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = child.Size()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

// Adds sizes up along the direction of the group and takes the largest across it. A row with 20 of
// padding, spacing 10 and three children preferring 50 gets 20 + 3 * 60 - 10 = 190 as its
// preferred width. The totals include the padding, which SetChildrenAlongAxis has to allow for.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? Padding().left + Padding().right : Padding().top + Padding().bottom;
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    // True when this axis runs across the group: x for a column, y for a row.
    const bool alongOtherAxis = m_IsVertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : RectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, so the one after the last is taken back. Without
    // children none was added, and subtracting would bring the total below the padding.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Relies on CalcAlongAxis having run for the same axis with the same children, since the totals
// are read back here rather than computed again.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = Rect().Size()[axis];
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = m_IsVertical != (axis == 1);
    const float padding = axis == 0 ? Padding().left + Padding().right : Padding().top + Padding().bottom;

    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A child with a flexible weight fills the inner size, others stop at their preferred
            // size, and none goes below its minimum. With an inner size of 80, a minimum of 20 and
            // a preferred size of 50, the result is 50, or 80 if flexible. The inner max keeps the
            // upper bound from falling below the lower one, which std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned within the slot that was worked out
                // for it.
                SetChildAlongAxis(*child, axis, start + (required - child->Size()[axis]) * alignment);
            }
        }
        return;
    }

    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Room beyond the preferred sizes either goes to the flexible children or, when none has a
    // weight, moves the whole block by the alignment. A surplus of 60 over weights 1 and 2 gives a
    // multiplier of 20, so they grow by 20 and 40.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // The preferred total already holds the padding and GetStartOffset adds it again, so
            // it is taken out first.
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // When space is short, each child ends up the same fraction of the way from its minimum to its
    // preferred size. A size of 150 between totals of 100 and 200 gives 0.5. Below the total
    // minimum the factor stays 0 and the children overflow. Equal totals are skipped to avoid
    // dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred = std::clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : RectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->Size()[axis]) * alignment);
        }
        // Advances by the slot rather than by the child's own size, so an uncontrolled child still
        // takes up its full share.
        position += childSize + m_Spacing;
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("cellSize", m_CellSize);
    fields.Add("spacing", m_Spacing);
    fields.Add("constraint", m_Constraint);
    fields.Add("constraintCount", m_ConstraintCount);
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_CellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_Spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(eConstraint constraint) {
    m_Constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    m_ConstraintCount = std::max(1, count);
    SetDirty();
}

// A fixed row count rounds up: 7 children in 3 rows need 3 columns, and the width is not used.
// Otherwise it is as many columns as fit, and at least one.
int GridLayoutGroup::ColumnsFor(float width) const {
    const int count = static_cast<int>(RectChildren().size());
    switch (m_Constraint) {
    case eConstraint::FixedColumnCount:
        return std::max(1, m_ConstraintCount);
    case eConstraint::FixedRowCount:
        return std::max(1, (count + m_ConstraintCount - 1) / std::max(1, m_ConstraintCount));
    default: {
        // One spacing is added because the last column has none after it: a width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend below keeps a rounding
        // error from losing a column that fits exactly.
        const float inner = width - Padding().left - Padding().right + m_Spacing.x;
        const float step = m_CellSize.x + m_Spacing.x;
        return std::max(1, step > 0.0f ? static_cast<int>(std::floor(inner / step + 0.001f)) : 1);
    }
    }
}

// Without a constraint the grid can shrink to one column and prefers a roughly square shape: 7
// children give a root of about 2.65, hence 3 columns.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_Constraint == eConstraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, m_ConstraintCount);
    } else if (m_Constraint == eConstraint::FixedRowCount) {
        minColumns = preferredColumns = ColumnsFor(0.0f);
    } else {
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    const float padding = Padding().left + Padding().right;
    const auto width = [this, padding](int columns) {
        return padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(columns) - m_Spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

// The height depends on how many columns fit the current width, so the width must be final before
// this runs. Minimum and preferred height are the same, and an empty grid asks for its padding
// alone.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const int columns = ColumnsFor(Rect().Size().x);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const float height = Padding().top + Padding().bottom + (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) -
                         (rows > 0 ? m_Spacing.y : 0.0f);
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // Leaving early also avoids a division by zero, because the column count below is capped at
    // the number of children.
    if (count == 0) {
        return;
    }
    // The cap makes the alignment work on the cells in use: two children where five columns would
    // fit are centred as a block two columns wide.
    const int columns = std::min(ColumnsFor(Rect().Size().x), count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 required{(m_CellSize.x + m_Spacing.x) * static_cast<float>(columns) - m_Spacing.x,
                           (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) - m_Spacing.y};
    const float start = GetStartOffset(axis, required[axis]);
    for (int index = 0; index < count; ++index) {
        // Cells fill row by row, so with 3 columns index 4 lands in column 1 of row 1.
        const int cell = axis == 0 ? index % columns : index / columns;
        const float position = start + (m_CellSize[axis] + m_Spacing[axis]) * static_cast<float>(cell);
        SetChildAlongAxis(*children[static_cast<size_t>(index)], axis, position, m_CellSize[axis]);
    }
}
