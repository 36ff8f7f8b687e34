/*
 * Fills a recipe step's tray from its XML element: template names first, then its lists keyed by
 * ID.
 */
#include "trays/recipe_tray/baking_tray_data.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "trays/tray_xml.h"

BakingTrayData::BakingTrayData(const XmlElement& element) {
    TrayXml::Read(element, "prefab", m_TrayTemplatePath);
    TrayXml::Read(element, "tabsPrefab", m_TrayTabsTemplatePath);
    for (const XmlElement* child : XmlElementExtensions::GetElementsByTagName(element, "ScrollData")) {
        const BakingStepScrollData list(*child);
        // emplace keeps the first list under an ID, so a repeated one is logged and dropped.
        if (!m_ScrollDatas.emplace(list.ID(), list).second) {
            StepXml::LogBadAttribute(*child, "name");
        }
    }
}
