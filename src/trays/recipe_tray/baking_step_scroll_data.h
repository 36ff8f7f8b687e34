#pragma once

#include <string>
#include <vector>

struct XmlElement;

/// One list of a recipe tray, as the recipe file defines it.
class BakingStepScrollData {
public:
    struct sScrollItem {
        bool operator==(const sScrollItem&) const = default;

        std::string m_ItemId;
    };

    explicit BakingStepScrollData(const XmlElement& element);

    [[nodiscard]] const std::string& ID() const { return m_ID; }
    [[nodiscard]] bool UseClearItem() const { return m_UseClearItem; }
    [[nodiscard]] const std::string& ClearItemTemplate() const { return m_ClearItemTemplate; }
    [[nodiscard]] const std::string& ScrollItemTemplate() const { return m_ScrollItemTemplate; }
    [[nodiscard]] const std::string& ScrollDataTemplate() const { return m_ScrollDataTemplate; }
    [[nodiscard]] const std::vector<sScrollItem>& ScrollItems() const { return m_Items; }
    [[nodiscard]] const std::string& IconAtlasPath() const { return m_IconAtlasPath; }
    [[nodiscard]] float Spacing() const { return m_Spacing; }
    [[nodiscard]] bool HightlightSelectedItem() const { return m_HighlightSelectedItem; }
    [[nodiscard]] bool CenteredTrayItems() const { return m_CenteredTrayItems; }
    /// The nickname of an earlier step whose added items fill the list.
    [[nodiscard]] const std::string& LoadScrollDataFromItemsAddedInStep() const {
        return m_LoadScrollDataFromItemsAddedInStep;
    }

private:
    void LoadScrollAttributes(const XmlElement& element);
    void LoadScrollItems(const XmlElement& element);

    std::string m_ID;
    bool m_UseClearItem = false;
    std::string m_ClearItemTemplate = "DefaultClear";
    std::string m_ScrollItemTemplate = "DefaultScrollDataItem";
    std::string m_ScrollDataTemplate = "DefaultScrollData";
    std::string m_IconAtlasPath;
    float m_Spacing = 120.0f;
    bool m_CenteredTrayItems = true;
    bool m_HighlightSelectedItem = false;
    std::vector<sScrollItem> m_Items;
    std::string m_LoadScrollDataFromItemsAddedInStep;
};
