#include "trays/recipe_tray/baking_step_scroll_data.h"

#include "core/extensions/xml_element_extensions.h"
#include "recipe_engine/reading/step_xml.h"

BakingStepScrollData::BakingStepScrollData(const XmlElement& element) : TrayListDefinition(element, DEFAULT_SPACING) {
    StepXml::Read(element, "centered", m_CenteredTrayItems);
    StepXml::Read(element, "loadFromItemsAddedInStep", m_LoadScrollDataFromItemsAddedInStep);
    LoadScrollItems(element);
}

void BakingStepScrollData::LoadScrollItems(const XmlElement& element) {
    for (const XmlElement* item : XmlElementExtensions::GetElementsByTagName(element, "ScrollItem")) {
        if (const std::string* id = item->FindAttribute("name")) {
            m_Items.push_back({*id});
        }
    }
}
