/*
 * Describes one tray list: its items with their colours, and which item is selected. The items are
 * read once, in the constructor, and are then exposed read-only. The selected item and the
 * template name can still be changed afterwards.
 */
#pragma once

#include "trays/tray_list_definition.h"

#include <string>
#include <vector>

/// One list of an activity's tray, as the flow file defines it.
class StepScrollData : public TrayListDefinition {
public:
    struct sScrollItem {
        static constexpr float FULL_CHANNEL = 255.0f;

        std::string m_ItemId;
        // Channels start full, on a scale up to 255 rather than 1.
        float m_R = FULL_CHANNEL;
        float m_G = FULL_CHANNEL;
        float m_B = FULL_CHANNEL;
    };

    explicit StepScrollData(const XmlElement& element);

    void SetScrollDataTemplate(std::string name) { m_ScrollDataTemplate = std::move(name); }
    [[nodiscard]] const std::vector<sScrollItem>& ScrollItems() const { return m_Items; }
    [[nodiscard]] bool SelectFirstElement() const { return m_SelectFirstElement; }
    [[nodiscard]] const std::string& CurrentSelectedItem() const { return m_CurrentSelectedItem; }
    void SetCurrentSelectedItem(std::string id) { m_CurrentSelectedItem = std::move(id); }

private:
    void LoadScrollItems(const XmlElement& element);

    bool m_SelectFirstElement = false;
    // Empty until SetCurrentSelectedItem is called; the constructor does not fill it, even when
    // the first item is to be selected.
    std::string m_CurrentSelectedItem;
    std::vector<sScrollItem> m_Items;
};
