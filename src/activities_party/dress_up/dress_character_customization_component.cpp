/*
 * Rebuilds the ID at each call, so it follows a change of child; without a manager it is the bare
 * prefix.
 */
#include "activities_party/dress_up/dress_character_customization_component.h"

#include "flow/minigames/minigame_manager.h"

const std::string& DressCharacterCustomizationComponent::ID() const {
    m_RunningID =
        DRESS_PREFIX +
        (MinigameManager::IsInstanceNull() ? std::string() : MinigameManager::Instance().CurrentCharacterEntityId());
    return m_RunningID;
}
