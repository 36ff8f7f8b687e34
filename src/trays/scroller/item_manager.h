/*
 * Declares the hooks through which a tray reacts to its scroller. OnNotify passes a scroller's
 * notice to a private dispatcher, which calls at most one hook for it. Hooks do nothing by
 * default, apart from the few that track or cancel the held button.
 */
#pragma once

#include "trays/scroller/item_container.h"

class ScrollData;
class ScrollTouchController;
class UIButton;

/// The base of whatever listens to a scroller: it sorts the scroller's notifications into hooks.
class ItemManager : public SubjectObserver {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    Ref<ScrollData> m_ScrollData;

protected:
    virtual void OnItemTouchBegin(ItemContainer& container) {}
    virtual void OnItemTouchTap(ItemContainer& container) {}
    virtual void OnItemTouchDrop(ItemContainer& container) {}
    virtual void OnItemTouchDrag(ItemContainer& container) {}
    virtual void OnItemTouchCancel(ItemContainer& container) {}

    // An override that skips the base call stops the tracking of m_DownButton, on which
    // OnScrollTouchMove depends.
    virtual void OnButtonDown(UIButton& button);
    virtual void OnButtonUp(UIButton& button);
    virtual void OnButtonFire(UIButton& button) {}

    virtual void OnScrollTouchBegin(ScrollTouchController& touchArea) {}
    /// Lets go of a button that is held inside an item.
    virtual void OnScrollTouchMove(ScrollTouchController& touchArea);
    virtual void OnScrollTouchEnd(ScrollTouchController& touchArea) {}
    virtual void OnScrollTouchCancel(ScrollTouchController& touchArea) {}

    virtual void OnScrollSelectItem(ScrollDataItem* selected) {}
    virtual void OnItemSnap(ScrollDataItem* selected) {}
    virtual void OnScrollStarted(ScrollDataItem* selected) {}
    virtual void OnScrollFinished() {}

    // Set from button down until its release, its cancel or the first scroll move; null otherwise.
    Ref<UIButton> m_DownButton;
    // The outcome of the slot touch reported last, reset at each new touch of the scroll area.
    ItemContainer::TouchSubStates m_LastItemContainerSubState = ItemContainer::TouchSubStates::TouchFail;

private:
    void DispatchScrollTouch(ScrollTouchController& touchArea);
    void DispatchItemTouch(ItemContainer& container);
    void DispatchButton(UIButton& button);
    void DispatchScrollerEvent(BaseItemController& scroller, const Boxed& args);
};
