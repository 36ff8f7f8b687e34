/*
 * Fills a tray list from its XML element: the base class reads the common part, then the
 * first-item setting and the scroll items are read here.
 */
#include "trays/step_tray/step_scroll_data.h"

#include "core/extensions/xml_element_extensions.h"
#include "trays/tray_xml.h"

StepScrollData::StepScrollData(const XmlElement& element) : TrayListDefinition(element, 0.0f) {
    TrayXml::Read(element, "selectFirstItem", m_SelectFirstElement);
    LoadScrollItems(element);
}

void StepScrollData::LoadScrollItems(const XmlElement& element) {
    for (const XmlElement* child : XmlElementExtensions::GetElementsByTagName(element, "ScrollItem")) {
        // An entry without a name is skipped, as nothing could identify it; entries that share a
        // name are all kept.
        if (const std::string* id = child->FindAttribute("name")) {
            sScrollItem item{*id};
            TrayXml::Read(*child, "r", item.m_R);
            TrayXml::Read(*child, "g", item.m_G);
            TrayXml::Read(*child, "b", item.m_B);
            m_Items.push_back(std::move(item));
        }
    }
}
