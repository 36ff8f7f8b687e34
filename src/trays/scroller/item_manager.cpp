/*
 * Translates the single notification stream of a scroller into typed hook calls. The argument's
 * type picks the route: a touch area, a slot, a button, or else a plain event value; the source's
 * current state or that value then picks the hook. Two facts carry over between notices: the
 * button held down, which a scroll releases, and the last slot's sub-state, which keeps a tap or
 * drop from also counting as a cancelled scroll.
 */
#include "trays/scroller/item_manager.h"

#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_button.h"
#include "trays/scroller/base_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"

void ItemManager::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_ScrollData", m_ScrollData);
}

void ItemManager::OnNotify(ISubject& sender, const Boxed& args) {
    auto* scroller = dynamic_cast<BaseItemController*>(&sender);
    // Notices from anything but a scroller are dropped, even when their argument would match.
    if (scroller == nullptr) {
        return;
    }
    if (auto* touchArea = args.Object<ScrollTouchController>()) {
        DispatchScrollTouch(*touchArea);
    } else if (auto* container = args.Object<ItemContainer>()) {
        DispatchItemTouch(*container);
    } else if (auto* button = args.Object<UIButton>()) {
        DispatchButton(*button);
    } else {
        DispatchScrollerEvent(*scroller, args);
    }
}

void ItemManager::OnButtonDown(UIButton& button) {
    m_DownButton = button;
}

void ItemManager::OnButtonUp(UIButton& button) {
    m_DownButton = nullptr;
}

void ItemManager::OnScrollTouchMove(ScrollTouchController& touchArea) {
    if (m_DownButton) {
        // Once the finger scrolls, the held button is cancelled; clearing it makes later moves of
        // the same touch do nothing here.
        m_DownButton->CancelButton();
        m_DownButton = nullptr;
    }
}

void ItemManager::DispatchScrollTouch(ScrollTouchController& touchArea) {
    using enum ScrollTouchController::TouchStates;
    const auto state = touchArea.TouchState();
    if (state == TouchStart) {
        // Forgets the previous touch; otherwise its tap would suppress the cancel hook of this
        // one.
        m_LastItemContainerSubState = ItemContainer::TouchSubStates::TouchFail;
        OnScrollTouchBegin(touchArea);
    } else if (state == TouchMove && touchArea.IsScrollTouch()) {
        OnScrollTouchMove(touchArea);
    } else if (state == TouchEnd && touchArea.IsScrollTouch()) {
        OnScrollTouchEnd(touchArea);
    } else if (state == TouchEnd && m_LastItemContainerSubState == ItemContainer::TouchSubStates::TouchFail) {
        // A touch that ended as a tap or a drop is not also a cancelled scroll.
        OnScrollTouchCancel(touchArea);
    }
}

void ItemManager::DispatchItemTouch(ItemContainer& container) {
    using enum ItemContainer::TouchStates;
    // Recorded whatever the state, because DispatchScrollTouch judges the end of its touch by it.
    m_LastItemContainerSubState = container.TouchSubState();
    const auto state = container.TouchState();
    const bool isTap = container.TouchSubState() == ItemContainer::TouchSubStates::TouchTap;
    const bool isDrag = container.TouchSubState() == ItemContainer::TouchSubStates::TouchDrag;
    if (state == TouchStart) {
        OnItemTouchBegin(container);
    } else if (state == TouchMove && isDrag) {
        OnItemTouchDrag(container);
    } else if (state == TouchEnd && isTap) {
        OnItemTouchTap(container);
    } else if (state == TouchEnd && isDrag) {
        OnItemTouchDrop(container);
    } else if (state == TouchEnd) {
        // Reached with neither tap nor drag, such as a finger lifted after the scroller moved.
        OnItemTouchCancel(container);
    }
}

void ItemManager::DispatchButton(UIButton& button) {
    using enum UIButton::ButtonState;
    const auto state = button.State();
    if (state == ButtonDown) {
        OnButtonDown(button);
    } else if (state == ButtonUp || state == ButtonCancel) {
        // A cancelled button is let go of like a released one, so m_DownButton does not outlive
        // the press.
        OnButtonUp(button);
    } else if (state == ButtonFire) {
        OnButtonFire(button);
    }
}

void ItemManager::DispatchScrollerEvent(BaseItemController& scroller, const Boxed& args) {
    using enum BaseItemController::eNotifyState;
    if (args == ITEM_SELECTED) {
        OnScrollSelectItem(scroller.GetSelectedComponent());
    } else if (args == ITEM_SNAPPED) {
        OnItemSnap(scroller.GetSelectedComponent());
    } else if (args == SCROLL_FINISHED) {
        OnScrollFinished();
    } else if (args == SCROLL_STARTED) {
        OnScrollStarted(scroller.GetSelectedComponent());
    }
}
