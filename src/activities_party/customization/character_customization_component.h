#pragma once

#include "activities_creative/coloring/coloring_step_component.h"
#include "activities_party/customization/customizer.h"

/// The part of an activity's puppet that switches one accessory, named by its ID. It lies beside the customizer.
class CharacterCustomizationComponent : public ColoringStepComponent {
public:
    [[nodiscard]] const std::string& CurrentTheme() const { return m_CurrentTheme; }
    void SetCurrentTheme(std::string theme) { m_CurrentTheme = std::move(theme); }

    // An empty accessory means this component's own.
    virtual void SwapCharacterTheme(const std::string& theme, const std::string& differentID);
    virtual void SwapCharacterTheme(const std::string& theme);
    virtual void SetAllBaseCharacterAccessories(const std::string& characterTheme);
    virtual CharacterCustomization::AccessoriesParts GetAllSceneObjectForAccessory(const std::string& differentId);
    virtual void HideAccessory(const std::string& theme, const std::string& accessory);
    virtual void HideAccessory(const std::string& accessory);

protected:
    void OnCreate() override;

    CharacterCustomization::AccessoriesParts m_LastActivatedSceneObjects;
    Ref<CharacterCustomization::Customizer> m_CharacterCustomizer;

private:
    std::string m_CurrentTheme;
};
