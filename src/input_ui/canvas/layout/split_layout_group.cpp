/*
 * Sizes a two-sided row from its parent's width and a picture's proportions, and can freeze a
 * finished layout by disabling layout components. RecalculateContainerSize caches the left and
 * right sizes; the vertical input pass refreshes them and passes the height to the layout element,
 * and both set passes apply sizes to the two side transforms. When some children are hidden, the
 * sizes are worked out on the spot instead of taken from the cache. LayoutFinalizer is independent
 * of the row: while enabled it waits for the layout-completed event, then goes through its mask.
 */
#include "input_ui/canvas/layout/split_layout_group.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

namespace OrvikStudios::OrvikUI {

float SplitLayoutGroup::GetNativeImageInverseAspectRatio(const UIImage* image, float defaultRatio) {
    if (!image || !image->GetSprite()) {
        return defaultRatio;
    }
    const ::Rect region = image->GetSprite().region;
    // Height over width, so that a width times this ratio gives a height: a region of 400 by 300
    // yields 0.75. A region without width takes the default, which also avoids a division by zero.
    return region.width > 0.0f ? region.height / region.width : defaultRatio;
}

void SplitLayoutGroup::Describe(Fields& fields) {
    HorizontalLayoutGroup::Describe(fields);
    fields.Add("m_Image", m_Image);
    fields.Add("m_ParentRect", m_ParentRect, Required);
    fields.Add("m_LeftTransform", m_LeftTransform);
    fields.Add("m_RightTransform", m_RightTransform);
    fields.Add("m_LeftChildren", m_LeftChildren);
    fields.Add("m_RightChildren", m_RightChildren);
    fields.Add("m_WidthRatio", m_WidthRatio);
    fields.Add("m_DefaultInverseRatio", m_DefaultInverseRatio);
}

void SplitLayoutGroup::OnCreate() {
    HorizontalLayoutGroup::OnCreate();
    // Read once, here: a sprite put into the image later does not change the row's proportions.
    m_ImageAspectRatio = GetNativeImageInverseAspectRatio(m_Image.Get(), m_DefaultInverseRatio);
    m_LayoutElement = GetComponent<LayoutElement>();
}

void SplitLayoutGroup::RecalculateContainerSize() {
    // The parent must be set. It is the one reference that Describe marks as Required, and it is
    // used without a check.
    const RectTransform& parent = *m_ParentRect;
    const float width = parent.Size().x;
    const float spacing = Spacing();
    // The spacing comes off before the split, so that left, gap and right add up to the parent's
    // width. With width 1000, spacing 20, ratio 0.75 and an aspect of 0.5, left is 980 * 0.75 =
    // 735, the height 367.5 and the remainder 245.
    const float left = (width - spacing) * m_WidthRatio;
    const float height = left * m_ImageAspectRatio;
    m_ImageSize = {left, height};
    m_RemainderSize = {width - spacing - left, height};
}

void SplitLayoutGroup::CalculateLayoutInputVertical() {
    // Has to come first: the preferred height below is read from the size cached by this call.
    RecalculateContainerSize();
    if (LayoutElement* element = m_LayoutElement.Get()) {
        element->SetPreferredHeight(m_ImageSize.y);
    }
    HorizontalLayoutGroup::CalculateLayoutInputVertical();
}

void SplitLayoutGroup::SetLayoutHorizontal() {
    HorizontalLayoutGroup::SetLayoutHorizontal();
    // Applied after the base pass, so that these sizes have the last word on the two side
    // transforms.
    UpdateTransformSizes();
}

void SplitLayoutGroup::SetLayoutVertical() {
    HorizontalLayoutGroup::SetLayoutVertical();
    UpdateTransformSizes();
}

void SplitLayoutGroup::OnRectTransformDimensionsChange() {
    HorizontalLayoutGroup::OnRectTransformDimensionsChange();
    RecalculateContainerSize();
}

int SplitLayoutGroup::CountActive(const std::vector<Ref<RectTransform>>& children) {
    int count = 0;
    for (const Ref<RectTransform>& child : children) {
        // Activity is judged through the whole hierarchy, so a child under a hidden parent counts
        // as hidden. An empty reference is not counted either, though it still adds to the list's
        // size, which keeps its side from being fully active.
        if (child && child->Owner().IsActiveInHierarchy()) {
            ++count;
        }
    }
    return count;
}

void SplitLayoutGroup::UpdateTransformSizes() {
    const int leftActive = CountActive(m_LeftChildren);
    const int rightActive = CountActive(m_RightChildren);
    // Two empty lists pass as fully active, 0 against 0, and keep the cached sizes.
    const bool allActive = leftActive == static_cast<int>(m_LeftChildren.size()) &&
                           rightActive == static_cast<int>(m_RightChildren.size());
    Vector2 leftSize = m_ImageSize;
    Vector2 rightSize = m_RemainderSize;
    if (!allActive) {
        // An empty side has no count to share by: the ratio then stays as it was.
        if (leftActive == 0) {
            if (!m_RightChildren.empty()) {
                const auto n = static_cast<float>(m_RightChildren.size());
                m_WidthRatio = static_cast<float>(rightActive) / (n * n);
            }
        } else if (rightActive == 0) {
            const auto n = static_cast<float>(m_LeftChildren.size());
            m_WidthRatio = static_cast<float>(leftActive) / (n * n);
        }
        const float width = m_ParentRect->Size().x;
        const float spacing = Spacing();
        const float left = (width - spacing) * m_WidthRatio;
        const float height = left * m_ImageAspectRatio;
        // With both sides showing, the width is shared around the spacing. With one, that side
        // gets the full width, spacing included, and the other gets 0; with neither, both widths
        // are 0. The height follows the left share in each case, even when the left side is
        // hidden.
        const bool both = leftActive > 0 && rightActive > 0;
        leftSize = {both ? left : (leftActive > 0 ? width : 0.0f), height};
        rightSize = {both ? width - spacing - left : (rightActive > 0 ? width : 0.0f), height};
    }
    UIRectExtensions::SetSize(m_LeftTransform.Get(), leftSize);
    UIRectExtensions::SetSize(m_RightTransform.Get(), rightSize);
}

bool LayoutFinalizer::IsFlagSet(eComponentMask mask, eComponentMask flag) {
    // Compared with the flag and not with zero, so that a flag of several bits needs them all. A
    // mask of 12 holds 4 and 8 but not 16, Default holds each of the single flags, and None is
    // held by every mask.
    return (static_cast<int>(mask) & static_cast<int>(flag)) == static_cast<int>(flag);
}

void LayoutFinalizer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ComponentsMask", m_ComponentsMask);
    fields.Add("m_IncludeChildren", m_IncludeChildren);
    fields.Add("m_IncludeSelf", m_IncludeSelf);
}

