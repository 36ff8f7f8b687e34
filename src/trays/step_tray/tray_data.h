/*
 * Holds a tray's settings and its table of list definitions, filled once by the constructor and
 * read through getters.
 */
#pragma once

#include "trays/step_tray/step_scroll_data.h"
#include "trays/tab_order.h"

#include <map>

/// One tray of an activity's step, as the flow file defines it.
class TrayData {
public:
    using ScrollDataTable = std::map<std::string, StepScrollData, TabOrder>;

    explicit TrayData(const XmlElement& trayElement);

    [[nodiscard]] const std::string& TrayTemplateName() const { return m_TrayTemplatePath; }
    [[nodiscard]] const std::string& TrayTabsTemplateName() const { return m_TrayTabsTemplatePath; }
    // Handed out by mutable reference; TrayDataController copies the table, so selections it
    // records do not reach this one.
    [[nodiscard]] ScrollDataTable& ScrollDatas() { return m_ScrollDatas; }
    [[nodiscard]] const std::string& TrayName() const { return m_TrayName; }
    [[nodiscard]] const std::string& TrayDefaultSelection() const { return m_TrayDefaultSelection; }
    [[nodiscard]] bool TrayDraggable() const { return m_TrayDraggable; }
    [[nodiscard]] bool AutoScrollOnOpened() const { return m_AutoScrollOnOpened; }

private:
    std::string m_TrayTemplatePath = "DefaultTray";
    std::string m_TrayTabsTemplatePath;
    // Keyed by list id and sorted by TabOrder, so a list's position here, not its place in the
    // XML, is its index.
    ScrollDataTable m_ScrollDatas;
    std::string m_TrayName;
    std::string m_TrayDefaultSelection;
    bool m_TrayDraggable = true;
    bool m_AutoScrollOnOpened = false;
};
