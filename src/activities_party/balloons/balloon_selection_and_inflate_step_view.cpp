/*
 * Runs the balloons one after another through picking, pumping and dragging. PrepareCurrentBalloon
 * puts the balloon of the current index on the pump and opens the tray; a pick sets its design;
 * the pump reports success or failure to OnNotify. Success makes the balloon draggable toward its
 * own place in the bouquet, and its drag events come back through OnNotify as well. A burst or a
 * lost balloon prepares the same index again, while a balloon that reaches its place moves the
 * index on. After the last one the payoff plays, if there is one, and the step ends.
 */
#include "activities_party/balloons/balloon_selection_and_inflate_step_view.h"

#include "activities_party/balloons/balloon_bouquet_step_item.h"
#include "activities_party/balloons/balloon_draggable_item.h"
#include "activities_party/balloons/balloon_draggable_item_zone.h"
#include "activities_party/balloons/balloon_selection_and_inflate_step.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "activities_party/balloons/balloons_bouquet_step_component.h"
#include "activities_party/balloons/inflation_machine.h"
#include "activities_party/payoff/minigame_payoff_sequence.h"
#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"
#include "engine/base/log.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/minigames/minigame_manager.h"
#include "goals/requests/request_manager.h"
#include "goals/requests/request_panel.h"
#include "goals/requests/request_ui_controller.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/step_tray/tray_controller.h"

namespace {

void PlaySFX(const AudioClipPtr& clip) {
    if (clip && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(clip);
    }
}

} // namespace

void BalloonSelectionAndInflateStepView::Describe(Fields& fields) {
    SelectionStepView::Describe(fields);
    fields.Add("m_DragHint", m_DragHint);
    fields.Add("m_InflationMachine", m_InflationMachine, Required);
    fields.Add("m_Payoff", m_Payoff);
    fields.Add("m_BalloonBouquetAnchor", m_BalloonBouquetAnchor, Required);
    fields.Add("m_DeflateSFX", m_DeflateSFX);
    fields.Add("m_DragInZoneSFX", m_DragInZoneSFX);
    fields.Add("m_RightSizeSFX", m_RightSizeSFX);
}

BalloonSelectionAndInflateStep* BalloonSelectionAndInflateStepView::GetStep() const {
    return dynamic_cast<BalloonSelectionAndInflateStep*>(StepView::GetStep());
}

std::vector<BalloonStepComponent*> BalloonSelectionAndInflateStepView::Balloons() const {
    std::vector<BalloonStepComponent*> balloons;
    for (const Ref<StepComponent>& component : m_StepComponents) {
        // A component that is no balloon stays in the list as null, so that positions here still
        // match m_CurrentStepComponentIndex. Callers have to check each entry.
        balloons.push_back(component ? dynamic_cast<BalloonStepComponent*>(component.Get()) : nullptr);
    }
    return balloons;
}

BalloonStepComponent* BalloonSelectionAndInflateStepView::CurrentBalloon() const {
    const std::vector<BalloonStepComponent*> balloons = Balloons();
    // Null past the end of the list as well as for an entry that is no balloon.
    return m_CurrentStepComponentIndex < static_cast<int>(balloons.size()) ? balloons[m_CurrentStepComponentIndex]
                                                                           : nullptr;
}

SelectionStepComponent* BalloonSelectionAndInflateStepView::FindAvailableComponent() {
    // The answer is the balloon on the pump, whether or not it already has a design, so a pick
    // never goes to a later one.
    return CurrentBalloon();
}

bool BalloonSelectionAndInflateStepView::CheckAndSetOverAnchor(ItemContainer& itemContainer) {
    BalloonStepComponent* balloon = CurrentBalloon();
    // Only the balloon on the pump can take the dropped design. Returning false tells the caller
    // that the drop did not land on it.
    if (balloon == nullptr || !IsOverPump(itemContainer.Owner().GetTransform().Position(), *balloon)) {
        return false;
    }
    OnItemDroppedOverContainer(itemContainer, balloon);
    return true;
}

