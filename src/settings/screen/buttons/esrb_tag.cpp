/*
 * Switches a tag's scene object on or off from the settings configuration, once at creation and
 * again at each update the configuration announces.
 */
#include "settings/screen/buttons/esrb_tag.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "settings/preferences/settings_configuration.h"

namespace OrvikStudios::Settings {

using Configurations::SettingsInitializer;

void ESRBTag::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Tag", m_Tag, Required);
}

// Without a configuration at this moment nothing is subscribed, and Refresh hides the tag.
void ESRBTag::OnCreate() {
    if (const auto configuration = SettingsInitializer::Configuration()) {
        configuration->Updated.Add(this, &ESRBTag::OnConfigurationUpdated);
    }
    Refresh();
}

// Removes the same object and method pair that OnCreate added, so later updates do not call a
// destroyed component.
void ESRBTag::OnDestroy() {
    if (const auto configuration = SettingsInitializer::Configuration()) {
        configuration->Updated.Remove(this, &ESRBTag::OnConfigurationUpdated);
    }
}

void ESRBTag::OnConfigurationUpdated(DynamicConfiguration&) {
    Refresh();
}

void ESRBTag::Refresh() {
    const auto configuration = SettingsInitializer::Configuration();
    m_Tag->Owner().SetActive(configuration && configuration->ShowESRB());
}

} // namespace OrvikStudios::Settings
