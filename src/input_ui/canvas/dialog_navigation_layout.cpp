/*
 * Links the dialog's buttons with its close button for controller navigation. The group first
 * links its own members, then the close button is joined on: down from it leads to the nearest
 * button, and up from each group member leads back to it.
 */
#include "input_ui/canvas/dialog_navigation_layout.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/navigation/selectable_extensions.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

namespace OrvikStudios::OrvikUI {

void DialogNavigationLayout::Describe(Fields& fields) {
    NavigationLayout::Describe(fields);
    fields.Add("m_ButtonNavigationGroup", m_ButtonNavigationGroup, Required);
    fields.Add("m_CloseButton", m_CloseButton, Required);
}

void DialogNavigationLayout::OnStart() {
    // The buttons are laid out anew whenever the dialog is filled: the links follow each pass.
    Initialize(&UISceneObjectExtensions::GetOrAddComponent<CanvasElementEvents>(m_ButtonNavigationGroup->Owner()));
}

void DialogNavigationLayout::UpdateNavigationLinks() {
    NavigationGroup& group = *m_ButtonNavigationGroup;
    // Has to come first: the loop below copies the links made here and replaces only the upward
    // one, so the sideways and downward links survive.
    group.UpdateNavigationLinks();
    Selectable& close = *m_CloseButton;
    Navigation closeLinks = NavigationExtensions::Clone(close.GetNavigation());
    // Explicit mode goes with the downward link set by hand on the next line.
    closeLinks.mode = Navigation::eMode::Explicit;
    closeLinks.selectOnDown = SelectableExtensions::FindNearestSelectable(close, group.Selectables());
    close.SetNavigation(closeLinks);
    for (Selectable* selectable : group.Selectables()) {
        Navigation links = NavigationExtensions::Clone(selectable->GetNavigation());
        links.selectOnUp = &close;
        selectable->SetNavigation(links);
    }
}

} // namespace OrvikStudios::OrvikUI
