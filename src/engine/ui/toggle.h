#pragma once

#include "engine/ui/selectable.h"

class ToggleGroup;

/// A selectable that is on or off. A tap or the confirm key flips it; its graphic shows while it is on. In a group,
/// turning one on turns the others off.
class Toggle : public Selectable {
public:
    /// Plain multicast: a handler added twice runs twice.
    std::vector<Callback<bool>> onValueChanged;

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsOn() const { return m_IsOn; }
    /// Tells onValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    [[nodiscard]] ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] Graphic* CheckGraphic() const { return m_Graphic.Get(); }

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool isOn, bool notify);
    void Flip();
    void ShowCheck(bool instant);

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_Graphic;
};

/// Keeps at most one of its toggles on; with switching off not allowed, exactly one once any is.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns the others off, telling them.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    /// In the order they were registered.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);
    /// Whether the toggle may go off by itself.
    [[nodiscard]] bool MaySwitchOff(const Toggle& toggle) const;

protected:
    void OnStart() override;

private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};
