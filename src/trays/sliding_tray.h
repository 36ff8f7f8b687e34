#pragma once

#include "trays/scroller/item_manager.h"

#include "engine/audio/audio_clip.h"

class TabBar;
class TouchBlocker;
class TrayListController;
class UIPanel;

/// What every tray that slides in from the edge of the screen shares: the state of its panel, the blocker that
/// takes the touches behind it while it is closed, its tabs, each showing one of its lists, and its pulse timer.
/// A kind of tray says what opening and closing do.
class SlidingTray : public ItemManager {
public:
    /// The number is the panel's hidden flag.
    enum class eState { OPENED, CLOSED };

    static constexpr float DEFAULT_TIME_BETWEEN_PULSE = 3.0f;

    void Describe(Fields& fields) override;

    void ToggleTray();
    virtual void CloseTray() = 0;
    virtual void OpenTray() = 0;
    void BlockTouch();
    void UnblockTouch();
    /// Shows the tab's list and opens the tray.
    void SelectTab(int tabIndex);

    [[nodiscard]] eState TrayState() const { return m_CurrentState; }
    [[nodiscard]] UIPanel* GetUIPanel() const { return m_UIPanel; }
    [[nodiscard]] int SelectedTabIndex() const { return m_SelectedTabIndex; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnPanelAnimationCompleted(bool isHidden) = 0;
    void OnTabSelected(int tabIndex);
    void UnloadTabs();
    /// The keeper of the tray's lists; null while there is none.
    [[nodiscard]] virtual TrayListController* Lists() const = 0;

    Ref<UIPanel> m_UIPanel;
    Ref<Transform> m_TabAnchor;
    Ref<TouchBlocker> m_TouchBlocker;
    Ref<TabBar> m_TrayButtonGroup;
    int m_SelectedTabIndex = 0;
    eState m_CurrentState = eState::OPENED;
    std::vector<AudioClipPtr> m_ScrollSounds;
    float m_PulseTimer = 0.0f;
    float m_TimeBetweenPulse = DEFAULT_TIME_BETWEEN_PULSE;
    bool m_ShouldPulse = false;
};
