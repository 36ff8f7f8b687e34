/*
 * Keeps a table of a puppet's objects by theme and accessory, and switches them on and off by it.
 * Loading reads the sheet, takes the objects in the puppet's hierarchy and narrows them twice by
 * name: first to those of a theme, then among these to each accessory. Lookups by theme or
 * accessory read only the table, so an object added to the puppet later is not found until the
 * table is rebuilt. The table holds Ref handles, which are tested before use because a part may
 * have been destroyed since.
 */
#include "activities_party/customization/customizable_character_data.h"

#include "engine/base/strings.h"
#include "engine/scene/fields.h"

namespace CharacterCustomization {
namespace {

// The two must be different containers, since a vector may not insert its own range into itself.
// Plain object pointers become Ref handles here when the list holds those.
template <class List, class More>
void Append(List& list, const More& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Works on its own copy of the list, so the caller can filter the same objects again with another
// fragment. Case is ignored and the order is kept: "hair_bun" keeps "Hair_Bun_K" and drops
// "Dress_K".
std::vector<SceneObject*> NamedWith(std::vector<SceneObject*> objects, std::string_view fragment) {
    const std::string lowerFragment = Strings::ToLower(fragment);
    std::erase_if(objects, [&](const SceneObject* object) {
        return !Strings::Contains(Strings::ToLower(object->Name()), lowerFragment);
    });
    return objects;
}

} // namespace

void SetPartsActive(const AccessoriesParts& parts, bool isActive) {
    for (const Ref<SceneObject>& part : parts) {
        if (part) {
            part->SetActive(isActive);
        }
    }
}

void CustomizableCharacterData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Character", m_Character, Required);
    fields.Add("m_XMLPath", m_XMLPath);
}

void CustomizableCharacterData::LoadCharacterCustomization(const std::string& path, SceneObject* character) {
    m_Character = character != nullptr ? character : &Owner();
    m_CharacterData.emplace(path);
    // The sheet is read at every call, but a repeated one, as when a customizer is initialized
    // again, stops here and keeps the table.
    if (m_IsInitialized) {
        return;
    }
    // Matters for a rebuild: AddTheme appends to the rows it finds, so the old objects would
    // otherwise be listed beside the new ones.
    m_AllCharacterAccessories.clear();
    BuildSceneObjectDictionary();
    // Set last, so that a build which throws is started again by the next call.
    m_IsInitialized = true;
}

Data::Keys CustomizableCharacterData::GetAllThemes() const {
    return KeysOf(m_AllCharacterAccessories);
}

Data::Keys CustomizableCharacterData::GetAllAccessoriesForTheme(const std::string& theme) const {
    return m_AllCharacterAccessories.contains(theme) ? KeysOf(m_AllCharacterAccessories.at(theme)) : Data::Keys();
}

AccessoriesParts CustomizableCharacterData::GetAllSceneObjectsForAccessories(const std::string& theme,
                                                                             const std::string& accessory) const {
    if (!m_AllCharacterAccessories.contains(theme)) {
        return {};
    }
    const AccessoriesObjects& accessories = m_AllCharacterAccessories.at(theme);
    return accessories.contains(accessory) ? accessories.at(accessory) : AccessoriesParts();
}

AccessoriesParts CustomizableCharacterData::GetAllAccessorySceneObjects(const std::string& accessory) const {
    AccessoriesParts parts;
    for (const std::string& theme : GetAllThemes()) {
        Append(parts, GetAllSceneObjectsForAccessories(theme, accessory));
    }
    return parts;
}

OrderedMap<std::string, Transform*>
CustomizableCharacterData::GetAllAnchorsForAccessories(const std::string& theme, const std::string& accessory) const {
    OrderedMap<std::string, Transform*> anchors;
    for (const Ref<SceneObject>& part : GetAllSceneObjectsForAccessories(theme, accessory)) {
        if (part) {
            // Parts with the same name share one entry, and the first of them keeps it.
            anchors.try_emplace(part->Name(), &part->GetTransform());
        }
    }
    return anchors;
}

AccessoriesParts CustomizableCharacterData::GetAllSceneObjects() const {
    AccessoriesParts parts;
    for (const std::string& theme : GetAllThemes()) {
        Append(parts, PartsOfTheme(theme));
    }
    return parts;
}

std::vector<SceneObject*> CustomizableCharacterData::GetAllSceneObjectsInHierarchy() const {
    // Reads the puppet as it is now, not the table. Without a puppet the list is empty, and a
    // table built from it has rows without parts.
    return m_Character ? m_Character->Subtree() : std::vector<SceneObject*>();
}

AccessoriesParts CustomizableCharacterData::ActivateAllSceneObjectsForTheme(const std::string& theme) const {
    AccessoriesParts parts = PartsOfTheme(theme);
    SetPartsActive(parts, true);
    return parts;
}

void CustomizableCharacterData::ActivateAllSceneObjects() const {
    SetPartsActive(GetAllSceneObjects(), true);
}

void CustomizableCharacterData::DeactivateAllAccessories() const {
    SetPartsActive(GetAllSceneObjects(), false);
}

void CustomizableCharacterData::BuildSceneObjectDictionary() {
    const std::vector<SceneObject*> objects = GetAllSceneObjectsInHierarchy();
    for (const auto& [theme, fragment] : m_CharacterData->ThemeObjectKeys()) {
        // The default theme gets no row of its own; AddTheme adds its accessories to the other
        // themes.
        if (theme != Data::DEFAULT_THEME_KEY) {
            AddTheme(theme, NamedWith(objects, fragment));
        }
    }
}

// An object must match both the theme's fragment and one of the accessory's. If the theme's
// fragment is "winter" and the default theme lists "shoes" with "boot", "Winter_Boot_L" lands
// under shoes of that theme, while "Summer_Boot_L" was already left out of themeObjects.
void CustomizableCharacterData::AddTheme(const std::string& theme, const std::vector<SceneObject*>& themeObjects) {
    const Data& sheet = *m_CharacterData;
    Data::Keys accessories = sheet.GetAllAccessoriesForTheme(theme);
    Append(accessories, sheet.GetAllAccessoriesForTheme(Data::DEFAULT_THEME_KEY));

    AccessoriesObjects& table = m_AllCharacterAccessories[theme];
    for (const std::string& accessory : accessories) {
        Data::Keys fragments = sheet.GetAllObjectKeysForThemeAccessory(theme, accessory);
        Append(fragments, sheet.GetAllObjectKeysForThemeAccessory(Data::DEFAULT_THEME_KEY, accessory));
        // Creates the row even if nothing matches, so the accessory is still listed for the theme,
        // with no parts.
        AccessoriesParts& parts = table[accessory];
        for (const std::string& fragment : fragments) {
            Append(parts, NamedWith(themeObjects, fragment));
        }
    }
}

AccessoriesParts CustomizableCharacterData::PartsOfTheme(const std::string& theme) const {
    AccessoriesParts parts;
    for (const std::string& accessory : GetAllAccessoriesForTheme(theme)) {
        Append(parts, GetAllSceneObjectsForAccessories(theme, accessory));
    }
    return parts;
}

void CustomCustomizableCharacter::RebuildDictionaries() {
    // Without this the load would return early and keep the old table. No puppet is passed below,
    // so the search starts from this component's own object, even if another was set before.
    m_IsInitialized = false;
    LoadCharacterCustomization(std::string(SHEET_FOLDER) + XMLPathSuffix);
}

} // namespace CharacterCustomization
