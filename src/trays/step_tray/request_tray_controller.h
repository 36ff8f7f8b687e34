#pragma once

#include "trays/requested_items.h"
#include "trays/step_tray/custom_tray_controller.h"

class PulseHint;
class ScrollItemController;
class StepScrollData;

/// A step tray that points the child at what the current wish asks for: it pulses the requested items of the list
/// shown every few seconds and, on opening, rolls the list to the first of them.
class RequestTrayController : public CustomTrayController {
public:
    static constexpr float DEFAULT_MIN_START_SCROLL_SPEED_FACTOR = 0.75f;
    static constexpr float DEFAULT_MAX_START_SCROLL_SPEED_FACTOR = 1.5f;
    static constexpr float FIRST_PULSE_DELAY = 1.0f;
    static constexpr int MAXIMUM_ROLL_ITEMS = 10;

    void Describe(Fields& fields) override;

    // New overloads beside the base's; the constant pulse still calls the base's.
    using TrayController::PulseItem;
    using TrayController::StopPulsingItems;
    virtual void PulseItem(const std::string& itemID, bool stopOthers);
    virtual void StopPulsingItems(bool forceStop);
    virtual void StopGenericPulsing();
    virtual void PulseTray();
    virtual void ScrollToIndexFromOffset(int itemIndex, int offset);
    [[nodiscard]] virtual float CalculateScrollVelocity(int currentIndex, int indexToReach) const;

    [[nodiscard]] bool ShouldRandomPulse() const { return m_ShouldRandomPulse; }
    void SetShouldRandomPulse(bool pulses) { m_ShouldRandomPulse = pulses; }
    [[nodiscard]] bool ShouldPulseTray() const { return m_ShouldPulseTray; }
    void SetShouldPulseTray(bool pulses) { m_ShouldPulseTray = pulses; }
    [[nodiscard]] ScrollItemController* TrayScrollItemController() const;
    [[nodiscard]] const RequestItemList& Requests() const { return m_Requests; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void AutoScrollTray() override;
    void OnScrollFinished() override;
    /// Whether LIST is where the wished ITEM is offered, so that it may pulse there.
    [[nodiscard]] virtual bool OffersRequest(const StepScrollData& list, const RequestItem& item) const;

    RequestItemList m_Requests;
    Ref<PulseHint> m_TrayPulse;
    bool m_ShouldRandomPulse = false;
    bool m_ShouldPulseTray = false;
    float m_MinScrollFactorOnStart = DEFAULT_MIN_START_SCROLL_SPEED_FACTOR;
    float m_MaxScrollFactorOnStart = DEFAULT_MAX_START_SCROLL_SPEED_FACTOR;
    AudioClipPtr m_PulseSFX;

private:
    void PulseRequestedItems();
};
