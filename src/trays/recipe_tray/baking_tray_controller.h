#pragma once

#include "trays/callback_list.h"
#include "trays/recipe_tray/baking_tray_listener.h"
#include "trays/scroller/item_manager.h"

#include "engine/audio/audio_clip.h"
#include "goals/requests/request_item.h"

class BakingPulseHint;
class BakingTrayDataController;
class SpecialOrderRequest;
class TabButtonGroup;
class TouchBlocker;
class UIPanel;

/// The sliding tray of a recipe step. It builds its list from the step's definition, slides in and out on its panel,
/// tells the step of taps, drags and drops, pulses the items the child is asked for, and rolls its list towards them
/// each time it opens.
class BakingTrayController : public ItemManager {
public:
    enum class eState { OPENED, CLOSED };

    static constexpr float DEFAULT_TIME_BETWEEN_PULSE = 3.0f;
    static constexpr float DEFAULT_MIN_START_SCROLL_SPEED_FACTOR = 0.75f;
    static constexpr float DEFAULT_MAX_START_SCROLL_SPEED_FACTOR = 1.5f;
    static constexpr const char* TABS_PATH_PREFIX = "Tray/ButtonGroup/";

    /// Plain lists: a handler added twice runs twice.
    CallbackList<> m_OnTrayCloseEvent;
    CallbackList<> m_OnTrayOpenEvent;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void InitTray();
    virtual void ToggleTray();
    virtual void CloseTray();
    virtual void OpenTray();
    virtual void BlockTouch();
    virtual void UnblockTouch();
    virtual void SetTopItem(const std::string& itemID);
    virtual void PulseRandomItem();
    virtual void PulseItem(const std::string& itemID, bool stopOthers = true);
    virtual void StopPulsingItems(bool forceStop = false, bool tapInput = false,
                                  const ItemContainer* itemContainer = nullptr);
    virtual void StopGenericPulsing();
    virtual void PulseTray();
    virtual void HighlightItem(const std::string& itemID);
    virtual void StartScrolling();
    virtual void ScrollToIndexFromOffset(int itemIndex, int offset);
    [[nodiscard]] virtual float CalculateScrollVelocity(int currentIndex, int indexToReach) const;
    virtual void StartRandomPulse();
    void SelectTab(int tabIndex);

    [[nodiscard]] BakingTrayDataController* TrayDataController() const { return m_TrayDataController; }
    [[nodiscard]] eState TrayState() const { return m_CurrentState; }
    void SetTrayListener(IBakingTrayListener* listener) { m_TrayListener = listener; }
    [[nodiscard]] TabButtonGroup* TabButtons() const { return m_TrayButtonGroup; }
    [[nodiscard]] UIPanel* GetUIPanel() const { return m_UIPanel; }
    [[nodiscard]] bool ShouldRandomPulse() const { return m_ShouldRandomPulse; }
    void SetShouldRandomPulse(bool pulses) { m_ShouldRandomPulse = pulses; }
    [[nodiscard]] bool ShouldPulseTray() const { return m_ShouldPulseTray; }
    void SetShouldPulseTray(bool pulses) { m_ShouldPulseTray = pulses; }
    [[nodiscard]] bool AutoScrollOnStart() const { return m_AutoScrollOnStart; }
    void SetAutoScrollOnStart(bool scrolls) { m_AutoScrollOnStart = scrolls; }
    [[nodiscard]] int SelectedTabIndex() const { return m_SelectedTabIndex; }

protected:
    void OnCreate() override;
    /// Tracks the open special order's requirements whose items the list holds.
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnItemTouchDrag(ItemContainer& container) override;
    void OnScrollSelectItem(ScrollDataItem* selected) override;

    virtual void OnPanelAnimationCompleted(bool isHidden);
    virtual void OnTrayOpened();
    virtual void OnTrayClosed();
    virtual void UnloadTabs();
    virtual void LoadTabButtonGroup();
    virtual void OnTabSelected(int tabIndex);

    /// The pulse cycle's work, once the timer has run out.
    virtual void PulseRequests(int stopOthersCount);
    [[nodiscard]] int ItemCount() const;
    [[nodiscard]] static bool HasOpenSpecialOrder();
    void PlayDropSFX() const;

    Ref<UIPanel> m_UIPanel;
    Ref<Transform> m_TabAnchor;
    Ref<TouchBlocker> m_TouchBlocker;
    AudioClipPtr m_DropSFX;
    std::vector<AudioClipPtr> m_ScrollSounds;
    Ref<TabButtonGroup> m_TrayButtonGroup;
    int m_SelectedTabIndex = 0;
    Ref<BakingTrayDataController> m_TrayDataController;
    eState m_CurrentState = eState::OPENED;
    Ref<IBakingTrayListener> m_TrayListener;
    float m_PulseTimer = 0.0f;
    float m_TimeBetweenPulse = DEFAULT_TIME_BETWEEN_PULSE;
    bool m_ShouldPulse = false;
    /// The open special order's requirements whose items are in the list, once for each container showing one.
    /// The order owns them and outlives the recipe.
    std::vector<SpecialOrderRequest*> m_Requests;
    Ref<BakingPulseHint> m_TrayPulse;
    bool m_ShouldRandomPulse = false;
    bool m_ShouldPulseTray = false;
    float m_MinScrollFactorOnStart = DEFAULT_MIN_START_SCROLL_SPEED_FACTOR;
    float m_MaxScrollFactorOnStart = DEFAULT_MAX_START_SCROLL_SPEED_FACTOR;
    bool m_AutoScrollOnStart = true;
    int m_MinimumAutoScrollOnStart = 10;
    /// 0 stands for the list's length less one.
    int m_MaximumAutoScrollOnStart = 0;
};
