/*
 * Holds three small components that remove or hide parts of the settings screen. Two act once, at
 * creation; the advertisements one acts on each focus gain, so a row switched on in between is
 * hidden again.
 */
#include "settings/screen/settings_view_components.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/oui_text.h"

namespace OrvikStudios::Settings {

void SettingsNotchDodger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_LayoutGroup", m_LayoutGroup, Required);
}

void SettingsNotchDodger::OnCreate() {
    // Removes the component alone; the object it sits on and the layout group stay.
    Destroy(this);
}

void SwrveSandboxText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Text", m_Text);
}

void SwrveSandboxText::OnCreate() {
    if (OrvikUI::OUIText* text = m_Text.Get()) {
        text->Owner().SetActive(false);
    }
}

void AdvertisementsSectionViewComponent::Describe(Fields& fields) {
    ViewComponent::Describe(fields);
    fields.Add("m_SectionContainer", m_SectionContainer);
}

void AdvertisementsSectionViewComponent::OnFocusGain() {
    if (RectTransform* container = m_SectionContainer.Get()) {
        container->Owner().SetActive(false);
    }
}

} // namespace OrvikStudios::Settings