bool BalloonSelectionAndInflateStepView::IsOverPump(Vector3 point, const BalloonStepComponent& balloon) const {
    // The point takes the balloon's depth, so that a difference in depth alone does not make it
    // miss the drag zone.
    point.z = balloon.Owner().GetTransform().Position().z;
    // The balloon's own drag zone counts only while its object is active. Failing that, the bounds
    // of any renderer under the pump will do, so a drop on the machine itself is accepted too.
    if (balloon.Owner().IsActiveInHierarchy() && balloon.DragZone() != nullptr &&
        balloon.DragZone()->WorldBounds().Contains(point)) {
        return true;
    }
    if (!m_InflationMachine) {
        return false;
    }
    for (const Renderer* renderer : m_InflationMachine->Owner().GetComponentsInChildren<Renderer>()) {
        Bounds bounds = renderer->WorldBounds();
        // Only where it lies on the screen counts: the depths of a pump's parts differ.
        bounds.center.z = point.z;
        if (bounds.Contains(point)) {
            return true;
        }
    }
    return false;
}

void BalloonSelectionAndInflateStepView::HideBalloon(BalloonStepComponent* balloon) {
    if (balloon == nullptr) {
        Log::Error("balloon is null.");
        return;
    }
    balloon->Hide();
    // The object is switched off as well; PrepareCurrentBalloon switches it on again when the
    // balloon's turn comes.
    balloon->Owner().SetActive(false);
}

void BalloonSelectionAndInflateStepView::OnStepViewLoaded(const TablePtr& parameters) {
    SelectionStepView::OnStepViewLoaded(parameters);
    // All balloons start hidden, so that only the one prepared later stands on the pump.
    for (BalloonStepComponent* balloon : Balloons()) {
        HideBalloon(balloon);
    }
    if (StepManager::IsInstanceNull()) {
        return;
    }
    for (const auto& [name, item] : StepManager::Instance().PersistentObjects()) {
        auto* bouquetItem = item ? dynamic_cast<BalloonBouquetStepItem*>(item.Get()) : nullptr;
        if (bouquetItem == nullptr) {
            continue;
        }
        // The list is refreshed before the bouquet is asked for, and the search ends at the first
        // bouquet item found.
        bouquetItem->RefreshComponentList();
        m_BalloonsBouquet = bouquetItem->GetBalloonsBouquetStepComponent();
        break;
    }
    if (!m_BalloonsBouquet) {
        Log::Warning("{}: no bouquet among the persistent step objects", Owner().Path());
        return;
    }
    if (m_BalloonBouquetAnchor) {
        Transform& bouquet = m_BalloonsBouquet->Owner().GetTransform();
        bouquet.SetPosition(m_BalloonBouquetAnchor->Position());
        bouquet.SetRotation(m_BalloonBouquetAnchor->Rotation());
    }
    std::vector<BalloonStepComponent*> added;
    for (const Ref<BalloonStepComponent>& balloon : m_AddedBalloonStepComponents) {
        added.push_back(balloon.Get());
    }
    m_BalloonsBouquet->InitBalloons(added);
}

void BalloonSelectionAndInflateStepView::OnViewOpened() {
    SelectionStepView::OnViewOpened();
    // The tray is fetched first, because both the pump and PrepareCurrentBalloon below use it.
    m_TrayController = RetrieveSelectionTray();
    m_InflationMachine->SetTray(m_TrayController.Get());
    // Registered once for the whole view, unlike the draggable items, which are registered balloon
    // by balloon. OnDestroy undoes it.
    m_InflationMachine->RegisterObserver(*this);
    PrepareCurrentBalloon();
}

void BalloonSelectionAndInflateStepView::OnDestroy() {
    if (m_InflationMachine) {
        m_InflationMachine->UnregisterObserver(*this);
    }
    // Cleared before the base runs its own teardown, so a notification arriving from then on no
    // longer matches the pump in OnNotify.
    m_InflationMachine = nullptr;
    SelectionStepView::OnDestroy();
}

