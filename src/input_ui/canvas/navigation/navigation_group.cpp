/*
 * Builds explicit controller links between selectable controls. NavigationGroup gathers the
 * controls below its object, asks the selectable extensions for the nearest one on each side, and
 * writes the four answers back. NavigationLayout leaves the linking to its subclasses and supplies
 * the timing: Initialize links once, then subscribes to the element's layout-completed and rebuilt
 * events, and OnDestroy unsubscribes.
 */
#include "input_ui/canvas/navigation/navigation_group.h"

#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/navigation/selectable_extensions.h"

namespace OrvikStudios::OrvikUI {

namespace NavigationExtensions {

Navigation Clone(const Navigation& navigation) {
    Navigation copy;
    copy.mode = navigation.mode;
    copy.selectOnUp = navigation.selectOnUp;
    copy.selectOnDown = navigation.selectOnDown;
    copy.selectOnLeft = navigation.selectOnLeft;
    copy.selectOnRight = navigation.selectOnRight;
    return copy;
}

} // namespace NavigationExtensions

void NavigationGroup::OnCreate() {
    UpdateChildSelectables();
}

void NavigationGroup::UpdateChildSelectables() {
    m_Selectables = Owner().GetComponentsInChildren<Selectable>(true);
}

void NavigationGroup::UpdateNavigationLinks() {
    // Gathered anew on each call, because the list holds raw pointers and controls may have come
    // or gone since the last one.
    UpdateChildSelectables();
    using namespace SelectableExtensions;
    for (Selectable* selectable : m_Selectables) {
        // Mode None opts a control out both ways: its own navigation is left untouched, and the
        // searches pass over it as a target.
        if (selectable->GetNavigation().mode == Navigation::eMode::None) {
            continue;
        }
        Navigation links;
        links.mode = Navigation::eMode::Explicit;
        links.selectOnUp = FindSelectableOnUp(*selectable, m_Selectables);
        links.selectOnDown = FindSelectableOnDown(*selectable, m_Selectables);
        links.selectOnLeft = FindSelectableOnLeft(*selectable, m_Selectables);
        links.selectOnRight = FindSelectableOnRight(*selectable, m_Selectables);
        selectable->SetNavigation(links);
    }
}

void NavigationLayout::Initialize(CanvasElementEvents* events) {
    m_CanvasElementEvents = events;
    // Links at once, so that navigation does not have to wait for the first event.
    UpdateNavigationLinks();
    SetupCanvasElementEvents();
}

void NavigationLayout::SetupCanvasElementEvents() {
    if (CanvasElementEvents* events = m_CanvasElementEvents.Get()) {
        events->AddLayoutCompleted({this, &NavigationLayout::UpdateNavigationLinks});
        events->AddRebuilt({this, &NavigationLayout::UpdateNavigationLinks});
    }
}

void NavigationLayout::ClearCanvasElementEvents() {
    if (CanvasElementEvents* events = m_CanvasElementEvents.Get()) {
        events->RemoveLayoutCompleted({this, &NavigationLayout::UpdateNavigationLinks});
        events->RemoveRebuilt({this, &NavigationLayout::UpdateNavigationLinks});
    }
}

void NavigationLayout::OnDestroy() {
    ClearCanvasElementEvents();
}

} // namespace OrvikStudios::OrvikUI
