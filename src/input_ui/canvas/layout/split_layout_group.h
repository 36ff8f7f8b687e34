#pragma once

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

class LayoutElement;
class UIImage;

namespace OrvikStudios::OrvikUI {

/// A row of a picture on the left and content on the right: the left takes a share of the width and the
/// picture's proportions; a side whose children are all hidden gives its width to the other.
class SplitLayoutGroup : public HorizontalLayoutGroup {
public:
    /// Height over width of the image's sprite, or the default without one.
    [[nodiscard]] static float GetNativeImageInverseAspectRatio(const UIImage* image, float defaultRatio);

    void Describe(Fields& fields) override;

    void RecalculateContainerSize();
    void UpdateTransformSizes();
    [[nodiscard]] Vector2 ImageSize() const { return m_ImageSize; }
    [[nodiscard]] Vector2 RemainderSize() const { return m_RemainderSize; }
    [[nodiscard]] float WidthRatio() const { return m_WidthRatio; }

    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnCreate() override;
    void OnRectTransformDimensionsChange() override;

private:
    [[nodiscard]] static int CountActive(const std::vector<Ref<RectTransform>>& children);

    Ref<UIImage> m_Image;
    Ref<RectTransform> m_ParentRect;
    Ref<RectTransform> m_LeftTransform;
    Ref<RectTransform> m_RightTransform;
    std::vector<Ref<RectTransform>> m_LeftChildren;
    std::vector<Ref<RectTransform>> m_RightChildren;
    float m_WidthRatio = 0.75f;
    float m_DefaultInverseRatio = 0.0f;
    Ref<LayoutElement> m_LayoutElement;
    Vector2 m_ImageSize{0.0f};
    Vector2 m_RemainderSize{0.0f};
    float m_ImageAspectRatio = 0.0f;
};

/// Switches the layout components off once a layout has completed, so that the screen keeps that layout.
class LayoutFinalizer : public Component {
public:
    enum class eComponentMask : int {
        None = 0,
        AspectRatioFitter = 1,
        CanvasScalar = 2,
        ContentSizeFitter = 4,
        LayoutElement = 8,
        LayoutGroup = 16,
        Default = 2147483647
    };

    /// Every bit of the flag is in the mask.
    [[nodiscard]] static bool IsFlagSet(eComponentMask mask, eComponentMask flag);
    template <class T>
    static void SetBehavioursEnabled(SceneObject& root, bool isEnabled, bool includeChildren, bool includeSelf);

    void Describe(Fields& fields) override;

    void FinalizeLayout();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eComponentMask m_ComponentsMask = eComponentMask::Default;
    bool m_IncludeChildren = false;
    bool m_IncludeSelf = true;
    Ref<Component> m_CanvasElementEvents;
};

template <class T>
void LayoutFinalizer::SetBehavioursEnabled(SceneObject& root, bool isEnabled, bool includeChildren, bool includeSelf) {
    const std::vector<T*> found = includeChildren ? root.GetComponentsInChildren<T>(true) : root.GetComponents<T>();
    for (T* component : found) {
        if (component && (includeSelf || &component->Owner() != &root)) {
            component->SetEnabled(isEnabled);
        }
    }
}

} // namespace OrvikStudios::OrvikUI
