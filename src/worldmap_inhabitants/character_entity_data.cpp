/*
 * Moves a character's record between the live entity, the members of this class and a loose table
 * of attributes. GetAttributesFromEntity copies from the entity, SaveAttributes writes the table
 * and LoadAttributes reads it back, each letting the base class do its part first. Values that are
 * missing on loading leave the members as they were.
 */
#include "worldmap_inhabitants/character_entity_data.h"

#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"
#include "worldmap_inhabitants/characters/character_entity.h"

namespace {

std::optional<std::string> FindText(const LooseTable& attributes, std::string_view key) {
    const Boxed value = attributes.Get(key);
    // An entry that holds something other than a string counts as having no text.
    const auto* text = value.TryAs<std::string>();
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

} // namespace

void CharacterEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    // The key is written even without a wish, so loading can tell a saved "no wish" from a table
    // that lacks the key.
    attributes.Set(CHARACTER_CURRENT_WISH_KEY, m_CurrentWish ? Boxed(*m_CurrentWish) : Boxed());
    for (const auto& [category, theme] : m_ComponentCategories) {
        attributes.Set(category, theme);
    }
    attributes.Set(ENTITY_STATE_KEY, m_LastSavedState);
    attributes.Set(ENTITY_LOCATION_KEY, m_LastSavedLocation);
}

void CharacterEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    // A key with an empty value clears the wish; a missing key leaves the present one alone.
    if (attributes.Contains(CHARACTER_CURRENT_WISH_KEY)) {
        m_CurrentWish = FindText(attributes, CHARACTER_CURRENT_WISH_KEY);
    }
    for (const char* category :
         {ENTITY_HAIR_CATEGORY_KEY, ENTITY_STREAKS_COLOR_CATEGORY_KEY, ENTITY_STREAKS_CATEGORY_KEY,
          ENTITY_DRESS_CATEGORY_KEY, ENTITY_HAT_CATEGORY_KEY, ENTITY_GLASSES_CATEGORY_KEY, ENTITY_SHOES_CATEGORY_KEY}) {
        if (const auto theme = FindText(attributes, category)) {
            m_ComponentCategories[category] = *theme;
        }
    }
    m_LastSavedState = FindText(attributes, ENTITY_STATE_KEY).value_or(m_LastSavedState);
    m_LastSavedLocation = FindText(attributes, ENTITY_LOCATION_KEY).value_or(m_LastSavedLocation);
}

void CharacterEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    EntityData::GetAttributesFromEntity(worldEntity);
    const auto* character = dynamic_cast<CharacterEntity*>(&worldEntity);
    if (character == nullptr) {
        return;
    }
    for (const auto& [category, theme] : character->ComponentCategories()) {
        // An empty theme is skipped, so the record keeps the last theme it had for that category.
        if (!theme.empty()) {
            m_ComponentCategories[category] = theme;
        }
    }
    const DynamicEntityContext& context = character->GetDynamicEntityContext();
    if (const State* state = context.CurrentState()) {
        // A dancer held still by a booth still dances when it comes back.
        const bool wasDancing = state->StateId() == eDynamicEntityStateId::IDLE_DISABLED_STATE &&
                                context.PreviousStateId() == eDynamicEntityStateId::DANCING_STATE;
        m_LastSavedState = wasDancing ? EnumName(eDynamicEntityStateId::DANCING_STATE) : state->StateId().Text();
    }
    m_LastSavedLocation = context.CurrentLocation();
}
