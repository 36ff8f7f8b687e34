/*
 * Runs the flower-picking step, from wiring the flowers to the basket up to the payoff. The
 * flowers are collected on load, and the basket and its places when the view opens; each flower
 * then reports its drags through OnNotify. A drop in the basket is counted by the step component,
 * whose OnBasketFull event starts the payoff and then finishes the step. Meanwhile one hint timer,
 * restarted by each drag start and end, points at a flower or at the basket when the child pauses.
 */
#include "activities_party/flowers/picking_up_flowers_step_view.h"

#include "activities_party/flowers/basquet_step_item.h"
#include "activities_party/flowers/custom_step_curve_hint.h"
#include "activities_party/flowers/draggable_flower.h"
#include "activities_party/flowers/flower_draggable_item_zone.h"
#include "activities_party/flowers/flower_step_component.h"
#include "activities_party/flowers/picking_up_flowers_step.h"
#include "activities_party/payoff/minigame_payoff_sequence.h"
#include "audio/audio_manager.h"
#include "core/extensions/enum_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "flow/feedback/step_inactivity_object.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request_manager.h"
#include "recipe_engine/pause/pause_panel_controller.h"
#include "recipe_engine/step_flows/step_manager.h"

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";

void PlaySFX(const char* name) {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(std::string(SFX_FOLDER) + name);
    }
}

} // namespace

void PickingUpFlowersStepView::Describe(Fields& fields) {
    SelectionStepView::Describe(fields);
    fields.Add("m_BasketAnchor", m_BasketAnchor, Required);
    fields.Add("m_FlowersContainer", m_FlowersContainer, Required);
    fields.Add("m_ArrowHint", m_ArrowHint);
    fields.Add("m_PayoffSequence", m_PayoffSequence);
}

PickingUpFlowersStep* PickingUpFlowersStepView::GetStep() const {
    return dynamic_cast<PickingUpFlowersStep*>(StepView::GetStep());
}

void PickingUpFlowersStepView::OnViewLoaded(const TablePtr& parameters) {
    SelectionStepView::OnViewLoaded(parameters);
    for (DraggableFlower* flower : m_FlowersContainer->GetComponentsInChildren<DraggableFlower>(true)) {
        m_DraggableFlowers.emplace_back(flower);
    }
}

void PickingUpFlowersStepView::OnViewOpened() {
    SelectionStepView::OnViewOpened();
    if (!StepManager::IsInstanceNull()) {
        // If the active object is not a flower basket, m_Basket ends up null: no places are
        // collected, and the payoff is passed over later.
        m_Basket = dynamic_cast<BasquetStepItem*>(StepManager::Instance().GetMainActivePersistentObject());
    }
    if (m_Basket) {
        if (m_BasketAnchor) {
            m_Basket->Owner().GetTransform().SetPosition(m_BasketAnchor->Position());
        }
        // The places have to be gathered before InitFlower runs below, since it copies this list
        // into each flower's targets.
        for (FlowerDraggableItemZone* zone : m_Basket->Owner().GetComponentsInChildren<FlowerDraggableItemZone>(true)) {
            m_FlowerZones.emplace_back(zone);
        }
    }
    m_FlowerStepComponent =
        m_StepComponents.empty() ? nullptr : dynamic_cast<FlowerStepComponent*>(m_StepComponents[0].Get());
    if (m_FlowerStepComponent) {
        m_FlowerStepComponent->OnBasketFull.Add(this, &PickingUpFlowersStepView::OnBasketFull);
    } else {
        Log::Error("{}: the step has no basket component, so a full basket would never end it", Owner().Path());
    }
    for (const Ref<DraggableFlower>& flower : m_DraggableFlowers) {
        if (flower) {
            InitFlower(*flower);
        }
    }
    m_HintTimer.m_OnDone = {this, &PickingUpFlowersStepView::OnHintTimerComplete};
    m_HintTimer.Start(HINT_DELAY);
}

