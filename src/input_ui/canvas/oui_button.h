/*
 * Declares the event contract that button effects rely on and the push button that fulfils it.
 * Effects subscribe through the interface and never need the concrete class, while the button
 * keeps one handler list for each event and raises it from its pointer and selection overrides.
 * Colour changes run beside the events and depend on the style mask, the label and the
 * interactable flag.
 */
#pragma once

#include "engine/ui/button.h"
#include "input_ui/canvas/oui_style.h"

namespace OrvikStudios::OrvikUI {

class OUIText;

/// Carried by every element of the kit.
class IOUIElement {
public:
    virtual ~IOUIElement() = default;
};

/// Whatever the kit's button effects and screens can press. Each event passes the control itself.
class IOUIButton {
public:
    using ButtonCallback = Callback<IOUIButton&>;
    /// Plain multicast: a handler added twice runs twice.
    using ButtonEvent = std::vector<ButtonCallback>;

    virtual ~IOUIButton() = default;

    virtual void AddPressed(const ButtonCallback& callback) = 0;
    virtual void RemovePressed(const ButtonCallback& callback) = 0;
    virtual void AddReleased(const ButtonCallback& callback) = 0;
    virtual void RemoveReleased(const ButtonCallback& callback) = 0;
    virtual void AddSelected(const ButtonCallback& callback) = 0;
    virtual void RemoveSelected(const ButtonCallback& callback) = 0;
    virtual void AddDeselected(const ButtonCallback& callback) = 0;
    virtual void RemoveDeselected(const ButtonCallback& callback) = 0;

    /// Removes one subscription of the handler, the last one added.
    static void Remove(ButtonEvent& event, const ButtonCallback& callback);
    // Runs the handlers in the order they were added and skips empty ones. It works on a copy of
    // the list, so a handler removed during the call still runs this time, and one added during it
    // waits for the next.
    static void SafeInvoke(const ButtonEvent& event, IOUIButton& button);
};

/// The kit's push button: four events, a label whose colour follows the state, and a press that became a drag is
/// no release.
class OUIButton : public Button, public IOUIButton, public IOUIElement {
public:
    void Describe(Fields& fields) override;

    // Adding does not look for duplicates and removing takes away one entry, so each add needs its
    // own matching remove.
    void AddPressed(const ButtonCallback& callback) override { m_Pressed.push_back(callback); }
    void RemovePressed(const ButtonCallback& callback) override { Remove(m_Pressed, callback); }
    void AddReleased(const ButtonCallback& callback) override { m_Released.push_back(callback); }
    void RemoveReleased(const ButtonCallback& callback) override { Remove(m_Released, callback); }
    void AddSelected(const ButtonCallback& callback) override { m_Selected.push_back(callback); }
    void RemoveSelected(const ButtonCallback& callback) override { Remove(m_Selected, callback); }
    void AddDeselected(const ButtonCallback& callback) override { m_Deselected.push_back(callback); }
    void RemoveDeselected(const ButtonCallback& callback) override { Remove(m_Deselected, callback); }

    // Null when no label is assigned; the button then fades only its background.
    [[nodiscard]] OUIText* Text() const { return m_Text.Get(); }
    [[nodiscard]] bool Interactable() const { return InteractableFlag(); }
    // Does nothing when the flag already has this value, so repeated calls start no new fade.
    void SetInteractable(bool isInteractable);
    // Not const, because the first call works out the mask and stores it.
    [[nodiscard]] eStyleMask ActiveStyleMask();
    [[nodiscard]] const ColorBlock& BackgroundColors() const { return Colors(); }
    void SetBackgroundColors(const ColorBlock& colors) { SetColors(colors); }
    [[nodiscard]] const ColorBlock& ForegroundColors() const { return m_TextColors; }
    void SetForegroundColors(const ColorBlock& colors);
    // Takes any handler list, not just the button's own, and passes this button to it. Nothing
    // runs for an empty list or while the button is not interactable.
    void InvokeIfInteractable(const ButtonEvent& event);
    [[nodiscard]] bool IsWebViewOpen() const { return false; }
    // Also true after the button was selected or submitted without a pointer, until it is
    // deselected or a pointer exits.
    [[nodiscard]] bool IsPointerInsideButton() const { return m_IsPointerInside; }

    void SetNormalColors();
    void SetHighlightedColors();
    void SetPressedColors();
    void SetDisabledColors();

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

    /// Only under the kit's event system, and strictly closer than its drag threshold.
    [[nodiscard]] static bool IsBelowDragThreshold(Vector2 down, Vector2 up);

protected:
    // Runs the base transition first, then fades to the colours of the state; a state other than
    // highlighted, pressed or disabled gets the normal ones.
    void DoStateTransition(eSelectionState state, bool instant) override;

private:
    void SetBackgroundColor(const Color& color);
    void CrossfadeForegroundColor(const Color& color);
    void SetActiveStyleMask();
    void Release();

    // Used when the platform dictionary has no entry for the target platform.
    eStyleMask m_DefaultStyleMask = eStyleMask::None;
    PlatformStyleMaskDictionary m_PlatformSpecificStyleMasks;
    Color m_TextColor = Color::WHITE;
    std::shared_ptr<OUIStyleResource> m_Style;
    Ref<OUIText> m_Text;
    // When false, the label keeps its own colour through every state change.
    bool m_IsTextStyled = true;
    ButtonEvent m_Deselected;
    ButtonEvent m_Pressed;
    ButtonEvent m_Released;
    ButtonEvent m_Selected;
    eStyleMask m_ActiveStyleMask = eStyleMask::None;
    // True from a pointer up that raised Released until the following click, or the next pointer
    // down, resets it.
    bool m_DidPointerUpHandleReleasedAction = false;
    bool m_IsPointerInside = false;
    // Tells a mask that was never worked out from one that was worked out as None.
    bool m_IsStyleMaskInitialized = false;
    ColorBlock m_TextColors;
    // Both positions are meaningful only between pointer down and the end of pointer up, which
    // sets them back to zero.
    Vector2 m_PointerDownPosition{0.0f};
    Vector2 m_PointerUpPosition{0.0f};
};

} // namespace OrvikStudios::OrvikUI
