/*
 * Turns raw touches on one scroller slot into taps and moves, and relays the buttons inside its
 * display object. A touch runs through OnTouchBegan, OnTouchMoved and OnTouchEnded, which keep a
 * state and a sub-state that observers read back when they are notified. The scroller gates the
 * input: while it moves or the slot animates, touches and buttons are mostly turned away.
 * Assigning an entry also swaps the set of buttons that this slot observes, so button notices come
 * from the display object in use.
 */
#include "trays/scroller/item_container.h"

#include "audio/audio_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/touch_manager.h"
#include "trays/scroller/base_item_controller.h"

#include <algorithm>
#include <cmath>

void ItemContainer::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_SFXTouchBegin", m_SFXTouchBegin);
    fields.Add("m_SFXTouchEnded", m_SFXTouchEnded);
    fields.Add("m_SFXTap", m_SFXTap);
    fields.Add("m_IsVertical", m_IsVertical);
    fields.Add("m_ItemId", m_ItemId);
    fields.Add("m_AssignedCamera", m_AssignedCamera);
}

void ItemContainer::OnStart() {
    SubjectObserver::OnStart();
    if (!m_AssignedCamera) {
        m_AssignedCamera = CameraManager::Instance().GUICamera();
    }
    RegisterTouchComponent();
}

void ItemContainer::OnDestroy() {
    SubjectObserver::OnDestroy();
    UnregisterTouchComponent();
    m_ScrollController = nullptr;
    m_ScrollDataItem = nullptr;
    m_Item = nullptr;
}

void ItemContainer::OnNotify(ISubject& sender, const Boxed& args) {
    using ButtonState = UIButton::ButtonState;
    auto* button = dynamic_cast<UIButton*>(&sender);
    const auto* state = args.TryAs<ButtonState>();
    if (!m_DetectButtons || button == nullptr || state == nullptr || *state == ButtonState::ButtonIdle) {
        return;
    }
    // Each button phase needs the same permission as the matching phase of a touch: down to start,
    // up to move, fire to end. Other states, such as a cancel, pass straight to the observers.
    const bool isRefused = (*state == ButtonState::ButtonDown && !CanTouchStart()) ||
                           (*state == ButtonState::ButtonUp && !CanTouchMove()) ||
                           (*state == ButtonState::ButtonFire && !CanTouchEnd());
    if (isRefused) {
        button->CancelButton();
    } else {
        NotifyObservers(button);
    }
}

bool ItemContainer::OnTouchBegan(const TouchEvent& event) {
    // A second finger is refused while the first still holds the slot, and so is a touch during a
    // scroll unless the scroller allows it.
    if (!CanTouchStart() || m_TouchState == TouchStates::TouchStart) {
        return false;
    }
    m_TouchState = TouchStates::TouchStart;
    m_WasScrolledDuringTouch = false;
    m_TouchBeginPosition = event.position;
    if (m_AssignedCamera) {
        const Vector3 position = GetTransform().Position();
        m_LastTouchedPosition = m_AssignedCamera->ScreenToWorld(event.position);
        m_ScreenPoint = m_AssignedCamera->WorldToScreen(position);
        // The finger has no depth of its own, so it borrows the slot's screen depth; the offset
        // then lies in the slot's own plane.
        m_OffSet = position - m_AssignedCamera->ScreenToWorld(WithZ(event.position, m_ScreenPoint.z));
        m_CurrentTouchedPosition = m_LastTouchedPosition;
    }
    NotifyObservers();
    return true;
}

void ItemContainer::OnTouchMoved(const TouchEvent& event) {
    // Latched: one move seen while the scroller runs rules out a tap for the rest of this touch.
    m_WasScrolledDuringTouch = m_WasScrolledDuringTouch || IsScrollerMoving();
    float movement = 0.0f;
    if (m_MoveThreshold > 0.0f) {
        m_MoveThresholdOffset = (m_TouchBeginPosition - event.position) / Vector2(Screen::Width(), Screen::Height());
        // The mean of the two screen shares: 10% of the width and 4% of the height give 0.07,
        // which passes a threshold of 0.05 but not one of 0.08.
        movement = (std::abs(m_MoveThresholdOffset.x) + std::abs(m_MoveThresholdOffset.y)) * 0.5f;
    }
    if (CanTouchMove() && m_MoveThreshold > 0.0f && movement > m_MoveThreshold) {
        m_TouchState = TouchStates::TouchMove;
        FollowFinger(event);
    }
}

void ItemContainer::OnTouchEnded(const TouchEvent& event) {
    FollowFinger(event);
    if (CanTouchEnd()) {
        // Must run before the state turns to TouchEnd, because IsTapping accepts only TouchStart.
        CheckEndTapAction(event);
    }
    m_TouchState = TouchStates::TouchEnd;
    if (event.phase == eTouchPhase::Canceled) {
        // A cancelled touch loses a tap that was just recognised.
        m_TouchSubState = TouchSubStates::TouchFail;
    }
    // Observers read the outcome from the states, so the reset has to come after this.
    NotifyObservers();
    ResetTouchStates();
}

