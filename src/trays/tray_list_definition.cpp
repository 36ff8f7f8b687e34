/*
 * Fills a tray list's settings from the attributes of one XML element, keeping the built-in
 * defaults wherever TrayXml leaves a member alone.
 */
#include "trays/tray_list_definition.h"

#include "trays/tray_xml.h"

// The spacing must be set before the read, since an absent "spacing" attribute leaves the member
// as it was.
TrayListDefinition::TrayListDefinition(const XmlElement& element, float defaultSpacing) : m_Spacing(defaultSpacing) {
    LoadScrollAttributes(element);
}

void TrayListDefinition::LoadScrollAttributes(const XmlElement& element) {
    TrayXml::Read(element, "name", m_ID);
    TrayXml::Read(element, "useClearItem", m_UseClearItem);
    TrayXml::Read(element, "clearItemPrefab", m_ClearItemTemplate);
    TrayXml::Read(element, "itemPrefab", m_ScrollItemTemplate);
    TrayXml::Read(element, "scrollDataPrefab", m_ScrollDataTemplate);
    TrayXml::Read(element, "spriteAtlas", m_IconAtlasPath);
    TrayXml::Read(element, "spacing", m_Spacing);
    TrayXml::Read(element, "highlightSelected", m_HighlightSelectedItem);
}
