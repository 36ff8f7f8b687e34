#include "core/startup/framework_settings.h"

#include "engine/scene/fields.h"

void FrameworkSettings::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_Settings", m_Settings);
}
