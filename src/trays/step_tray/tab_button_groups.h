#pragma once

#include "input_ui/scene_ui/toggle_button_group.h"

#include <map>

class BurstPulse;

/// The tab bar of a tray: the chosen tab stands in front of the others, and a tab can pulse to be noticed, though
/// never while it is the chosen one. Button ids are the indices of the tray's lists.
class TabBar : public ToggleButtonGroup {
public:
    static constexpr float BACK_TAB_DEPTH = 3.0f;
    static constexpr float IN_FRONT_TAB_DEPTH = -1.0f;

    void SetActiveButton(int buttonId) override;
    void StartPulsing(int buttonId);
    void StopPulsing();
    void StopPulsing(int index);
    void BringCategoryToFront(int buttonId);
    [[nodiscard]] int SelectedButtonId() const { return m_SelectedButtonId; }

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// The first pulse of its kind under the button, or null.
    [[nodiscard]] virtual BurstPulse* FindHint(const SceneObject& button) const = 0;
    virtual void StopHint(BurstPulse& hint) = 0;

    std::map<int, Ref<BurstPulse>> m_PulseHintByButtonId;
    int m_SelectedButtonId = -1;
    int m_PulsingButtonId = -1;
};

/// The tab bar of an activity's step tray.
class TrayButtonGroup : public TabBar {
protected:
    [[nodiscard]] BurstPulse* FindHint(const SceneObject& button) const override;
    void StopHint(BurstPulse& hint) override;
};

/// The tab bar of a recipe tray.
class TabButtonGroup : public TabBar {
protected:
    [[nodiscard]] BurstPulse* FindHint(const SceneObject& button) const override;
    void StopHint(BurstPulse& hint) override;
};
