#pragma once

#include "trays/sliding_tray.h"
#include "trays/step_tray/tray_data.h"
#include "trays/step_tray/tray_listener.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/math/color.h"

class TrayButtonGroup;
class TrayDataController;

/// The strip of items that an activity's step slides in from the edge of the screen. It opens and closes on its
/// panel, highlights and pulses items, switches lists by tab, and tells the step through its listener of every tap,
/// drag, drop and scroll selection.
class TrayController : public SlidingTray {
public:
    Event<> m_OnTrayCloseEvent;
    Event<> m_OnTrayOpenEvent;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    virtual void InitTray(TrayData& trayData);
    void CloseTray() override;
    void OpenTray() override;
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

    [[nodiscard]] TrayDataController* GetTrayDataController() const { return m_TrayDataController; }
    [[nodiscard]] TrayButtonGroup* TabButtons() const;
    [[nodiscard]] bool AutoOpenTray() const { return m_AutoOpenTray; }
    [[nodiscard]] ScrollData* GetScrollData() const;
    [[nodiscard]] ITrayListener* TrayListener() const { return m_TrayListener; }
    void SetTrayListener(ITrayListener* listener) { m_TrayListener = listener; }
    [[nodiscard]] const std::string& TrayID() const { return m_TrayID; }
    void SetTrayID(std::string id) { m_TrayID = std::move(id); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnItemTouchDrag(ItemContainer& container) override;
    void OnScrollSelectItem(ScrollDataItem* selected) override;
    void OnItemSnap(ScrollDataItem* selected) override;

    void OnPanelAnimationCompleted(bool isHidden) override;
    [[nodiscard]] TrayListController* Lists() const override;
    virtual void OnTrayOpened();
    virtual void AutoScrollTray();
    virtual void OnTrayClosed();
    virtual void LoadTabButtonGroup() {}
    virtual void RepositionScrollerItems();
    [[nodiscard]] virtual int GetRewardIndex() const;

    /// Taps every container that shows the item, as the child would.
    void TapContainersOf(const std::string& itemId);
    void AdvancePulseTimer();
    [[nodiscard]] BaseItemController* ItemController() const;

    Ref<TrayDataController> m_TrayDataController;
    bool m_AutoOpenTray = true;
    bool m_AutoScrollOnTrayOpened = false;
    AudioClipPtr m_OpenTraySFX;
    AudioClipPtr m_CloseTraySFX;
    bool m_AutoHighlightOnSelected = false;
    std::vector<AudioClipPtr> m_OnSelectedSFX;
    AudioClipPtr m_ItemDropSFX;
    Ref<ITrayListener> m_TrayListener;
    std::string m_LastPulsingItemId;
    std::string m_DefaultSelectionId;
    std::string m_TrayID;
};
