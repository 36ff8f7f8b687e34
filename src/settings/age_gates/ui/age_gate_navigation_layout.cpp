/*
 * Rebuilds the links that a remote follows through the gate's controls. OnStart ties the layout to
 * the events of its own canvas element, and an update relinks the active groups and then joins the
 * close button to them. A group must link itself first, because the close button only fills the
 * upward links that the group left empty.
 */
#include "settings/age_gates/ui/age_gate_navigation_layout.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/navigation/selectable_extensions.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

namespace OrvikStudios::AgeGates {

void AgeGateNavigationLayout::Describe(Fields& fields) {
    NavigationLayout::Describe(fields);
    fields.Add("m_NavigationGroups", m_NavigationGroups);
    fields.Add("m_CloseButton", m_CloseButton, Required);
}

void AgeGateNavigationLayout::OnStart() {
    // The challenges lay the panel out anew for each kind: the links follow each layout pass.
    Initialize(&OrvikUI::UISceneObjectExtensions::GetOrAddComponent<OrvikUI::CanvasElementEvents>(Owner()));
}

void AgeGateNavigationLayout::UpdateNavigationLinks() {
    for (const Ref<OrvikUI::NavigationGroup>& group : m_NavigationGroups) {
        // Hidden groups are passed over, so the close button does not lead into controls that are
        // not on screen.
        if (!group || !group->Owner().IsActiveInHierarchy()) {
            continue;
        }
        group->UpdateNavigationLinks();
        SetCloseButtonNavigation(*group);
    }
}

void AgeGateNavigationLayout::SetCloseButtonNavigation(OrvikUI::NavigationGroup& group) {
    Selectable& close = *m_CloseButton;
    Navigation closeLinks = OrvikUI::NavigationExtensions::Clone(close.GetNavigation());
    closeLinks.mode = Navigation::eMode::Explicit;
    closeLinks.selectOnDown = OrvikUI::SelectableExtensions::FindNearestSelectable(close, group.Selectables());
    close.SetNavigation(closeLinks);
    for (Selectable* selectable : group.Selectables()) {
        // An upward link that is already set is kept, so a control in a lower row still leads to
        // the row above it.
        if (!selectable || selectable->GetNavigation().selectOnUp) {
            continue;
        }
        Navigation links = OrvikUI::NavigationExtensions::Clone(selectable->GetNavigation());
        links.selectOnUp = &close;
        selectable->SetNavigation(links);
    }
}

} // namespace OrvikStudios::AgeGates
