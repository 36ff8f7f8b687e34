/*
 * Reads a wardrobe sheet from XML into two tables: the name fragments of each accessory by theme,
 * and the fragment that marks each theme's objects. The constructor does all the loading, going
 * down from themes to accessories to fragments, and the tables do not change after that. An
 * element without a key is skipped with all that lies beneath it, while a repeated key adds to the
 * entry that is already there.
 */
#include "activities_party/customization/data.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/xml_element.h"

#include <algorithm>

namespace CharacterCustomization {
namespace {

constexpr std::string_view THEMES_TAG = "themes";
constexpr std::string_view ACCESSORY_TAG = "accessory";
// Serves both as an attribute of a theme and as a child element of an accessory.
constexpr std::string_view OBJECT_KEY_TAG = "objectKey";
constexpr std::string_view KEY_ATTRIBUTE = "key";

} // namespace

Data::Data(const std::string& path) {
    if (!LoadCharacterData(path)) {
        throw std::runtime_error("Failed to Load Character Customization Data");
    }
}

Data::Keys Data::GetAllThemes() const {
    return KeysOf(m_CategorizedItems);
}

Data::Keys Data::GetAllAccessoriesForTheme(const std::string& theme) const {
    return m_CategorizedItems.contains(theme) ? KeysOf(m_CategorizedItems.at(theme)) : Keys();
}

Data::Keys Data::GetAllObjectKeysForThemeAccessory(const std::string& theme, const std::string& accessory) const {
    if (!m_CategorizedItems.contains(theme)) {
        return {};
    }
    const Accessories& accessories = m_CategorizedItems.at(theme);
    return accessories.contains(accessory) ? accessories.at(accessory) : Keys();
}

bool Data::LoadCharacterData(const std::string& path) {
    const auto sheet = Assets::Load<TextAsset>(path);
    if (!sheet) {
        Log::Error(" The path characther sheet : {}, doesn't exist ", path);
        return false;
    }
    LoadThemes(XmlElement::Parse(sheet->Text(), path));
    return true;
}

void Data::LoadThemes(const XmlElement& root) {
    const XmlElement* themes = root.FindChild(THEMES_TAG);
    // A sheet without this element is no error; it gives empty tables.
    if (themes == nullptr) {
        return;
    }
    for (const XmlElement& theme : themes->children) {
        // The key alone makes a child a theme, as its tag is not looked at.
        const std::string* key = theme.FindAttribute(KEY_ATTRIBUTE);
        if (key == nullptr) {
            continue;
        }
        const std::string fragment = theme.AttributeOr(OBJECT_KEY_TAG);
        m_CategorizedItems.try_emplace(*key);
        // A theme without a fragment is found by its key: "winter" alone looks for "winter", but
        // with the fragment "snow" it looks for "snow". If the theme is repeated, the first
        // fragment stays.
        m_ThemeObjectKeys.try_emplace(*key, fragment.empty() ? *key : fragment);
        LoadAccessories(theme, *key);
    }
}

void Data::LoadAccessories(const XmlElement& theme, const std::string& themeKey) {
    // One child with the accessory tag is enough; after that, each child with a key is taken,
    // whatever its tag.
    if (theme.FindChild(ACCESSORY_TAG) == nullptr) {
        return;
    }
    for (const XmlElement& accessory : theme.children) {
        if (const std::string* key = accessory.FindAttribute(KEY_ATTRIBUTE)) {
            // Entered before its fragments are read, so an accessory that has none is still
            // listed.
            m_CategorizedItems[themeKey].try_emplace(*key);
            LoadObjectKeys(accessory, themeKey, *key);
        }
    }
}

void Data::LoadObjectKeys(const XmlElement& accessory, const std::string& themeKey, const std::string& accessoryKey) {
    if (accessory.FindChild(OBJECT_KEY_TAG) == nullptr) {
        return;
    }
    Keys& fragments = m_CategorizedItems[themeKey][accessoryKey];
    for (const XmlElement& fragment : accessory.children) {
        // Keeps a repeated fragment from entering the same objects twice in a puppet's table. The
        // comparison is exact, so "Bun" and "bun" are both kept.
        if (std::ranges::find(fragments, fragment.text) == fragments.end()) {
            fragments.push_back(fragment.text);
        }
    }
}

} // namespace CharacterCustomization
