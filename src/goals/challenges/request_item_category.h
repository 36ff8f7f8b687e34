#pragma once

#include <optional>
#include <string>
#include <vector>

struct XmlElement;

struct RequestItemData {
    std::string Name;
};

/// Things of one kind that can be wished for: the sprites of an atlas, or the listed templates of a folder.
class RequestItemCategory {
public:
    using Names = std::vector<std::string>;

    virtual ~RequestItemCategory() = default;
    void Load(const XmlElement& categoryElement);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const std::string& Category() const { return m_Category; }
    [[nodiscard]] const std::string& IconPath() const { return m_IconPath; }
    [[nodiscard]] const std::string& ItemPath() const { return m_UsesTemplates ? m_TemplatePath : m_IconPath; }
    [[nodiscard]] bool UsesTemplates() const { return m_UsesTemplates; }
    /// It gives one item to every request, before any other category.
    [[nodiscard]] bool IsForced() const { return m_IsForced; }
    /// It gives at most one item to a request.
    [[nodiscard]] bool IsUnique() const { return m_IsUnique; }
    [[nodiscard]] bool UseDefaultPath() const { return m_UseDefaultPath; }
    void SetUseDefaultPath(bool isUsed) { m_UseDefaultPath = isUsed; }
    [[nodiscard]] const Names& Items() const { return m_Items; }

    /// What the request that is being drawn may still take.
    [[nodiscard]] Names& RemainingItems() { return m_RemainingItems; }
    void InitializeForRequest() { m_RemainingItems = m_Items; }
    /// Takes it out of the remaining items; none when they are used up.
    std::optional<RequestItemData> GetRandomItem();
    /// A category keeps no progress.
    void Reset() {}

protected:
    virtual void LoadCategoryAttributes(const XmlElement& categoryElement);
    virtual void LoadCategoryElements(const XmlElement& categoryElement);
    [[nodiscard]] virtual Names RetrieveIgnoredItemList(const XmlElement& categoryElement) const;
    [[nodiscard]] virtual Names RetrieveTemplateItemList(const XmlElement& categoryElement) const;
    [[nodiscard]] virtual Names RetrieveItemListFromAtlas(const Names& ignoredItems) const;

private:
    std::string m_Name;
    std::string m_Category;
    std::string m_IconPath;
    std::string m_TemplatePath;
    bool m_UsesTemplates = false;
    bool m_IsForced = false;
    bool m_IsUnique = false;
    bool m_UseDefaultPath = true;
    Names m_Items;
    Names m_RemainingItems;
};
