#include "trays/step_tray/tray_data.h"

#include "core/extensions/xml_element_extensions.h"
#include "recipe_engine/reading/step_xml.h"

TrayData::TrayData(const XmlElement& trayElement) {
    StepXml::Read(trayElement, "prefab", m_TrayTemplatePath);
    StepXml::Read(trayElement, "tabsPrefab", m_TrayTabsTemplatePath);
    StepXml::Read(trayElement, "trayName", m_TrayName);
    StepXml::Read(trayElement, "trayDefaultSelectionName", m_TrayDefaultSelection);
    StepXml::Read(trayElement, "trayDraggable", m_TrayDraggable);
    StepXml::Read(trayElement, "AutoScrollOnOpened", m_AutoScrollOnOpened);
    for (const XmlElement* child : XmlElementExtensions::GetElementsByTagName(trayElement, "ScrollData")) {
        const StepScrollData list(*child);
        if (!m_ScrollDatas.emplace(list.ID(), list).second) {
            StepXml::LogBadAttribute(*child, "name");
        }
    }
}
