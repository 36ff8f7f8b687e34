#include "trays/step_tray/step_scroll_data.h"

#include "core/extensions/xml_element_extensions.h"
#include "recipe_engine/reading/step_xml.h"

StepScrollData::StepScrollData(const XmlElement& element) {
    LoadScrollAttributes(element);
    LoadScrollItems(element);
}

void StepScrollData::LoadScrollAttributes(const XmlElement& element) {
    StepXml::Read(element, "name", m_ID);
    StepXml::Read(element, "useClearItem", m_UseClearItem);
    StepXml::Read(element, "clearItemPrefab", m_ClearItemTemplate);
    StepXml::Read(element, "itemPrefab", m_ScrollItemTemplate);
    StepXml::Read(element, "scrollDataPrefab", m_ScrollDataTemplate);
    StepXml::Read(element, "spriteAtlas", m_IconAtlasPath);
    StepXml::Read(element, "spacing", m_Spacing);
    StepXml::Read(element, "highlightSelected", m_HighlightSelectedItem);
    StepXml::Read(element, "selectFirstItem", m_SelectFirstElement);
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
