#pragma once

#include "trays/tray_list_definition.h"

#include <string>
#include <vector>

/// One list of a recipe tray, as the recipe file defines it.
class BakingStepScrollData : public TrayListDefinition {
public:
    static constexpr float DEFAULT_SPACING = 120.0f;

    struct sScrollItem {
        bool operator==(const sScrollItem&) const = default;

        std::string m_ItemId;
    };

    explicit BakingStepScrollData(const XmlElement& element);

    [[nodiscard]] const std::vector<sScrollItem>& ScrollItems() const { return m_Items; }
    [[nodiscard]] bool CenteredTrayItems() const { return m_CenteredTrayItems; }
    /// The nickname of an earlier step whose added items fill the list.
    [[nodiscard]] const std::string& LoadScrollDataFromItemsAddedInStep() const {
        return m_LoadScrollDataFromItemsAddedInStep;
    }

private:
    void LoadScrollItems(const XmlElement& element);

    bool m_CenteredTrayItems = true;
    std::vector<sScrollItem> m_Items;
    std::string m_LoadScrollDataFromItemsAddedInStep;
};
