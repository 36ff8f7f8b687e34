#pragma once

#include "trays/scroller/item_manager.h"
#include "trays/step_tray/tray_data.h"
#include "trays/step_tray/tray_listener.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/math/color.h"

class TouchBlocker;
class TrayButtonGroup;
class TrayDataController;
class UIPanel;

/// The strip of items that an activity's step slides in from the edge of the screen. It opens and closes on its
/// panel, highlights and pulses items, switches lists by tab, and tells the step through its listener of every tap,
/// drag, drop and scroll selection.
class TrayController : public ItemManager {
public:
    /// The number is the panel's hidden flag.
    enum class eState { OPENED, CLOSED };

    static constexpr float DEFAULT_TIME_BETWEEN_PULSE = 3.0f;

    Event<> m_OnTrayCloseEvent;
    Event<> m_OnTrayOpenEvent;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void InitTray(TrayData& trayData);
    virtual void ToggleTray();
    virtual void CloseTray();
    virtual void OpenTray();
    virtual void BlockTouch();
    virtual void UnblockTouch();
    /// Scrolls to the item and taps it, as the child would.
    virtual void SelectItemById(const std::string& itemId);
    /// The listener's answer when it accepted an item.
    virtual void OnItemSuccessfullySelected(const std::string& itemID);
    virtual void SetTopItem(const std::string& itemID);
    virtual void PulseRandomItem();
    virtual void PulseItem(const std::string& itemID);
    virtual void StopPulsingItems();
    virtual void StopPulsingItem(const std::string& itemID);
    virtual void HighlightItem(const std::string& itemID);
    virtual void UnhighlightItem();
    virtual void StartConstantPulse(const std::string& itemId);
    virtual void OnColorChanged(const Color& color);
    [[nodiscard]] virtual bool OnSelectedSFXCheck() const { return true; }
    void SelectTab(int tabIndex);

    [[nodiscard]] TrayDataController* GetTrayDataController() const { return m_TrayDataController; }
    [[nodiscard]] eState TrayState() const { return m_CurrentState; }
    [[nodiscard]] TrayButtonGroup* TabButtons() const { return m_TrayButtonGroup; }
    [[nodiscard]] UIPanel* GetUIPanel() const { return m_UIPanel; }
    [[nodiscard]] bool AutoOpenTray() const { return m_AutoOpenTray; }
    [[nodiscard]] ScrollData* GetScrollData() const;
    [[nodiscard]] ITrayListener* TrayListener() const { return m_TrayListener; }
    void SetTrayListener(ITrayListener* listener) { m_TrayListener = listener; }
    [[nodiscard]] const std::string& TrayID() const { return m_TrayID; }
    void SetTrayID(std::string id) { m_TrayID = std::move(id); }
    [[nodiscard]] int SelectedTabIndex() const { return m_SelectedTabIndex; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnItemTouchDrag(ItemContainer& container) override;
    void OnScrollSelectItem(ScrollDataItem* selected) override;
    void OnItemSnap(ScrollDataItem* selected) override;

    virtual void OnPanelAnimationCompleted(bool isHidden);
    virtual void OnTrayOpened();
    virtual void AutoScrollTray();
    virtual void OnTrayClosed();
    virtual void UnloadTabs();
    virtual void LoadTabButtonGroup() {}
    virtual void OnTabSelected(int tabIndex);
    virtual void RepositionScrollerItems();
    [[nodiscard]] virtual int GetRewardIndex() const;

    /// Taps every container that shows the item, as the child would.
    void TapContainersOf(const std::string& itemId);
    void AdvancePulseTimer();
    [[nodiscard]] BaseItemController* ItemController() const;

    Ref<TrayDataController> m_TrayDataController;
    Ref<Transform> m_TabAnchor;
    Ref<TouchBlocker> m_TouchBlocker;
    bool m_AutoOpenTray = true;
    bool m_AutoScrollOnTrayOpened = false;
    Ref<UIPanel> m_UIPanel;
    AudioClipPtr m_OpenTraySFX;
    AudioClipPtr m_CloseTraySFX;
    bool m_AutoHighlightOnSelected = false;
    std::vector<AudioClipPtr> m_OnSelectedSFX;
    AudioClipPtr m_ItemDropSFX;
    Ref<TrayButtonGroup> m_TrayButtonGroup;
    int m_SelectedTabIndex = 0;
    eState m_CurrentState = eState::OPENED;
    Ref<ITrayListener> m_TrayListener;
    float m_PulseTimer = 0.0f;
    std::vector<AudioClipPtr> m_ScrollSounds;
    float m_TimeBetweenPulse = DEFAULT_TIME_BETWEEN_PULSE;
    bool m_ShouldPulse = false;
    std::string m_LastPulsingItemId;
    std::string m_DefaultSelectionId;
    std::string m_TrayID;
};
