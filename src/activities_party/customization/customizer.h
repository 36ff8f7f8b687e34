#pragma once

#include "activities_party/customization/customizable_character_data.h"

namespace CharacterCustomization {

/// Dresses a puppet, which holds all that it can wear, by switching on one theme of each accessory.
class Customizer : public Component {
public:
    struct sCharacterItems {
        std::string Theme;
        std::string Accessory;
    };

    [[nodiscard]] const std::string& CharacterSheetName() const { return m_CharacterSheetName; }

    /// Reads the sheet and takes everything off. Throws when the sheet is missing.
    virtual void Initialize();

    virtual void SetAccessories(const std::vector<sCharacterItems>& items);
    /// Gives the objects of that theme's accessory.
    virtual AccessoriesParts SetAccessory(const std::string& theme, const std::string& accessory, bool hideOtherThemes);
    virtual void HideAccessory(const std::string& theme, const std::string& accessory);
    virtual void HideAccessory(const std::string& accessory);
    virtual void HideAllAccessories();
    virtual AccessoriesParts EnableItem(const std::string& theme, const std::string& accessory);
    virtual void DisableItem(const std::string& theme, const std::string& accessory);
    void EnableAllAccessoriesForTheme(const std::string& theme, bool hideOtherThemes);
    void EnableAllAccessories();

    [[nodiscard]] virtual Data::Keys GetAllAccessoryThemes(const std::string& accessory);
    [[nodiscard]] Data::Keys GetAllAccessoriesForTheme(const std::string& theme);
    [[nodiscard]] AccessoriesParts GetAllSceneObjectForAccessory(const std::string& accessory);

    void Describe(Fields& fields) override;

protected:
    /// Found or added at the first call, since a neighbour may dress the puppet before this is created.
    CustomizableCharacterData& CharacterData();

private:
    Ref<CustomizableCharacterData> m_CharacterData;
    std::string m_CharacterSheetName;
};

} // namespace CharacterCustomization
