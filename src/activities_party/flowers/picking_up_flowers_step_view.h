/*
 * Declares the view of a step in which flowers are dragged into drop zones and gathered in a
 * basket. A two-valued state and a hint timer sit beside the scene references, and the reactions
 * to a drag, to a full basket and to the payoff are separate virtual hooks, so a derived view can
 * replace one stage and keep the rest.
 */
#pragma once

#include "activities_creative/selection/selection_step_view.h"
#include "core/timing/timer.h"

class BasquetStepItem;
class CustomStepCurveHint;
class DraggableFlower;
class FlowerDraggableItemZone;
class FlowerStepComponent;
class MinigamePayoffSequence;
class PickingUpFlowersStep;
class StepInactivityObject;
class RequestItem;

/// Flower picking: flowers go from the patches into the basket until it is full, with hints at the wished flower
/// while the child hesitates; then the basket is celebrated and saved for the map.
class PickingUpFlowersStepView : public SelectionStepView {
public:
    enum class eFlowerState { Picking, Dragging };

    static constexpr const char* FLOWER_HINT_SFX = "TDWLUMAGALA_SFX_Flowers_Hint";
    static constexpr const char* FLOWER_PLACED_SFX_PATH = "TDWLUMAGALA_SFX_Flowers_Vase";
    static constexpr float HINT_DELAY = 3.0f;

    [[nodiscard]] PickingUpFlowersStep* GetStep() const;
    [[nodiscard]] eFlowerState FlowerState() const { return m_FlowerState; }
    void SetFlowerState(eFlowerState state);
    // Hands out the live list by reference, so a caller that may cause it to change during a loop
    // should iterate over a copy.
    [[nodiscard]] const std::vector<Ref<DraggableFlower>>& DraggableFlowers() const { return m_DraggableFlowers; }
    // Null as long as m_Basket refers to nothing, so callers must test the result.
    [[nodiscard]] BasquetStepItem* Basket() const { return m_Basket.Get(); }

    void OnNotify(ISubject& sender, const Boxed& args) override;
    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnViewLoaded(const TablePtr& parameters) override;
    void OnViewOpened() override;
    void OnUpdate() override;
    void OnStepFinish() override;

    void InitFlower(DraggableFlower& flower);
    void OnHintTimerComplete();
    virtual void OnFlowerDragEndedInZone(DraggableFlower& flower);
    virtual void OnFlowerDragEndedOutsideZone();
    virtual void OnFlowerDragStart();
    virtual void OnBasketFull();
    // The ending is handed over as a callback, so the code that follows the payoff belongs in
    // onComplete and not after the call.
    virtual void PlayPayoffSequence(const Callback<>& onComplete);
    [[nodiscard]] std::vector<StepInactivityObject*>
    GetAllRelatedInactivityObject(const RequestItem& requestItem) const;

    Ref<Transform> m_BasketAnchor;
    Ref<SceneObject> m_FlowersContainer;
    Ref<CustomStepCurveHint> m_ArrowHint;
    Ref<MinigamePayoffSequence> m_PayoffSequence;
    std::vector<Ref<DraggableFlower>> m_DraggableFlowers;
    std::vector<Ref<FlowerDraggableItemZone>> m_FlowerZones;
    // Built with HINT_DELAY, so the wait starts out as three seconds.
    Timer m_HintTimer{HINT_DELAY};
    eFlowerState m_FlowerState = eFlowerState::Picking;
    Ref<BasquetStepItem> m_Basket;
    Ref<FlowerStepComponent> m_FlowerStepComponent;

private:
    [[nodiscard]] std::vector<StepInactivityObject*> RequestedFlowerHints() const;
    void StopArrowHint();
};
