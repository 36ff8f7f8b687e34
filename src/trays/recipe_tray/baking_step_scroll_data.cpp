/*
 * Reads one tray list from its XML element: first the base class with a default spacing of 120,
 * then this list's own two attributes and its item ids.
 */
#include "trays/recipe_tray/baking_step_scroll_data.h"

#include "core/extensions/xml_element_extensions.h"
#include "trays/tray_xml.h"

BakingStepScrollData::BakingStepScrollData(const XmlElement& element) : TrayListDefinition(element, DEFAULT_SPACING) {
    TrayXml::Read(element, "centered", m_CenteredTrayItems);
    TrayXml::Read(element, "loadFromItemsAddedInStep", m_LoadScrollDataFromItemsAddedInStep);
    LoadScrollItems(element);
}

void BakingStepScrollData::LoadScrollItems(const XmlElement& element) {
    for (const XmlElement* item : XmlElementExtensions::GetElementsByTagName(element, "ScrollItem")) {
        // An element without a name is skipped; repeated names are kept, in the order found.
        if (const std::string* id = item->FindAttribute("name")) {
            m_Items.push_back({*id});
        }
    }
}
