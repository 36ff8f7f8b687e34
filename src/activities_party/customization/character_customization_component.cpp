/*
 * Forwards theme and accessory changes to the customizer on the same object, filling in this
 * component's own ID where no accessory is given. It remembers the current theme and the parts
 * last switched on.
 */
#include "activities_party/customization/character_customization_component.h"

void CharacterCustomizationComponent::SwapCharacterTheme(const std::string& theme, const std::string& differentID) {
    m_CurrentTheme = theme;
    // The list is replaced on each swap, so it holds the latest swap's parts and not a running
    // total.
    m_LastActivatedSceneObjects =
        m_CharacterCustomizer->SetAccessory(theme, differentID.empty() ? ID() : differentID, true);
}

void CharacterCustomizationComponent::SwapCharacterTheme(const std::string& theme) {
    SwapCharacterTheme(theme, ID());
}

void CharacterCustomizationComponent::SetAllBaseCharacterAccessories(const std::string& characterTheme) {
    m_CurrentTheme = characterTheme;
    m_CharacterCustomizer->EnableAllAccessoriesForTheme(characterTheme, true);
}

CharacterCustomization::AccessoriesParts
CharacterCustomizationComponent::GetAllSceneObjectForAccessory(const std::string& differentId) {
    return m_CharacterCustomizer->GetAllSceneObjectForAccessory(differentId.empty() ? ID() : differentId);
}

void CharacterCustomizationComponent::HideAccessory(const std::string& theme, const std::string& accessory) {
    m_CharacterCustomizer->HideAccessory(theme, accessory);
}

void CharacterCustomizationComponent::HideAccessory(const std::string& accessory) {
    // Hiding leaves the remembered theme and parts as they were.
    m_CharacterCustomizer->HideAccessory(accessory);
}

void CharacterCustomizationComponent::OnCreate() {
    ColoringStepComponent::OnCreate();
    // The methods above use this reference unchecked, so they may be called only after creation
    // and with a customizer present.
    m_CharacterCustomizer = GetComponent<CharacterCustomization::Customizer>();
}
