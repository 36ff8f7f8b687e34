/*
 * Reads the debug button switch from the preferences, and describes the layout values as fields
 * after those of the component base.
 */
#include "core/logging/display_debug_buttons.h"

#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"

bool DisplayDebugButtons::DisplayDebugButton() {
    return Preferences::GetInt("ShowDebug", 1) == 1;
}

void DisplayDebugButtons::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ScreenSpacePosition", m_ScreenSpacePosition);
    fields.Add("m_ScreenPercentageSize", m_ScreenPercentageSize);
    fields.Add("m_FontSize", m_FontSize);
}
