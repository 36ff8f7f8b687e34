#pragma once

#include "activities_party/customization/character_customization_component.h"

/// The dresses of the running child: its ID is always "Dresses" + the child's id.
class DressCharacterCustomizationComponent : public CharacterCustomizationComponent {
public:
    static constexpr const char* DRESS_PREFIX = "Dresses";

    [[nodiscard]] const std::string& ID() const override;

private:
    mutable std::string m_RunningID;
};
