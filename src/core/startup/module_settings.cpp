#include "core/startup/module_settings.h"

#include "engine/scene/fields.h"

void ModuleSettings::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_IsEnabled", m_IsEnabled);
}
