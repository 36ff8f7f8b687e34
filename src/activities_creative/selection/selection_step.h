#pragma once

#include "recipe_engine/step_flows/step.h"

/// A step in which the child puts tray items onto anchors. What lies on each anchor is kept in the step's parameter
/// table, one list of ids per component type, for the later steps and for the activity to read back.
class SelectionStep : public Step {
public:
    /// The component class taken from each loaded item.
    [[nodiscard]] const std::string& ItemType() const { return m_ItemType; }
    /// Empty for the folder named after the item type.
    [[nodiscard]] const std::string& ItemTemplatePath() const { return m_ItemTemplatePath; }
    [[nodiscard]] const std::string& LastSelectedItem() const { return m_LastSelectedItem; }
    void SetLastSelectedItem(std::string item) { m_LastSelectedItem = std::move(item); }
    [[nodiscard]] bool RemoveItemsOnReset() const { return m_RemoveItemsOnReset; }
    void SetRemoveItemsOnReset(bool remove) { m_RemoveItemsOnReset = remove; }

protected:
    void LoadAttributes(const XmlElement& child) override;

private:
    std::string m_ItemType;
    std::string m_ItemTemplatePath;
    std::string m_LastSelectedItem;
    bool m_RemoveItemsOnReset = false;
};
