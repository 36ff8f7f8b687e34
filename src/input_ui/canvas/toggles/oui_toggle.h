/*
 * Declares the toggle base that the button and switch variants build on. Button events are kept in
 * four lists and value changes in a fifth, all filled through the Add methods and raised from the
 * protected and pointer overrides. Derived classes react to a new value by overriding
 * OnValueChanged and to a new style by overriding SetStyle. They should call the base version
 * first, because it stores the style and resolves the mask that their own styling checks read.
 */
#pragma once

#include "engine/ui/toggle.h"
#include "input_ui/canvas/oui_button.h"

namespace OrvikStudios::OrvikUI {

/// The kit's on-off control: the pressable-control events, a value-changed event and a per-platform style mask.
class OUIToggle : public Toggle, public IOUIButton, public IOUIStylable, public IOUIElement {
public:
    using ValueCallback = Callback<bool>;
    /// Plain multicast: a handler added twice runs twice.
    using ValueEvent = std::vector<ValueCallback>;

    void Describe(Fields& fields) override;

    void AddPressed(const ButtonCallback& callback) override { m_Pressed.push_back(callback); }
    void RemovePressed(const ButtonCallback& callback) override { Remove(m_Pressed, callback); }
    void AddReleased(const ButtonCallback& callback) override { m_Released.push_back(callback); }
    void RemoveReleased(const ButtonCallback& callback) override { Remove(m_Released, callback); }
    void AddSelected(const ButtonCallback& callback) override { m_Selected.push_back(callback); }
    void RemoveSelected(const ButtonCallback& callback) override { Remove(m_Selected, callback); }
    void AddDeselected(const ButtonCallback& callback) override { m_Deselected.push_back(callback); }
    void RemoveDeselected(const ButtonCallback& callback) override { Remove(m_Deselected, callback); }
    void AddValueChanged(const ValueCallback& callback) { m_ValueChanged.push_back(callback); }
    void RemoveValueChanged(const ValueCallback& callback);

    // May hold null; the reference follows later SetStyle calls, so copy the pointer to keep a
    // particular style.
    [[nodiscard]] const std::shared_ptr<OUIStyleResource>& Style() const { return m_Style; }
    /// Stores the style and resolves the active mask.
    void SetStyle(const std::shared_ptr<OUIStyleResource>& style) override;
    // Holds the value of the last SetStyle call; changing the mask fields alone does not update
    // it.
    [[nodiscard]] eStyleMask ActiveStyleMask() const { return m_ActiveStyleMask; }
    [[nodiscard]] bool IsPointerInsideToggle() const { return m_IsPointerInside; }
    // Raises the event with this toggle as its source, and does nothing while the toggle is not
    // interactable or the list is empty.
    void InvokeIfInteractable(const ButtonEvent& event);

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Raises ValueChanged, also while not interactable.
    virtual void OnValueChanged(bool isOn);
    void SetActiveStyleMask();

    std::shared_ptr<OUIStyleResource> m_Style;

private:
    // Non-virtual target of the onValueChanged subscription, added in OnEnable and removed in
    // OnDisable.
    void HearValueChanged(bool isOn);

    eStyleMask m_DefaultStyleMask = eStyleMask::Default;
    // Overrides by target platform; a platform without an entry uses m_DefaultStyleMask.
    PlatformStyleMaskDictionary m_PlatformSpecificStyleMasks;
    eStyleMask m_ActiveStyleMask = eStyleMask::Default;
    ButtonEvent m_Deselected;
    ButtonEvent m_Pressed;
    ButtonEvent m_Released;
    ButtonEvent m_Selected;
    ValueEvent m_ValueChanged;
    // Tracked by enter and exit even while the toggle is not interactable; OnPointerUp reads it.
    bool m_IsPointerInside = false;
};

} // namespace OrvikStudios::OrvikUI
