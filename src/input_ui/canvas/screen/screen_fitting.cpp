/*
 * Three components that fit interface objects to the screen. Two act once, at creation: one insets
 * anchors by the safe area, the other multiplies the scale if the orientation matches. The third
 * works from enable to disable, recomputing a grid's cells and spacing whenever its own rectangle
 * changes size and putting the recorded values back at the end.
 */
#include "input_ui/canvas/screen/screen_fitting.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "native/device/screen_safe_area.h"

namespace OrvikStudios::OrvikUI {

Vector2 SafeAreaPadding::GetSafePaddingRatio() {
    return ScreenSafeArea::NormalizedSymmetricInsets();
}

void SafeAreaPadding::ApplyPadding(RectTransform* rect) {
    if (!rect) {
        return;
    }
    const Vector2 padding = GetSafePaddingRatio();
    // The insets are added to the present anchors: with 0.05, anchors 0 and 1 become 0.05 and
    // 0.95. A second call on the same rectangle would inset it again.
    rect->SetAnchors(rect->AnchorMin() + padding, rect->AnchorMax() - padding);
}

void SafeAreaPadding::OnCreate() {
    m_Rect = GetComponent<RectTransform>();
    ApplyPadding(m_Rect.Get());
}

bool OrientationSpecificScaler::IsEqualToScreenOrientation(eOrientation orientation) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (orientation == eOrientation::PORTRAIT) {
        return width < height;
    }
    return width > height;
}

void OrientationSpecificScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Orientation", m_Orientation);
    fields.Add("m_Scale", m_Scale);
}

void OrientationSpecificScaler::OnCreate() {
    if (IsEqualToScreenOrientation(m_Orientation)) {
        Transform& transform = GetTransform();
        // Multiplies the scale already set: 2 with a factor of 0.5 gives 1.
        transform.SetLocalScale(transform.LocalScale() * m_Scale);
    }
}

void GridLayoutGroupScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ParentRect", m_ParentRect, Required);
    fields.Add("m_InitialCellSize", m_InitialCellSize);
    fields.Add("m_InitialSpacing", m_InitialSpacing);
}

void GridLayoutGroupScaler::OnCreate() {
    m_LayoutGroup = GetComponent<GridLayoutGroup>();
}

void GridLayoutGroupScaler::OnEnable() {
    // Must come before UpdateCellSize, which overwrites the very values recorded here.
    BackupInitialValues();
    if (auto* rect = GetComponent<RectTransform>(); rect && !m_IsListening) {
        rect->SizeChanged.Add(this, &GridLayoutGroupScaler::UpdateCellSize);
        m_IsListening = true;
    }
    UpdateCellSize();
}

void GridLayoutGroupScaler::OnDisable() {
    if (auto* rect = GetComponent<RectTransform>(); rect && m_IsListening) {
        rect->SizeChanged.Remove(this, &GridLayoutGroupScaler::UpdateCellSize);
        m_IsListening = false;
    }
    // Done after the handler is removed, so that a size change caused by restoring cannot scale
    // the grid again.
    RestoreInitialValues();
}

void GridLayoutGroupScaler::BackupInitialValues() {
    GridLayoutGroup* grid = m_LayoutGroup.Get();
    if (!grid) {
        return;
    }
    // Zero stands for "not recorded yet". Values supplied through the fields, or kept from an
    // earlier enable, are not overwritten.
    if (m_InitialCellSize == Vector2(0.0f)) {
        m_InitialCellSize = grid->CellSize();
    }
    if (m_InitialSpacing == Vector2(0.0f)) {
        m_InitialSpacing = grid->GridSpacing();
    }
}

void GridLayoutGroupScaler::RestoreInitialValues() {
    if (GridLayoutGroup* grid = m_LayoutGroup.Get()) {
        grid->SetCellSize(m_InitialCellSize);
        grid->SetSpacing(m_InitialSpacing);
    }
}

void GridLayoutGroupScaler::UpdateCellSize() {
    GridLayoutGroup* grid = m_LayoutGroup.Get();
    const RectTransform& parent = *m_ParentRect;
    // A count of at least one also keeps the division by columns below valid.
    if (!grid || grid->Constraint() != GridLayoutGroup::eConstraint::FixedColumnCount || grid->ConstraintCount() < 1) {
        return;
    }
    const auto columns = static_cast<float>(grid->ConstraintCount());
    const float edge = parent.Size().x / columns - grid->GridSpacing().x * columns * 0.5f;
    grid->SetCellSize({edge, edge});
    // Spacing follows the cell's growth: from a cell of 100 with spacing 10, an edge of 150 gives
    // 15. The check avoids dividing by a zero width.
    if (m_InitialCellSize.x > 0.0f) {
        grid->SetSpacing(m_InitialSpacing * (edge / m_InitialCellSize.x));
    }
}

} // namespace OrvikStudios::OrvikUI
