#include "trays/step_tray/step_scroll_data.h"

#include "core/extensions/xml_element_extensions.h"
#include "recipe_engine/reading/step_xml.h"

StepScrollData::StepScrollData(const XmlElement& element) : TrayListDefinition(element, 0.0f) {
    StepXml::Read(element, "selectFirstItem", m_SelectFirstElement);
    LoadScrollItems(element);
}

void StepScrollData::LoadScrollItems(const XmlElement& element) {
    for (const XmlElement* child : XmlElementExtensions::GetElementsByTagName(element, "ScrollItem")) {
        if (const std::string* id = child->FindAttribute("name")) {
            sScrollItem item{*id};
            StepXml::Read(*child, "r", item.m_R);
            StepXml::Read(*child, "g", item.m_G);
            StepXml::Read(*child, "b", item.m_B);
            m_Items.push_back(std::move(item));
        }
    }
}