// Sets up the balloon of the current index from the beginning. It serves the first balloon, each
// following one, and a repeat after a burst or a loss, so it must undo whatever an earlier try
// left on the balloon.
void BalloonSelectionAndInflateStepView::PrepareCurrentBalloon() {
    BalloonStepComponent* balloon = CurrentBalloon();
    if (balloon == nullptr) {
        Log::Error("balloon is null.");
        return;
    }
    if (auto* draggable = dynamic_cast<BalloonDraggableItem*>(balloon->GetDraggableItem())) {
        // Dragging stays locked until the pump reports success; a balloon that is still being
        // pumped must not be carried off.
        draggable->SetAllowDragging(false);
        // The setter clears the event before adding, so preparing the same balloon again does not
        // make OnBalloonLost run twice.
        draggable->SetOnReleasedOutsideZoneAnimationComplete(
            {this, &BalloonSelectionAndInflateStepView::OnBalloonLost});
    }
    if (m_InflationMachine && m_InflationMachine->BalloonAnchor() != nullptr) {
        const Transform& anchor = *m_InflationMachine->BalloonAnchor();
        Transform& transform = balloon->Owner().GetTransform();
        transform.SetPosition(anchor.Position());
        transform.SetRotation(anchor.Rotation());
        // Position, rotation and scale are all taken from the anchor, since an earlier try may
        // have left the balloon moved, turned or resized.
        transform.SetLocalScale(anchor.LocalScale());
    }
    HideBalloon(balloon);
    // The object has to be active again before the pick: IsOverPump ignores the drag zone of an
    // inactive balloon.
    balloon->Owner().SetActive(true);
    // The pump gets the balloon only after it has been placed and switched on. The index tells it
    // which balloon of the row this is, counting from 0.
    m_InflationMachine->Init(*balloon, m_CurrentStepComponentIndex);
    OpenSelectionTray();
}

void BalloonSelectionAndInflateStepView::OpenSelectionTray() {
    if (m_TrayController) {
        // The highlight of the previous pick is removed before the tray is offered again.
        m_TrayController->UnhighlightItem();
        m_TrayController->OpenTray();
    }
    ShowRequestPanelIfNeeded();
}

void BalloonSelectionAndInflateStepView::ApplySelection(ItemContainer& itemContainer, SelectionStepComponent* anchor) {
    ScrollDataItem* dataItem = itemContainer.GetScrollDataItem();
    auto* balloon = dynamic_cast<BalloonStepComponent*>(anchor);
    // Nothing has changed yet at this point, so a container without data or an anchor of another
    // type leaves the tray open for another try.
    if (dataItem == nullptr || balloon == nullptr) {
        return;
    }
    // A balloon carries every design itself, so there is nothing to load: the design is set on it.
    const std::string id = dataItem->ItemId();
    balloon->SetItem(id, nullptr);
    OnItemSetToAnchor(id, FindIndexOfComponent(balloon));
    // The container's own id is preferred, with the id of its data as the fallback. It is stored
    // before the request panel is dealt with below, because that check reads it.
    m_SelectedItemId = itemContainer.m_ItemId.empty() ? id : itemContainer.m_ItemId;
    if (m_TrayController) {
        m_TrayController->OnItemSuccessfullySelected(itemContainer.m_ItemId);
        m_TrayController->CloseTray();
    }
    CloseRequestPanelIfNeeded();
}

// Sorts the notifications of two subjects, the pump and the draggable item of the current balloon.
// Sender and argument type are both compared, so an event from a balloon whose turn is over is
// ignored.
void BalloonSelectionAndInflateStepView::OnNotify(ISubject& sender, const Boxed& args) {
    SelectionStepView::OnNotify(sender, args);
    if (m_InflationMachine && &sender == static_cast<ISubject*>(m_InflationMachine.Get()) &&
        args.Is<InflationMachine::eInflationMachineEvent>()) {
        if (args.As<InflationMachine::eInflationMachineEvent>() == InflationMachine::eInflationMachineEvent::SUCCESS) {
            OnInflationSucceeded();
        } else {
            // Every pump event other than SUCCESS counts as a failure, so a new value in that enum
            // would land here.
            OnInflationFailed();
        }
        return;
    }
    BalloonStepComponent* balloon = CurrentBalloon();
    // A balloon without a draggable item gives a null pointer, which no sender's address equals,
    // so this test covers that case too.
    if (balloon == nullptr || &sender != static_cast<ISubject*>(balloon->GetDraggableItem()) ||
        !args.Is<DraggableItem::eState>()) {
        return;
    }
    switch (args.As<DraggableItem::eState>()) {
    case DraggableItem::eState::DRAG_ENDED_OUTSIDE_ZONE:
        OnBalloonReleasedOutsideZone();
        break;
    case DraggableItem::eState::SNAPPED_TO_ZONE_ANCHOR:
        OnBalloonSnappedToZone();
        break;
    default:
        break;
    }
}

