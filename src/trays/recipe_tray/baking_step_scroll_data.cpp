#include "trays/recipe_tray/baking_step_scroll_data.h"

#include "core/extensions/xml_element_extensions.h"
#include "recipe_engine/reading/step_xml.h"

BakingStepScrollData::BakingStepScrollData(const XmlElement& element) {
    LoadScrollAttributes(element);
    LoadScrollItems(element);
}

void BakingStepScrollData::LoadScrollAttributes(const XmlElement& element) {
    StepXml::Read(element, "name", m_ID);
    StepXml::Read(element, "useClearItem", m_UseClearItem);
    StepXml::Read(element, "clearItemPrefab", m_ClearItemTemplate);
    StepXml::Read(element, "itemPrefab", m_ScrollItemTemplate);
    StepXml::Read(element, "scrollDataPrefab", m_ScrollDataTemplate);
    StepXml::Read(element, "spriteAtlas", m_IconAtlasPath);
    StepXml::Read(element, "spacing", m_Spacing);
    StepXml::Read(element, "centered", m_CenteredTrayItems);
    StepXml::Read(element, "highlightSelected", m_HighlightSelectedItem);
    StepXml::Read(element, "loadFromItemsAddedInStep", m_LoadScrollDataFromItemsAddedInStep);
}

void BakingStepScrollData::LoadScrollItems(const XmlElement& element) {
    for (const XmlElement* item : XmlElementExtensions::GetElementsByTagName(element, "ScrollItem")) {
        if (const std::string* id = item->FindAttribute("name")) {
            m_Items.push_back({*id});
        }
    }
}
