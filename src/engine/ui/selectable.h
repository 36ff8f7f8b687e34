#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

class Fields;

class Graphic;

/// The colours of the four states of a control; the target graphic's tint fades to the state's colour.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor = Color32{245, 245, 245, 255}.ToColor();
    Color pressedColor = Color32{200, 200, 200, 255}.ToColor();
    Color disabledColor = Color32{200, 200, 200, 128}.ToColor();
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    void Describe(Fields& fields);
    bool operator==(const ColorBlock&) const = default;
};

class Selectable;

/// Which control the arrow keys lead to. Automatic finds the nearest one that way.
struct Navigation {
    /// Horizontal and vertical find the nearest one, only along that axis.
    enum class eMode { None, Horizontal, Vertical, Automatic, Explicit };

    eMode mode = eMode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

/// A control that can be pressed, hovered and selected, and shows which of these it is.
class Selectable : public Component, public IPointerHandler, public ISelectHandler {
public:
    enum class eSelectionState { Normal, Highlighted, Pressed, Disabled };

    /// The running selectables of every scene.
    [[nodiscard]] static const std::vector<Selectable*>& AllSelectables();

    void Describe(Fields& fields) override;

    /// Its own flag, and every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool InteractableFlag() const { return m_Interactable; }
    void SetInteractableFlag(bool isInteractable);
    [[nodiscard]] Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    [[nodiscard]] const Navigation& GetNavigation() const { return m_Navigation; }
    void SetNavigation(const Navigation& navigation) { m_Navigation = navigation; }
    [[nodiscard]] eSelectionState CurrentSelectionState() const { return m_State; }
    [[nodiscard]] bool IsPointerInside() const { return m_IsPointerInside; }

    /// Where the arrow keys lead from here; null when nowhere.
    [[nodiscard]] Selectable* FindSelectable(eMoveDirection direction) const;
    /// Makes it the current event system's selection.
    void Select();

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Shows a state; the base fades the target graphic's tint.
    virtual void DoStateTransition(eSelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    [[nodiscard]] eSelectionState EvaluateState() const;
    [[nodiscard]] Selectable* FindNearest(Vector3 direction) const;

    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    ColorBlock m_Colors;
    Navigation m_Navigation;
    eSelectionState m_State = eSelectionState::Normal;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
};