void BalloonSelectionAndInflateStepView::OnInflationFailed() {
    // The index is left alone, so the same balloon goes back on the pump and a design is picked
    // anew.
    PrepareCurrentBalloon();
    SendEvent(EVENT_BALLOON_FAIL);
}

void BalloonSelectionAndInflateStepView::OnInflationSucceeded() {
    PlaySFX(m_RightSizeSFX);
    // This still is the zone of the previous success; its outline goes before the member is
    // pointed at the next zone.
    if (m_CurrentTargetZone) {
        m_CurrentTargetZone->HideSilhouette();
    }
    BalloonStepComponent* balloon = CurrentBalloon();
    if (balloon == nullptr || !m_BalloonsBouquet) {
        return;
    }
    const auto& zones = m_BalloonsBouquet->TargetZones();
    // Balloons and places are paired by index: the first balloon gets zones[0], the third
    // zones[2]. With fewer places than balloons the zone is null, and the outline and the target
    // are skipped.
    m_CurrentTargetZone =
        m_CurrentStepComponentIndex < static_cast<int>(zones.size()) ? zones[m_CurrentStepComponentIndex] : nullptr;
    DraggableItem* draggable = balloon->GetDraggableItem();
    if (draggable != nullptr) {
        if (m_CurrentTargetZone) {
            draggable->TargetZones().emplace_back(m_CurrentTargetZone.Get());
        }
        draggable->SetAllowDragging(true);
        // Done now, while the balloon still sits on the pump, so that the position it is dragged
        // from is the current one.
        draggable->ResetInitialPosition();
        // Unregistering first keeps this view registered once, even if an earlier registration is
        // still there. Registered twice, it would handle one snap as two and skip a balloon.
        draggable->UnregisterObserver(*this);
        draggable->RegisterObserver(*this);
    }
    if (m_CurrentTargetZone) {
        m_CurrentTargetZone->ShowSilhouette();
    }
    if (!VOController::IsInstanceNull()) {
        VOController::Instance().PlayVO({DRAG_VO, /*isQueued=*/false, /*isForced=*/true});
    }
    if (m_DragHint) {
        m_DragHint->StartAnimation();
    }
}

// First half of losing a balloon: the sound starts and the guidance goes as soon as it is let go.
// The draggable item then plays its deflating animation and calls OnBalloonLost at the end, and
// only there is the balloon prepared again.
void BalloonSelectionAndInflateStepView::OnBalloonReleasedOutsideZone() {
    PlaySFX(m_DeflateSFX);
    // The outline and the hint go whether or not there is a sound to play with them.
    if (m_CurrentTargetZone) {
        m_CurrentTargetZone->HideSilhouette();
    }
    if (m_DragHint) {
        m_DragHint->StopAnimation();
    }
}

void BalloonSelectionAndInflateStepView::OnBalloonLost() {
    if (BalloonStepComponent* balloon = CurrentBalloon(); balloon != nullptr && balloon->GetDraggableItem()) {
        // The registration ends with this try; the next successful inflation registers the view
        // again.
        balloon->GetDraggableItem()->UnregisterObserver(*this);
    }
    PrepareCurrentBalloon();
}

