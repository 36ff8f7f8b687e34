#pragma once

#include "core/observer/observer.h"

class SpecialOrder;
class SpecialOrderRequest;
class UIButton;

/// The card that drops in at the start of a step to remind the child of the friend's order, with the requests that
/// this step can meet pulsing. It goes back up after a while or at a tap.
class SpecialOrderHint : public Observer {
public:
    static constexpr const char* ITEM_TEMPLATE = "SpecialOrderItem";
    static constexpr const char* ITEM_FOLDER = "SpecialOrders";
    static constexpr float DISPLAY_TIME = 3.0f;
    static constexpr float SLIDE_DURATION = 0.5f;
    static constexpr float ABOVE_SCREEN = 800.0f;

    using OnHintHidden = Callback<SceneObject&>;

    void DisplayHint(SpecialOrder& specialOrder, const std::vector<SpecialOrderRequest*>& requests,
                     const OnHintHidden& onHidden);
    [[nodiscard]] bool IsShown() const { return static_cast<bool>(m_SpecialOrderItem); }

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

protected:
    void OnUpdate() override;

private:
    void FillItem(const SpecialOrder& specialOrder, const std::vector<SpecialOrderRequest*>& requests);
    void OnArrived(SceneObject& item);
    void HideItem();
    void OnGone(SceneObject& item);
    void SetBlocker(bool isOn);
    void Pulse(bool isPulsing);

    Ref<UIButton> m_TouchBlocker;
    Ref<SceneObject> m_CardAnchor;
    Ref<SceneObject> m_SpecialOrderItem;
    std::vector<Ref<SceneObject>> m_PulsingRequests;
    OnHintHidden m_OnHidden;
    float m_CurrentDisplayedDuration = 0.0f;
    bool m_IsHintDisplayed = false;
    bool m_IsHiding = false;
};
