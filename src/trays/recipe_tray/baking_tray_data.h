#pragma once

#include "trays/recipe_tray/baking_step_scroll_data.h"
#include "trays/tab_order.h"

#include <map>

/// A recipe step's tray, as the recipe file defines it.
class BakingTrayData {
public:
    using ScrollDataTable = std::map<std::string, BakingStepScrollData, TabOrder>;

    explicit BakingTrayData(const XmlElement& element);

    [[nodiscard]] const std::string& TrayTemplateName() const { return m_TrayTemplatePath; }
    /// Empty for a tray without tabs.
    [[nodiscard]] const std::string& TrayTabsTemplateName() const { return m_TrayTabsTemplatePath; }
    [[nodiscard]] const ScrollDataTable& ScrollDatas() const { return m_ScrollDatas; }

private:
    std::string m_TrayTemplatePath = "DefaultTray";
    std::string m_TrayTabsTemplatePath;
    ScrollDataTable m_ScrollDatas;
};
