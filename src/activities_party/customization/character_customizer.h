#pragma once

#include "activities_party/customization/customizer.h"
#include "worldmap_inhabitants/characters/i_character_dresser.h"

class PuppetAnimation;
class Shader;
class Texture;

/// Dresses one of the children from its saved outfit. Hair and costumes can have a variant for each child, marked in
/// the object's name with the child's initial: "Hair_Bun_K", or "Hair_Bun_K_child".
class CharacterCustomizer : public CharacterCustomization::Customizer, public ICharacterDresser {
public:
    static constexpr const char* HAIR_COLOR_RAMP_PATH = "Textures/Characters/HairColorRamp/";
    static constexpr const char* SKIN_TONE_PATH = "Textures/Characters/SkinColorRamp/";
    static constexpr const char* DRESS_COLOR_RAMP_PATH = "Textures/Characters/DressColorRamp/";
    static constexpr const char* DEFAULT_COLOR_RAMP_NAME = "Orvik Studios/Color Ramp";
    static constexpr const char* UNLIT_SHADER_KEY = "Orvik Studios/Unlit Transparent";

    /// Always hides the other themes.
    CharacterCustomization::AccessoriesParts SetAccessory(const std::string& theme, const std::string& accessory,
                                                          bool hideOtherThemes) override;

    /// The child's own theme, and its saved outfit over that. Call Initialize first.
    virtual void SetupCharacter(const std::string& entityId);
    void Undress() override { Initialize(); }
    [[nodiscard]] std::vector<std::string> OwnThemeAccessories(const std::string& entityId) override {
        return GetAllAccessoriesForTheme(entityId);
    }
    void DressFromSavedOutfit(const std::string& entityId) override { SetupCharacter(entityId); }
    // Both give null when they switched the object off.
    virtual SceneObject* SetHairSubTheme(SceneObject& object);
    virtual SceneObject* SetDressSubTheme(SceneObject& object);

    virtual void InitColorRamp(const std::string& theme);
    virtual void SetSkinTone(PuppetAnimation* puppet, const std::string& entityId);
    virtual void SetHairColor(PuppetAnimation* puppet, const std::string& entityId);
    /// Shows the saved hairstyle with its streaks, and leaves the other hairstyles as they are.
    void InitHair(const std::string& entityId);

private:
    [[nodiscard]] bool IsCharacterTheme(const std::string& theme) const;

    std::shared_ptr<Shader> m_HairShader;
    std::shared_ptr<Texture> m_HairRampTexture;
    std::string m_CurrentEntityID;
    std::string m_StreakColor;
};

/// For a puppet that is dressed only once.
class MapCharacterCustomizer : public CharacterCustomizer {
public:
    /// Destroys all that is not being worn.
    virtual void DestroyUnusedItemsAndSelf();
};
