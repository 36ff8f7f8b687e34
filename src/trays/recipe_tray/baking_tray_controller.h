#pragma once

#include "trays/callback_list.h"
#include "trays/recipe_tray/baking_tray_listener.h"
#include "trays/sliding_tray.h"

#include "engine/audio/audio_clip.h"

class BakingPulseHint;
class BakingTrayDataController;
class SpecialOrderRequest;
class TabButtonGroup;

/// The sliding tray of a recipe step. It builds its list from the step's definition, slides in and out on its panel,
/// tells the step of taps, drags and drops, pulses the items the child is asked for, and rolls its list towards them
/// each time it opens.
class BakingTrayController : public SlidingTray {
public:
    static constexpr float DEFAULT_MIN_START_SCROLL_SPEED_FACTOR = 0.75f;
    static constexpr float DEFAULT_MAX_START_SCROLL_SPEED_FACTOR = 1.5f;
    static constexpr const char* TABS_PATH_PREFIX = "Tray/ButtonGroup/";

    /// Plain lists: a handler added twice runs twice.
    CallbackList<> m_OnTrayCloseEvent;
    CallbackList<> m_OnTrayOpenEvent;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void InitTray();
    void CloseTray() override;
    void OpenTray() override;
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

    [[nodiscard]] BakingTrayDataController* TrayDataController() const { return m_TrayDataController; }
    void SetTrayListener(IBakingTrayListener* listener) { m_TrayListener = listener; }
    [[nodiscard]] TabButtonGroup* TabButtons() const;
    [[nodiscard]] bool ShouldRandomPulse() const { return m_ShouldRandomPulse; }
    void SetShouldRandomPulse(bool pulses) { m_ShouldRandomPulse = pulses; }
    [[nodiscard]] bool ShouldPulseTray() const { return m_ShouldPulseTray; }
    void SetShouldPulseTray(bool pulses) { m_ShouldPulseTray = pulses; }
    [[nodiscard]] bool AutoScrollOnStart() const { return m_AutoScrollOnStart; }
    void SetAutoScrollOnStart(bool scrolls) { m_AutoScrollOnStart = scrolls; }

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

    void OnPanelAnimationCompleted(bool isHidden) override;
    [[nodiscard]] TrayListController* Lists() const override;
    virtual void OnTrayOpened();
    virtual void OnTrayClosed();
    virtual void LoadTabButtonGroup();

    /// The pulse cycle's work, once the timer has run out.
    void PulseRequests(int stopOthersCount);
    [[nodiscard]] int ItemCount() const;
    [[nodiscard]] static bool HasOpenSpecialOrder();
    void PlayDropSFX() const;

    AudioClipPtr m_DropSFX;
    Ref<BakingTrayDataController> m_TrayDataController;
    Ref<IBakingTrayListener> m_TrayListener;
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