void BalloonSelectionAndInflateStepView::OnBalloonSnappedToZone() {
    PlaySFX(m_DragInZoneSFX);
    BalloonStepComponent* balloon = CurrentBalloon();
    if (balloon == nullptr) {
        return;
    }
    if (DraggableItem* draggable = balloon->GetDraggableItem()) {
        // The balloon has arrived, so it can no longer be pulled out, and its later drag events no
        // longer reach this view.
        draggable->SetAllowDragging(false);
        draggable->UnregisterObserver(*this);
    }
    if (m_CurrentTargetZone) {
        m_CurrentTargetZone->HideSilhouette();
    }
    if (m_DragHint) {
        m_DragHint->StopAnimation();
    }
    // Added before the bouquet is filled, because InitBalloons receives the whole list so far and
    // not just the new balloon. On the second balloon it is handed two.
    m_AddedBalloonStepComponents.emplace_back(balloon);
    if (m_BalloonsBouquet) {
        std::vector<BalloonStepComponent*> added;
        for (const Ref<BalloonStepComponent>& each : m_AddedBalloonStepComponents) {
            added.push_back(each.Get());
        }
        m_BalloonsBouquet->InitBalloons(added);
    }
    // Switched off only after the bouquet has been given the balloon.
    balloon->Owner().SetActive(false);
    if (BalloonSelectionAndInflateStep* step = GetStep()) {
        // The design is entered in the step before the request is updated, so that the update can
        // take this balloon into account.
        step->AddItem(balloon->ItemId(), 1.0f);
        if (!RequestManager::IsInstanceNull() && !MinigameManager::IsInstanceNull()) {
            RequestManager::Instance().UpdateAccomplishmentStatusOfRequest(
                MinigameManager::Instance().CurrentRequestID());
        }
    }
    // With three balloons, indices 0 and 1 move on to the next one and index 2 completes the
    // bouquet.
    if (m_CurrentStepComponentIndex < TOTAL_NUMBER_OF_BALLOON - 1) {
        ++m_CurrentStepComponentIndex;
        PrepareCurrentBalloon();
        // The index has already been raised here: 1 announces the second balloon, and any other
        // value the third.
        SendEvent(m_CurrentStepComponentIndex == 1 ? EVENT_BALLOON2_START : EVENT_BALLOON3_START);
        return;
    }
    OnBouquetComplete();
}

void BalloonSelectionAndInflateStepView::OnBouquetComplete() {
    // The payoff is optional. Without it, or without a bouquet to put in its centre, the step
    // finishes at once; otherwise it finishes when the payoff calls back.
    if (!m_Payoff || !m_BalloonsBouquet) {
        OnStepFinish();
        return;
    }
    m_Payoff->SetCenterpiece(m_BalloonsBouquet->Owner().GetTransform());
    m_Payoff->Play({this, &BalloonSelectionAndInflateStepView::OnStepFinish});
}

void BalloonSelectionAndInflateStepView::OnStepFinish() {
    // The base saves the bouquet that the step file names, then speaks the outro or goes on.
    SelectionStepView::OnStepFinish();
}

// Tells whether the current request still has something this step can fulfil. A missing manager, a
// missing step, an empty request id or an unknown request all count as no.
bool BalloonSelectionAndInflateStepView::HasAccomplishableItems() const {
    if (RequestManager::IsInstanceNull() || MinigameManager::IsInstanceNull() || !m_Step) {
        return false;
    }
    const std::string& requestId = MinigameManager::Instance().CurrentRequestID();
    if (requestId.empty() || !RequestManager::Instance().GetRequest(requestId)) {
        return false;
    }
    return !RequestManager::Instance().RetrieveAccomplishableItems(requestId, Boxed(m_Step.get())).empty();
}

bool BalloonSelectionAndInflateStepView::IsRequested(const std::string& itemId) const {
    // Besides the answer, this check guarantees that both managers and the step exist, which the
    // lines below use without testing them.
    if (!HasAccomplishableItems()) {
        return false;
    }
    const std::string& requestId = MinigameManager::Instance().CurrentRequestID();
    for (const RequestItemPtr& item :
         RequestManager::Instance().RetrieveAccomplishableItems(requestId, Boxed(m_Step.get()))) {
        if (item && item->RequestValue() == itemId) {
            return true;
        }
    }
    return false;
}

void BalloonSelectionAndInflateStepView::ShowRequestPanelIfNeeded() {
    // The last picked design decides. If it is one the request asks for, the panel is not shown
    // again when the tray reopens, for example after that balloon was lost.
    if (!HasAccomplishableItems() || IsRequested(m_SelectedItemId) || RequestUIController::IsInstanceNull()) {
        return;
    }
    if (RequestPanel* panel = RequestUIController::Instance().GetRequestPanel()) {
        panel->Initialize(RequestManager::CurrentRequest());
        panel->Show();
    }
}

void BalloonSelectionAndInflateStepView::CloseRequestPanelIfNeeded() {
    // IsRequested is also false when there is no request at all, so a panel that is already loaded
    // gets closed in that case too.
    if (IsRequested(m_SelectedItemId) || RequestUIController::IsInstanceNull()) {
        return;
    }
    if (RequestPanel* panel = RequestUIController::Instance().LoadedRequestPanel()) {
        panel->Close();
    }
}