void ItemContainer::CheckEndTapAction(const TouchEvent& event) {
    if (!m_TouchableComponent || !IsTapping() || m_WasScrolledDuringTouch) {
        return;
    }
    bool isTouched = false;
    for (const auto& [fingerId, began] : m_TouchableComponent->getTouchHandler().ClaimedTouches()) {
        if (!IsUnderFinger(fingerId)) {
            continue;
        }
        // Another finger that still rests on this slot rules the tap out; fingers elsewhere were
        // skipped above.
        if (fingerId != event.fingerId) {
            return;
        }
        isTouched = true;
    }
    if (isTouched) {
        PlayTapSFX();
        m_TouchSubState = TouchSubStates::TouchTap;
    }
}

void ItemContainer::PlayTapSFX() {
    if (m_SFXTap) {
        AudioManager::Instance().PlaySFX(m_SFXTap);
    }
}

void ItemContainer::ResetTouchStates() {
    m_TouchState = TouchStates::TouchFail;
    m_TouchSubState = TouchSubStates::TouchFail;
}

void ItemContainer::RegisterTouchComponent() {
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, !m_DetectButtons);
    // The setting is copied here, so a later SetHandleMultipleTouch has effect only at the next
    // registration.
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultipleTouch;
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
}

bool ItemContainer::CanTouchMove() const {
    // IsScrollerMoving is true only with a controller set, so the second call has one to ask.
    return !m_IsAnimating && (!IsScrollerMoving() || m_ScrollController->AllowInputOnControllerMove());
}

bool ItemContainer::IsTapping() const {
    return m_TouchState == TouchStates::TouchStart && m_TouchSubState == TouchSubStates::TouchFail;
}

void ItemContainer::SetScrollDataItem(ScrollDataItem* dataItem) {
    if (dataItem != m_ScrollDataItem.Get()) {
        if (dataItem != nullptr) {
            // Both hooks run while the old entry is still in place; this one is skipped when the
            // slot is emptied.
            OnScrollDataItemChanged(*dataItem);
        }
        OnItemChanged(m_ScrollDataItem, dataItem);
        m_ScrollDataItem = dataItem;
    }
    // Also done for an unchanged entry, whose display object may have changed since.
    ObserveButtons();
}

void ItemContainer::AssignItemAsScrollDataItemChild() {
    if (m_ScrollDataItem && m_Item) {
        m_Item->SetParent(&m_ScrollDataItem->Owner());
    }
}

void ItemContainer::SetScrollController(BaseItemController* controller) {
    if (m_ScrollController) {
        // Otherwise the former scroller would go on receiving this slot's touches.
        UnregisterObserver(m_ScrollController);
    }
    m_ScrollController = controller;
    if (controller != nullptr) {
        RegisterObserver(controller);
    }
}

void ItemContainer::SetDetectButtons(bool detects) {
    m_DetectButtons = detects;
    if (m_TouchableComponent) {
        m_TouchableComponent->getTouchHandler().m_swallowsTouches = !detects;
    }
}

void ItemContainer::SetTouchPriority(TouchHandler::Priority priority) {
    m_TouchPriority = priority;
    if (m_TouchableComponent) {
        m_TouchableComponent->getTouchHandler().SetPriority(priority);
    }
}

bool ItemContainer::IsScrollerMoving() const {
    return m_ScrollController && m_ScrollController->IsItemControllerMoved();
}

bool ItemContainer::IsUnderFinger(int fingerId) const {
    const TouchManager* touches = TouchManager::Find();
    const auto isOwn = [this](const sTouchHit& hit) { return hit.HitObject() == &Owner(); };
    return touches != nullptr && std::ranges::any_of(touches->GetRaycastHitsList(fingerId), isOwn);
}

void ItemContainer::FollowFinger(const TouchEvent& event) {
    if (m_AssignedCamera) {
        m_CurrentTouchedPosition = m_AssignedCamera->ScreenToWorld(event.position);
    }
}

void ItemContainer::ObserveButtons() {
    // Empties the list first and leaves each former button, so that a button of the previous entry
    // cannot notify this slot.
    for (Subject* subject : std::exchange(m_SubjectsList, {})) {
        if (subject != nullptr) {
            subject->UnregisterObserver(this);
        }
    }
    if (m_ScrollDataItem && m_ScrollDataItem->m_ToBeDisplayed) {
        const auto buttons = m_ScrollDataItem->m_ToBeDisplayed->GetComponentsInChildren<UIButton>(true);
        m_SubjectsList.assign(buttons.begin(), buttons.end());
    }
    RegisterSubjectsList();
}