void LayoutFinalizer::OnCreate() {
    m_CanvasElementEvents = &UISceneObjectExtensions::GetOrAddComponent<CanvasElementEvents>(Owner());
}

void LayoutFinalizer::OnEnable() {
    // The reference is kept as a plain Component, so the event type has to be recovered by a cast
    // before each use.
    if (auto* events = dynamic_cast<CanvasElementEvents*>(m_CanvasElementEvents.Get())) {
        events->AddLayoutCompleted({this, &LayoutFinalizer::FinalizeLayout});
    }
}

void LayoutFinalizer::OnDisable() {
    if (auto* events = dynamic_cast<CanvasElementEvents*>(m_CanvasElementEvents.Get())) {
        events->RemoveLayoutCompleted({this, &LayoutFinalizer::FinalizeLayout});
    }
}

// Works in one direction: the chosen components are switched off and nothing in this class
// switches them on again, so a later layout depends on other code enabling them.
void LayoutFinalizer::FinalizeLayout() {
    SceneObject& root = Owner();
    if (IsFlagSet(m_ComponentsMask, eComponentMask::AspectRatioFitter)) {
        SetBehavioursEnabled<AspectRatioFitter>(root, false, m_IncludeChildren, m_IncludeSelf);
    }
    if (IsFlagSet(m_ComponentsMask, eComponentMask::ContentSizeFitter)) {
        SetBehavioursEnabled<ContentSizeFitter>(root, false, m_IncludeChildren, m_IncludeSelf);
    }
    if (IsFlagSet(m_ComponentsMask, eComponentMask::LayoutElement)) {
        SetBehavioursEnabled<LayoutElement>(root, false, m_IncludeChildren, m_IncludeSelf);
    }
    if (IsFlagSet(m_ComponentsMask, eComponentMask::LayoutGroup)) {
        SetBehavioursEnabled<LayoutGroup>(root, false, m_IncludeChildren, m_IncludeSelf);
    }
}

} // namespace OrvikStudios::OrvikUI
