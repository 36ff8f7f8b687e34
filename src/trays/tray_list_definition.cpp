#include "trays/tray_list_definition.h"

#include "recipe_engine/reading/step_xml.h"

TrayListDefinition::TrayListDefinition(const XmlElement& element, float defaultSpacing) : m_Spacing(defaultSpacing) {
    LoadScrollAttributes(element);
}

void TrayListDefinition::LoadScrollAttributes(const XmlElement& element) {
    StepXml::Read(element, "name", m_ID);
    StepXml::Read(element, "useClearItem", m_UseClearItem);
    StepXml::Read(element, "clearItemPrefab", m_ClearItemTemplate);
    StepXml::Read(element, "itemPrefab", m_ScrollItemTemplate);
    StepXml::Read(element, "scrollDataPrefab", m_ScrollDataTemplate);
    StepXml::Read(element, "spriteAtlas", m_IconAtlasPath);
    StepXml::Read(element, "spacing", m_Spacing);
    StepXml::Read(element, "highlightSelected", m_HighlightSelectedItem);
}
