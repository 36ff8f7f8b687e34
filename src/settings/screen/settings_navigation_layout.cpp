/*
 * Joins separate navigation groups into one vertical chain for directional input. Initialize
 * subscribes to the expandable elements below the owner, so that opening or closing one runs
 * UpdateNavigationLinks again. That pass collects the active groups, lets them link their own
 * members, and then fills the directions still empty with neighbouring groups or the fixed left
 * and right targets.
 */
#include "settings/screen/settings_navigation_layout.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/layout/oui_expandable_layout_element.h"
#include "input_ui/canvas/navigation/selectable_extensions.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

namespace OrvikStudios::Settings {

using OrvikUI::NavigationGroup;
using OrvikUI::OUIExpandableLayoutElement;
using namespace OrvikUI::SelectableExtensions;

void OrvikSettingsNavigationLayout::Describe(Fields& fields) {
    NavigationLayout::Describe(fields);
    fields.Add("m_NavigationGroups", m_NavigationGroups);
    fields.Add("m_LeftNavigationSelectable", m_LeftNavigationSelectable, Required);
    fields.Add("m_RightNavigationSelectable", m_RightNavigationSelectable, Required);
}

void OrvikSettingsNavigationLayout::OnStart() {
    // The rows are laid out again each time one opens: the links follow each pass.
    Initialize(&OrvikUI::UISceneObjectExtensions::GetOrAddComponent<OrvikUI::CanvasElementEvents>(Owner()));
}

void OrvikSettingsNavigationLayout::Initialize(OrvikUI::CanvasElementEvents* canvasElementEvents) {
    NavigationLayout::Initialize(canvasElementEvents);
    // The list remembers which elements received handlers, so that OnDestroy can detach from
    // exactly those.
    m_ExpandleElements.clear();
    for (OUIExpandableLayoutElement* element : Owner().GetComponentsInChildren<OUIExpandableLayoutElement>(true)) {
        element->AddOpened({this, &OrvikSettingsNavigationLayout::UpdateNavigationLinks});
        element->AddClosed({this, &OrvikSettingsNavigationLayout::UpdateNavigationLinks});
        m_ExpandleElements.emplace_back(element);
    }
}

void OrvikSettingsNavigationLayout::OnDestroy() {
    NavigationLayout::OnDestroy();
    for (const Ref<OUIExpandableLayoutElement>& element : m_ExpandleElements) {
        // An element may be gone before this layout is, so each reference is tested before use.
        if (element) {
            element->RemoveOpened({this, &OrvikSettingsNavigationLayout::UpdateNavigationLinks});
            element->RemoveClosed({this, &OrvikSettingsNavigationLayout::UpdateNavigationLinks});
        }
    }
    m_ExpandleElements.clear();
}

// Inactive groups are left out before neighbours are chosen, so links pass over them: with A, C
// active and B hidden between them, A leads down to C.
void OrvikSettingsNavigationLayout::UpdateNavigationLinks() {
    m_ActiveNavigationGroups.clear();
    for (const Ref<NavigationGroup>& group : m_NavigationGroups) {
        if (group && group->Owner().IsActiveSelf()) {
            m_ActiveNavigationGroups.push_back(group);
        }
    }
    // The groups' own links must be in place before LinkGroup runs, because it treats an empty
    // direction as one that the group leaves open.
    for (const Ref<NavigationGroup>& group : m_ActiveNavigationGroups) {
        group->UpdateNavigationLinks();
    }
    for (size_t place = 0; place < m_ActiveNavigationGroups.size(); ++place) {
        LinkGroup(place);
    }
}

// Expects place to be a valid index into the active groups. The first group has nothing above and
// the last nothing below; with three groups, place 1 connects to 0 and 2. Testing place > 0 first
// keeps the unsigned place - 1 from wrapping around.
void OrvikSettingsNavigationLayout::LinkGroup(size_t place) {
    const NavigationGroup* above = place > 0 ? m_ActiveNavigationGroups[place - 1].Get() : nullptr;
    const NavigationGroup* below =
        place + 1 < m_ActiveNavigationGroups.size() ? m_ActiveNavigationGroups[place + 1].Get() : nullptr;
    for (Selectable* selectable : m_ActiveNavigationGroups[place]->Selectables()) {
        // The changes go into a copy, which takes effect only when SetNavigation hands it back
        // below.
        Navigation links = OrvikUI::NavigationExtensions::Clone(selectable->GetNavigation());
        if (!links.selectOnUp && above) {
            links.selectOnUp = FindNearestSelectable(*selectable, above->Selectables());
        }
        if (!links.selectOnDown && below) {
            links.selectOnDown = FindNearestSelectable(*selectable, below->Selectables());
        }
        if (!links.selectOnLeft) {
            links.selectOnLeft = m_LeftNavigationSelectable;
        }
        if (!links.selectOnRight) {
            links.selectOnRight = m_RightNavigationSelectable;
        }
        selectable->SetNavigation(links);
    }
}

} // namespace OrvikStudios::Settings
