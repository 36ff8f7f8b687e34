#pragma once

#include <string>
#include <vector>

struct XmlElement;

/// One list of an activity's tray, as the flow file defines it.
class StepScrollData {
public:
    struct sScrollItem {
        static constexpr float FULL_CHANNEL = 255.0f;

        std::string m_ItemId;
        float m_R = FULL_CHANNEL;
        float m_G = FULL_CHANNEL;
        float m_B = FULL_CHANNEL;
    };

    explicit StepScrollData(const XmlElement& element);

    [[nodiscard]] const std::string& ID() const { return m_ID; }
    [[nodiscard]] bool UseClearItem() const { return m_UseClearItem; }
    [[nodiscard]] const std::string& ClearItemTemplate() const { return m_ClearItemTemplate; }
    [[nodiscard]] const std::string& ScrollItemTemplate() const { return m_ScrollItemTemplate; }
    [[nodiscard]] const std::string& ScrollDataTemplate() const { return m_ScrollDataTemplate; }
    void SetScrollDataTemplate(std::string name) { m_ScrollDataTemplate = std::move(name); }
    [[nodiscard]] const std::vector<sScrollItem>& ScrollItems() const { return m_Items; }
    [[nodiscard]] const std::string& IconAtlasPath() const { return m_IconAtlasPath; }
    /// 0 for the tray's own.
    [[nodiscard]] float Spacing() const { return m_Spacing; }
    [[nodiscard]] bool HightlightSelectedItem() const { return m_HighlightSelectedItem; }
    [[nodiscard]] bool SelectFirstElement() const { return m_SelectFirstElement; }
    [[nodiscard]] const std::string& CurrentSelectedItem() const { return m_CurrentSelectedItem; }
    void SetCurrentSelectedItem(std::string id) { m_CurrentSelectedItem = std::move(id); }

private:
    void LoadScrollAttributes(const XmlElement& element);
    void LoadScrollItems(const XmlElement& element);

    std::string m_ID;
    bool m_UseClearItem = false;
    std::string m_ClearItemTemplate = "DefaultClear";
    std::string m_ScrollItemTemplate = "DefaultScrollDataItem";
    std::string m_ScrollDataTemplate = "DefaultScrollData";
    std::string m_IconAtlasPath;
    float m_Spacing = 0.0f;
    bool m_HighlightSelectedItem = false;
    bool m_SelectFirstElement = false;
    std::string m_CurrentSelectedItem;
    std::vector<sScrollItem> m_Items;
};
