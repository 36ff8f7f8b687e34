#pragma once

#include "core/values/ordered_map.h"

#include <string>
#include <vector>

struct XmlElement;

namespace CharacterCustomization {

/// A wardrobe sheet: its themes, their accessories, and the name fragments that find those in a puppet.
class Data {
public:
    using Keys = std::vector<std::string>;
    using Accessories = OrderedMap<std::string, Keys>;

    /// What this theme lists, every other theme has too.
    static constexpr const char* DEFAULT_THEME_KEY = "default";

    /// Throws when there is no such sheet.
    explicit Data(const std::string& path);

    [[nodiscard]] const OrderedMap<std::string, Accessories>& CategorizedItems() const { return m_CategorizedItems; }
    [[nodiscard]] const OrderedMap<std::string, std::string>& ThemeObjectKeys() const { return m_ThemeObjectKeys; }

    // An unlisted key gives an empty list.
    [[nodiscard]] Keys GetAllThemes() const;
    [[nodiscard]] Keys GetAllAccessoriesForTheme(const std::string& theme) const;
    [[nodiscard]] Keys GetAllObjectKeysForThemeAccessory(const std::string& theme, const std::string& accessory) const;

private:
    bool LoadCharacterData(const std::string& path);
    void LoadThemes(const XmlElement& root);
    void LoadAccessories(const XmlElement& theme, const std::string& themeKey);
    void LoadObjectKeys(const XmlElement& accessory, const std::string& themeKey, const std::string& accessoryKey);

    OrderedMap<std::string, Accessories> m_CategorizedItems;
    OrderedMap<std::string, std::string> m_ThemeObjectKeys;
};

template <class Value>
Data::Keys KeysOf(const OrderedMap<std::string, Value>& table) {
    Data::Keys keys;
    for (const auto& entry : table) {
        keys.push_back(entry.first);
    }
    return keys;
}

} // namespace CharacterCustomization