void PickingUpFlowersStepView::OnDestroy() {
    SelectionStepView::OnDestroy();
    if (m_FlowerStepComponent) {
        // Undoes the registration made in OnViewOpened, so the event cannot call a destroyed view.
        m_FlowerStepComponent->OnBasketFull.Remove(this, &PickingUpFlowersStepView::OnBasketFull);
    }
}

void PickingUpFlowersStepView::InitFlower(DraggableFlower& flower) {
    // Unregistering first keeps the view registered once however often a flower is set up;
    // otherwise one drop could be handled twice. The targets are cleared for the same reason.
    flower.UnregisterObserver(*this);
    flower.RegisterObserver(*this);
    flower.TargetZones().clear();
    for (const Ref<FlowerDraggableItemZone>& zone : m_FlowerZones) {
        flower.TargetZones().emplace_back(zone.Get());
    }
}

void PickingUpFlowersStepView::OnUpdate() {
    SelectionStepView::OnUpdate();
    m_HintTimer.Update();
}

void PickingUpFlowersStepView::SetFlowerState(eFlowerState state) {
    m_FlowerState = state;
    if (state == eFlowerState::Dragging && m_ArrowHint) {
        m_ArrowHint->Reset(true);
        m_ArrowHint->StartAnimation();
    }
    // Each change of state starts the wait over, so a hint comes only after HINT_DELAY without a
    // new pick or drop.
    m_HintTimer.Start(HINT_DELAY);
}

void PickingUpFlowersStepView::OnNotify(ISubject& sender, const Boxed& args) {
    SelectionStepView::OnNotify(sender, args);
    auto* flower = dynamic_cast<DraggableFlower*>(&sender);
    // The type of the argument is checked before As reads it, because the notification is not
    // bound to carry a drag state.
    if (flower == nullptr || !args.Is<DraggableItem::eState>()) {
        return;
    }
    switch (args.As<DraggableItem::eState>()) {
    case DraggableItem::eState::DRAG_START:
        OnFlowerDragStart();
        break;
    case DraggableItem::eState::DRAG_ENDED_INSIDE_ZONE:
        OnFlowerDragEndedInZone(*flower);
        break;
    case DraggableItem::eState::DRAG_ENDED_OUTSIDE_ZONE:
        OnFlowerDragEndedOutsideZone();
        break;
    default:
        break;
    }
}

void PickingUpFlowersStepView::OnFlowerDragStart() {
    SetFlowerState(eFlowerState::Dragging);
}

void PickingUpFlowersStepView::OnFlowerDragEndedInZone(DraggableFlower& flower) {
    PlaySFX(FLOWER_PLACED_SFX_PATH);
    // Must come before AddFlower: the last flower raises OnBasketFull, which stops the hint timer,
    // and a later change of state would start it again during the payoff.
    SetFlowerState(eFlowerState::Picking);
    if (!flower.IsInsideEmptyZone()) {
        // The place under the finger was taken: the first free one in the basket takes it.
        for (const Ref<FlowerDraggableItemZone>& zone : m_FlowerZones) {
            // DropOnInZone refuses a taken place, so the loop ends at the first free one. With
            // places 1 and 2 taken and 3 free, it gets false, false, true.
            if (zone && flower.DropOnInZone(*zone)) {
                break;
            }
        }
    }
    if (m_FlowerStepComponent) {
        // Called after the flower has its place, since the fullness check reads the places
        // themselves.
        m_FlowerStepComponent->AddFlower(flower.FlowerId());
    }
    StopArrowHint();
}

void PickingUpFlowersStepView::OnFlowerDragEndedOutsideZone() {
    SetFlowerState(eFlowerState::Picking);
    if (m_ArrowHint) {
        // From the first miss on, the arrow runs a cycle and rests.
        m_ArrowHint->OnCycleCompleted.Remove(this, &PickingUpFlowersStepView::StopArrowHint);
        // Removed and added again so that several misses still leave a single registration.
        m_ArrowHint->OnCycleCompleted.Add(this, &PickingUpFlowersStepView::StopArrowHint);
    }
}

void PickingUpFlowersStepView::StopArrowHint() {
    if (m_ArrowHint) {
        m_ArrowHint->StopAnimation();
    }
}

