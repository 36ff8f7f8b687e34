/*
 * Sizes a component's own rectangle, either from the layout sizes found on it or from a ratio of
 * width to height. ContentSizeFitter marks the rectangle for a rebuild when it is enabled or its
 * mode changes, and sets the size later, in the two layout passes. AspectRatioFitter sets it at
 * once in the same cases, and again in the vertical pass.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

void ContentSizeFitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("horizontalFit", m_HorizontalFit);
    fields.Add("verticalFit", m_VerticalFit);
}

void ContentSizeFitter::SetHorizontalFit(eFitMode mode) {
    m_HorizontalFit = mode;
    // Called for its marking alone; the size does not change until the layout runs.
    OnEnable();
}

void ContentSizeFitter::SetVerticalFit(eFitMode mode) {
    m_VerticalFit = mode;
    OnEnable();
}

void ContentSizeFitter::OnCreate() {
    // Without a rectangle there is nothing to size, and the layout around it would keep its old size.
    if (!GetComponent<RectTransform>()) {
        Log::Error("{}: the content size fitter has no rect transform to size", Owner().Path());
    }
}

void ContentSizeFitter::OnEnable() {
    if (auto* rect = GetComponent<RectTransform>(); rect && Owner().IsActiveInHierarchy()) {
        CanvasUpdateRegistry::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, m_HorizontalFit);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, m_VerticalFit);
}

void ContentSizeFitter::Fit(int axis, eFitMode mode) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || mode == eFitMode::Unconstrained) {
        return;
    }
    Vector2 size = rect->Size();
    // Replaces the size on this axis and keeps the other, so each pass leaves the other's result
    // standing.
    size[axis] = mode == eFitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                           : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSize(size);
}

void AspectRatioFitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("aspectMode", m_AspectMode);
    fields.Add("aspectRatio", m_AspectRatio);
}

void AspectRatioFitter::SetAspectMode(eAspectMode mode) {
    m_AspectMode = mode;
    Fit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    m_AspectRatio = ratio;
    Fit();
}

void AspectRatioFitter::OnCreate() {
    if (!GetComponent<RectTransform>()) {
        Log::Error("{}: the aspect ratio fitter has no rect transform to keep at its ratio", Owner().Path());
    }
}

void AspectRatioFitter::OnEnable() {
    Fit();
}

// The ratio ties both axes together, so the work waits for the vertical pass, when the widths are
// already set.
void AspectRatioFitter::SetLayoutHorizontal() {}

void AspectRatioFitter::SetLayoutVertical() {
    Fit();
}

void AspectRatioFitter::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    // A ratio of 0 or less leaves the rectangle as it is, which also keeps the divisions below
    // from dividing by zero.
    if (!rect || m_AspectRatio <= 0.0f || m_AspectMode == eAspectMode::None) {
        return;
    }
    Vector2 size = rect->Size();
    const RectTransform* parent = rect->ParentRect();
    // Without a parent rectangle its own size stands in.
    const Vector2 parentSize = parent ? parent->Size() : size;
    switch (m_AspectMode) {
    case eAspectMode::WidthControlsHeight:
        size.y = size.x / m_AspectRatio;
        break;
    case eAspectMode::HeightControlsWidth:
        size.x = size.y * m_AspectRatio;
        break;
    case eAspectMode::FitInParent:
    case eAspectMode::EnvelopeParent: {
        // For a parent of 200 by 100 and a ratio of 1, full width would need a height of 200,
        // which does not fit. FitInParent therefore goes by height and gives 100 by 100, while
        // EnvelopeParent goes by width and gives 200 by 200.
        const bool byWidth =
            (parentSize.x / m_AspectRatio <= parentSize.y) == (m_AspectMode == eAspectMode::FitInParent);
        size = byWidth ? Vector2(parentSize.x, parentSize.x / m_AspectRatio)
                       : Vector2(parentSize.y * m_AspectRatio, parentSize.y);
        break;
    }
    default:
        break;
    }
    rect->SetSize(size);
}
