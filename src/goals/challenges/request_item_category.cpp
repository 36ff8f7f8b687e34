/*
 * Loads one category of items from XML and hands its items out at random. The attributes are read
 * first, because they decide whether the names come from an icon atlas or from listed templates;
 * inactive names are dropped in both cases. Draws take from the remaining items, which are empty
 * until InitializeForRequest copies the full list into them.
 */
#include "goals/challenges/request_item_category.h"

#include "core/extensions/path_helper.h"
#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "persistence/configuration/active_item_manager.h"

namespace {

using Names = RequestItemCategory::Names;

constexpr const char* ICON_FOLDER = "SpriteAtlases/Tray/Icons/";
constexpr const char* TEMPLATE_FOLDER = "Prefabs/Requests/Icons/";

Names NamesOfChildren(const XmlElement& parent, std::string_view tag) {
    Names names;
    for (const XmlElement* child : XmlElementExtensions::GetElementsByTagName(parent, tag)) {
        // Children without a name attribute are passed over.
        if (const std::string* name = child->FindAttribute("name")) {
            names.push_back(*name);
        }
    }
    return names;
}

// This filters its own copy, so the list it was given, such as an atlas's sprites, stays whole.
Names OnlyActive(Names names) {
    std::erase_if(names, [](const std::string& name) { return ActiveItemManager::Instance().IsInactive(name); });
    return names;
}

} // namespace

void RequestItemCategory::Load(const XmlElement& categoryElement) {
    if (categoryElement.attributes.empty()) {
        return;
    }
    LoadCategoryAttributes(categoryElement);
    LoadCategoryElements(categoryElement);
}

std::optional<RequestItemData> RequestItemCategory::GetRandomItem() {
    if (m_RemainingItems.empty()) {
        return std::nullopt;
    }
    RequestItemData item{Random::Pick(m_RemainingItems)};
    // The item already holds its own copy of the name. Erasing by value removes every occurrence,
    // so a name listed twice still cannot be drawn twice in one request.
    std::erase(m_RemainingItems, item.Name);
    return item;
}

void RequestItemCategory::LoadCategoryAttributes(const XmlElement& categoryElement) {
    StepXml::Read(categoryElement, "name", m_Name);
    StepXml::Read(categoryElement, "iconPath", m_IconPath);
    StepXml::Read(categoryElement, "prefabPath", m_TemplatePath);
    StepXml::Read(categoryElement, "forced", m_IsForced);
    StepXml::Read(categoryElement, "unique", m_IsUnique);
    StepXml::Read(categoryElement, "type", m_Category);
    StepXml::Read(categoryElement, "useDefaultPathPrefix", m_UseDefaultPath);
}

void RequestItemCategory::LoadCategoryElements(const XmlElement& categoryElement) {
    // The icon path wins when both paths are given, and the template path is then not used.
    if (!m_IconPath.empty()) {
        // The path has to be completed first, since RetrieveItemListFromAtlas loads from
        // m_IconPath.
        m_IconPath = PathHelper::Combine(m_UseDefaultPath ? ICON_FOLDER : "", m_IconPath);
        m_Items = RetrieveItemListFromAtlas(RetrieveIgnoredItemList(categoryElement));
    } else if (!m_TemplatePath.empty()) {
        m_TemplatePath = PathHelper::Combine(m_UseDefaultPath ? TEMPLATE_FOLDER : "", m_TemplatePath);
        m_Items = RetrieveTemplateItemList(categoryElement);
        // From here on ItemPath returns the template path instead of the icon path.
        m_UsesTemplates = true;
    } else {
        Log::Error("You need to provide the icon path of the prefab path for each request item category");
    }
}

Names RequestItemCategory::RetrieveIgnoredItemList(const XmlElement& categoryElement) const {
    return NamesOfChildren(categoryElement, "Ignore");
}

Names RequestItemCategory::RetrieveTemplateItemList(const XmlElement& categoryElement) const {
    return OnlyActive(NamesOfChildren(categoryElement, "Item"));
}

Names RequestItemCategory::RetrieveItemListFromAtlas(const Names& ignoredItems) const {
    const AtlasPtr atlas = Assets::Load<OrvikSpriteAtlasData>(m_IconPath);
    if (!atlas) {
        Log::Error("The request item category {} names the icon atlas {}, which does not exist", m_Name, m_IconPath);
        // The category stays defined but has no items, so an unforced one is passed over when a
        // category is picked.
        return {};
    }
    Names names = OnlyActive(atlas->Sprites());
    for (const std::string& ignored : ignoredItems) {
        // An ignored name has to match a sprite's name in full; one that matches nothing has no
        // effect.
        std::erase(names, ignored);
    }
    return names;
}