void PickingUpFlowersStepView::OnBasketFull() {
    for (const Ref<DraggableFlower>& flower : m_DraggableFlowers) {
        if (flower) {
            // No flower may be picked up any more once the payoff begins.
            flower->UnregisterTouchComponent();
        }
    }
    m_HintTimer.Stop();
    PlayPayoffSequence({this, &PickingUpFlowersStepView::OnStepFinish});
}

void PickingUpFlowersStepView::PlayPayoffSequence(const Callback<>& onComplete) {
    if (!m_PayoffSequence || !m_Basket) {
        // Without a payoff or a basket to show, the step finishes straight away instead of waiting
        // for an end that would not come.
        onComplete();
        return;
    }
    if (!PausePanelController::IsInstanceNull()) {
        PausePanelController::Instance().Hide();
    }
    m_PayoffSequence->SetCenterpiece(m_Basket->Owner().GetTransform());
    m_PayoffSequence->Play(onComplete);
}

void PickingUpFlowersStepView::OnStepFinish() {
    SelectionStepView::OnStepFinish();
}

std::vector<StepInactivityObject*>
PickingUpFlowersStepView::GetAllRelatedInactivityObject(const RequestItem& requestItem) const {
    // Every flower of the requested kind that has an inactivity object is included: three matching
    // flowers, two of them with such an object, give two hints.
    std::vector<StepInactivityObject*> hints;
    for (const Ref<DraggableFlower>& flower : m_DraggableFlowers) {
        if (flower && flower->FlowerId() == requestItem.RequestValue() && flower->InactivityObject() != nullptr) {
            hints.push_back(flower->InactivityObject());
        }
    }
    return hints;
}

std::vector<StepInactivityObject*> PickingUpFlowersStepView::RequestedFlowerHints() const {
    const RequestPtr request = RequestManager::CurrentRequest();
    // The order of the tests matters: the list must be known to have an item before front() is
    // used, and that item must be non-null before it is asked anything. Only the request's first
    // item is looked at, so once it is accomplished there is no requested hint.
    if (!request ||
        request->ActivityName() != EnumExtensions::EnumToAssetName(EnumName(WorldMap::eMiniGameId::FLOWER)) ||
        request->RequestItems().empty() || !request->RequestItems().front() ||
        request->RequestItems().front()->IsAccomplished()) {
        return {};
    }
    return GetAllRelatedInactivityObject(*request->RequestItems().front());
}

void PickingUpFlowersStepView::OnHintTimerComplete() {
    std::vector<StepInactivityObject*> hints;
    // With a flower in hand the hint points to the basket; otherwise it points to the flowers to
    // pick.
    if (m_FlowerState == eFlowerState::Dragging) {
        if (m_Basket && m_Basket->InactivityObject() != nullptr) {
            hints.push_back(m_Basket->InactivityObject());
        }
        if (m_ArrowHint) {
            m_ArrowHint->StartAnimation();
        }
    } else {
        hints = RequestedFlowerHints();
        // With no requested flower to show, one is picked at random from the patches. If that one
        // has no inactivity object, the list stays empty and this round shows no flower.
        if (hints.empty() && !m_DraggableFlowers.empty()) {
            const Ref<DraggableFlower>& flower = m_DraggableFlowers[Random::Index(m_DraggableFlowers.size())];
            if (flower && flower->InactivityObject() != nullptr) {
                hints.push_back(flower->InactivityObject());
            }
        }
        PlaySFX(FLOWER_HINT_SFX);
    }
    if (hints.empty()) {
        // Normally the end of an animation restarts the timer. With nothing to play, it has to be
        // restarted here or the hints would stop for good.
        m_HintTimer.Start(HINT_DELAY);
        return;
    }
    for (StepInactivityObject* hint : hints) {
        // Set before the animation starts, so its end cannot be missed. The next wait is counted
        // from the end of the hint, not from its start.
        hint->m_OnAnimationOver = {this, [this] { m_HintTimer.Start(HINT_DELAY); }};
        hint->PlayCurrentAnimation();
    }
}
