/*
 * Holds the settings shared by tray list definitions, read once from an XML element during
 * construction and then offered through read-only accessors.
 */
#pragma once

#include <string>

struct XmlElement;

/// What the definition of every tray list holds, as a recipe or step-flow file gives it on its <ScrollData>.
class TrayListDefinition {
public:
    [[nodiscard]] const std::string& ID() const { return m_ID; }
    [[nodiscard]] bool UseClearItem() const { return m_UseClearItem; }
    [[nodiscard]] const std::string& ClearItemTemplate() const { return m_ClearItemTemplate; }
    [[nodiscard]] const std::string& ScrollItemTemplate() const { return m_ScrollItemTemplate; }
    [[nodiscard]] const std::string& ScrollDataTemplate() const { return m_ScrollDataTemplate; }
    [[nodiscard]] const std::string& IconAtlasPath() const { return m_IconAtlasPath; }
    /// 0 for the tray's own.
    [[nodiscard]] float Spacing() const { return m_Spacing; }
    [[nodiscard]] bool HightlightSelectedItem() const { return m_HighlightSelectedItem; }

protected:
    // Protected, so only a derived definition can be built; `defaultSpacing` is what Spacing()
    // returns when the element gives no usable number.
    TrayListDefinition(const XmlElement& element, float defaultSpacing);

    void LoadScrollAttributes(const XmlElement& element);

    std::string m_ID;
    bool m_UseClearItem = false;
    // This template name and the two below stand until the element gives a non-empty one, so a
    // blank attribute cannot erase them.
    std::string m_ClearItemTemplate = "DefaultClear";
    std::string m_ScrollItemTemplate = "DefaultScrollDataItem";
    std::string m_ScrollDataTemplate = "DefaultScrollData";
    std::string m_IconAtlasPath;
    // Has no initializer of its own, so the constructor must set it.
    float m_Spacing;
    bool m_HighlightSelectedItem = false;
};
