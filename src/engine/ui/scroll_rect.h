#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

#include <array>
#include <optional>

#include "engine/ui/rect_transform.h"

class ScrollBar;

/// Moves its content inside its viewport by dragging, with a glide after the finger lifts. A drag that begins on a
/// control inside it is its own: the control gets no click. A normalized position of 0 is the bottom or the left.
class ScrollRect : public Component, public IPointerHandler {
public:
    enum class eMovementType { Unrestricted, Elastic, Clamped };

    /// Plain multicast: a handler added twice runs twice. Passes the normalized position.
    std::vector<Callback<Vector2>> onValueChanged;

    void Describe(Fields& fields) override;

    [[nodiscard]] RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    [[nodiscard]] RectTransform* Viewport() const;
    [[nodiscard]] bool IsHorizontal() const { return m_Horizontal; }
    [[nodiscard]] bool IsVertical() const { return m_Vertical; }
    [[nodiscard]] Vector2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vector2(0.0f); }
    [[nodiscard]] ScrollBar* HorizontalScrollBar() const { return m_HorizontalScrollBar.Get(); }
    [[nodiscard]] ScrollBar* VerticalScrollBar() const { return m_VerticalScrollBar.Get(); }

    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    [[nodiscard]] bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// The content's rectangle in the viewport's space.
    [[nodiscard]] Rect ContentBounds() const;
    /// How far the content must move to lie back within the viewport; zero when it does.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void MoveContentBy(Vector2 viewportDelta);
    [[nodiscard]] std::optional<Vector2> PointerInViewport(Vector2 screenPosition) const;
    void TellValueChanged();
    /// Gives the bars the share of the content in sight and where it lies.
    void UpdateScrollBars();
    void OnScrollBarMoved(int axis, float value);

    Ref<ScrollBar> m_HorizontalScrollBar;
    Ref<ScrollBar> m_VerticalScrollBar;
    /// While the view moves its bars, their values are not taken back as moves of the view.
    bool m_IsUpdatingScrollBars = false;
    /// Its own subscriptions to the bars' value, horizontal then vertical.
    std::array<Callback<float>, 2> m_BarHandlers;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    eMovementType m_MovementType = eMovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    bool m_IsDragging = false;
    Vector2 m_PointerStart{0.0f};
    Vector2 m_ContentStart{0.0f};
    Vector2 m_Velocity{0.0f};
    Vector2 m_LastContentPosition{0.0f};
    Vector2 m_LastValue{-1.0f};
};
