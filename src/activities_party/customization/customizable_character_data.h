#pragma once

#include "activities_party/customization/data.h"
#include "engine/scene/component.h"

#include <optional>

namespace CharacterCustomization {

inline constexpr const char* SHEET_FOLDER = "XML/CharacterCustomization/";

using AccessoriesParts = std::vector<Ref<SceneObject>>;
using AccessoriesObjects = OrderedMap<std::string, AccessoriesParts>;
using AllAccessories = OrderedMap<std::string, AccessoriesObjects>;

/// Passes over the parts that have been destroyed.
void SetPartsActive(const AccessoriesParts& parts, bool isActive);

/// A puppet's objects by theme and accessory, found by matching their names against a sheet.
class CustomizableCharacterData : public Component {
public:
    [[nodiscard]] SceneObject* Character() const { return m_Character; }
    [[nodiscard]] const std::string& XMLPath() const { return m_XMLPath; }

    /// The puppet is this component's object unless another is given. Only the first call builds the table.
    void LoadCharacterCustomization(const std::string& path, SceneObject* character = nullptr);

    // An unlisted key gives an empty list.
    [[nodiscard]] Data::Keys GetAllThemes() const;
    [[nodiscard]] Data::Keys GetAllAccessoriesForTheme(const std::string& theme) const;
    [[nodiscard]] AccessoriesParts GetAllSceneObjectsForAccessories(const std::string& theme,
                                                                    const std::string& accessory) const;
    [[nodiscard]] AccessoriesParts GetAllAccessorySceneObjects(const std::string& accessory) const;
    [[nodiscard]] OrderedMap<std::string, Transform*> GetAllAnchorsForAccessories(const std::string& theme,
                                                                                  const std::string& accessory) const;
    [[nodiscard]] AccessoriesParts GetAllSceneObjects() const;
    [[nodiscard]] std::vector<SceneObject*> GetAllSceneObjectsInHierarchy() const;

    AccessoriesParts ActivateAllSceneObjectsForTheme(const std::string& theme) const;
    void ActivateAllSceneObjects() const;
    void DeactivateAllAccessories() const;

    void Describe(Fields& fields) override;

protected:
    virtual void BuildSceneObjectDictionary();

    bool m_IsInitialized = false;

private:
    void AddTheme(const std::string& theme, const std::vector<SceneObject*>& themeObjects);
    [[nodiscard]] AccessoriesParts PartsOfTheme(const std::string& theme) const;

    AllAccessories m_AllCharacterAccessories;
    std::optional<Data> m_CharacterData;
    Ref<SceneObject> m_Character;
    std::string m_XMLPath;
};

/// The table of a puppet that has the children's common wardrobe.
class CustomCustomizableCharacter : public CustomizableCharacterData {
public:
    static constexpr const char* XMLPathSuffix = "All";

    void RebuildDictionaries();
};

} // namespace CharacterCustomization
