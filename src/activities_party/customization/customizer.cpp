/*
 * Dresses a puppet by turning each request into parts to switch on or off, which it looks up in
 * the table of CustomizableCharacterData. Until that table is loaded, as Initialize does, the
 * other calls find no parts and change nothing. Lists of items and whole themes both go through
 * the virtual SetAccessory, so a derived class that overrides it changes them too.
 */
#include "activities_party/customization/customizer.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace CharacterCustomization {

void Customizer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CharacterSheetName", m_CharacterSheetName);
}

void Customizer::Initialize() {
    // Without a sheet name nothing is loaded or hidden, and the puppet stays as it was.
    if (m_CharacterSheetName.empty()) {
        Log::Warning("CharacterCustomization::Initialize : XML sheet name is not defined");
        return;
    }
    // A sheet named "All" is read from "XML/CharacterCustomization/All".
    CharacterData().LoadCharacterCustomization(SHEET_FOLDER + m_CharacterSheetName, &Owner());
    // At a repeated call the table is kept as it is, and this line is what takes the outfit off.
    HideAllAccessories();
}

void Customizer::SetAccessories(const std::vector<sCharacterItems>& items) {
    for (const sCharacterItems& item : items) {
        // Items apply in order, so of two themes for the same accessory the later one is worn.
        SetAccessory(item.Theme, item.Accessory, true);
    }
}

AccessoriesParts Customizer::SetAccessory(const std::string& theme, const std::string& accessory,
                                          bool hideOtherThemes) {
    // Hiding covers the chosen theme as well, so it has to come before EnableItem or it would
    // switch off what was just put on.
    if (hideOtherThemes) {
        HideAccessory(accessory);
    }
    return EnableItem(theme, accessory);
}

void Customizer::HideAccessory(const std::string& theme, const std::string& accessory) {
    DisableItem(theme, accessory);
}

void Customizer::HideAccessory(const std::string& accessory) {
    for (const std::string& theme : CharacterData().GetAllThemes()) {
        DisableItem(theme, accessory);
    }
}

void Customizer::HideAllAccessories() {
    CharacterData().DeactivateAllAccessories();
}

AccessoriesParts Customizer::EnableItem(const std::string& theme, const std::string& accessory) {
    AccessoriesParts parts = CharacterData().GetAllSceneObjectsForAccessories(theme, accessory);
    SetPartsActive(parts, true);
    // May include handles of destroyed parts, which were passed over but not removed.
    return parts;
}

void Customizer::DisableItem(const std::string& theme, const std::string& accessory) {
    SetPartsActive(CharacterData().GetAllSceneObjectsForAccessories(theme, accessory), false);
}

void Customizer::EnableAllAccessoriesForTheme(const std::string& theme, bool hideOtherThemes) {
    // Touches only the accessories that this theme lists. If it has a hat but no scarf, another
    // theme's scarf stays on even with hideOtherThemes.
    for (const std::string& accessory : GetAllAccessoriesForTheme(theme)) {
        SetAccessory(theme, accessory, hideOtherThemes);
    }
}

void Customizer::EnableAllAccessories() {
    CharacterData().ActivateAllSceneObjects();
}

Data::Keys Customizer::GetAllAccessoryThemes(const std::string& accessory) {
    Data::Keys themes = CharacterData().GetAllThemes();
    std::erase_if(themes, [&](const std::string& theme) {
        // Accessories of the sheet's default theme count too, since the table lists them under the
        // other themes.
        return std::ranges::count(GetAllAccessoriesForTheme(theme), accessory) == 0;
    });
    return themes;
}

Data::Keys Customizer::GetAllAccessoriesForTheme(const std::string& theme) {
    return CharacterData().GetAllAccessoriesForTheme(theme);
}

AccessoriesParts Customizer::GetAllSceneObjectForAccessory(const std::string& accessory) {
    return CharacterData().GetAllAccessorySceneObjects(accessory);
}

CustomizableCharacterData& Customizer::CharacterData() {
    // Tested at each call, so the component is looked up again if it has been destroyed. A newly
    // added one has an empty table until it is loaded.
    if (!m_CharacterData) {
        m_CharacterData = &Owner().GetOrAddComponent<CustomizableCharacterData>();
    }
    return *m_CharacterData;
}

} // namespace CharacterCustomization
