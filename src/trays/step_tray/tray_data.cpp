/*
 * Reads a tray's attributes and its ScrollData children from XML into members that already hold
 * their defaults.
 */
#include "trays/step_tray/tray_data.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "trays/tray_xml.h"

TrayData::TrayData(const XmlElement& trayElement) {
    TrayXml::Read(trayElement, "prefab", m_TrayTemplatePath);
    TrayXml::Read(trayElement, "tabsPrefab", m_TrayTabsTemplatePath);
    TrayXml::Read(trayElement, "trayName", m_TrayName);
    TrayXml::Read(trayElement, "trayDefaultSelectionName", m_TrayDefaultSelection);
    TrayXml::Read(trayElement, "trayDraggable", m_TrayDraggable);
    TrayXml::Read(trayElement, "AutoScrollOnOpened", m_AutoScrollOnOpened);
    for (const XmlElement* child : XmlElementExtensions::GetElementsByTagName(trayElement, "ScrollData")) {
        const StepScrollData list(*child);
        // emplace keeps the first list of a given name and refuses a later one, which is logged.
        // Two lists named "Cups" therefore leave one entry, the earlier.
        if (!m_ScrollDatas.emplace(list.ID(), list).second) {
            StepXml::LogBadAttribute(*child, "name");
        }
    }
}
