#pragma once

#include "engine/scene/component.h"

class RectTransform;

/// What a layout asks of an element: its least, preferred and flexible sizes, -1 where it says nothing. Of several
/// on one object, the one of highest priority that says something counts.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    [[nodiscard]] virtual float MinWidth() const { return -1.0f; }
    [[nodiscard]] virtual float PreferredWidth() const { return -1.0f; }
    [[nodiscard]] virtual float FlexibleWidth() const { return -1.0f; }
    [[nodiscard]] virtual float MinHeight() const { return -1.0f; }
    [[nodiscard]] virtual float PreferredHeight() const { return -1.0f; }
    [[nodiscard]] virtual float FlexibleHeight() const { return -1.0f; }
    [[nodiscard]] virtual int LayoutPriority() const { return 0; }
};

/// Sets sizes and places rectangles: first along x for the whole tree, then along y.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// One that sizes its own rectangle runs before those that place its children.
    [[nodiscard]] virtual bool IsSelfController() const { return false; }
};

/// Overrides the sizes that a layout reads of its object.
class LayoutElement : public Component, public ILayoutElement {
public:
    static constexpr float UNSET = -1.0f;

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);
    [[nodiscard]] float MinWidth() const override { return m_MinWidth; }
    [[nodiscard]] float PreferredWidth() const override { return m_PreferredWidth; }
    [[nodiscard]] float FlexibleWidth() const override { return m_FlexibleWidth; }
    [[nodiscard]] float MinHeight() const override { return m_MinHeight; }
    [[nodiscard]] float PreferredHeight() const override { return m_PreferredHeight; }
    [[nodiscard]] float FlexibleHeight() const override { return m_FlexibleHeight; }
    [[nodiscard]] int LayoutPriority() const override { return m_LayoutPriority; }
    void SetMinWidth(float width);
    void SetPreferredWidth(float width);
    void SetFlexibleWidth(float width);
    void SetMinHeight(float height);
    void SetPreferredHeight(float height);
    void SetFlexibleHeight(float height);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();
    void Change(float& field, float value);

    bool m_IgnoreLayout = false;
    float m_MinWidth = UNSET;
    float m_MinHeight = UNSET;
    float m_PreferredWidth = UNSET;
    float m_PreferredHeight = UNSET;
    float m_FlexibleWidth = UNSET;
    float m_FlexibleHeight = UNSET;
    int m_LayoutPriority = 1;
};

namespace LayoutUtility {

/// Axis 0 is x, 1 is y. Each is 0 where nothing on the object says anything.
[[nodiscard]] float GetMinSize(const RectTransform& rect, int axis);
/// Never below the least size.
[[nodiscard]] float GetPreferredSize(const RectTransform& rect, int axis);
[[nodiscard]] float GetFlexibleSize(const RectTransform& rect, int axis);
[[nodiscard]] float GetPreferredWidth(const RectTransform& rect);
[[nodiscard]] float GetPreferredHeight(const RectTransform& rect);
/// Whether a layout group passes over the object.
[[nodiscard]] bool IsIgnored(const SceneObject& object);

} // namespace LayoutUtility
