#include "core/startup/initialization_initializer.h"

#include "core/startup/app_initializer.h"
#include "core/startup/initialization_screen.h"
#include "engine/scene/fields.h"

void InitializationSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_InitializationScreen", m_InitializationScreen);
}

void InitializationInitializer::InitializeModule() {
    if (m_Settings && m_Settings->InitializationScreen()) {
        AppInitializer::Show(m_Settings->InitializationScreen());
    }
}
