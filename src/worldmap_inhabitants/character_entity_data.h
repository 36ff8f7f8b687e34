#pragma once

#include "core/values/ordered_map.h"
#include "worldmap/entities/entity_data.h"

#include <optional>

/// A character's saved record: its wish, where it stood and what it wears.
class CharacterEntityData : public EntityData {
public:
    /// The theme worn for each accessory, and the colour of the hair streaks.
    using Outfit = OrderedMap<std::string, std::string>;

    static constexpr const char* CHARACTER_CURRENT_WISH_KEY = "CharacterCurrentWishKey";
    static constexpr const char* ENTITY_HAIR_CATEGORY_KEY = "Hair";
    static constexpr const char* ENTITY_STREAKS_COLOR_CATEGORY_KEY = "StreakColor";
    static constexpr const char* ENTITY_STREAKS_CATEGORY_KEY = "Streak";
    static constexpr const char* ENTITY_DRESS_CATEGORY_KEY = "Dress";
    static constexpr const char* ENTITY_HAT_CATEGORY_KEY = "Hat";
    static constexpr const char* ENTITY_GLASSES_CATEGORY_KEY = "Glasses";
    static constexpr const char* ENTITY_SHOES_CATEGORY_KEY = "Shoes";
    static constexpr const char* ENTITY_STATE_KEY = "Entity_State";
    static constexpr const char* ENTITY_LOCATION_KEY = "Entity_Location";

    [[nodiscard]] const std::optional<std::string>& CurrentWish() const { return m_CurrentWish; }
    void SetCurrentWish(std::optional<std::string> wish) { m_CurrentWish = std::move(wish); }
    [[nodiscard]] const std::string& LastSavedState() const { return m_LastSavedState; }
    [[nodiscard]] const std::string& LastSavedLocation() const { return m_LastSavedLocation; }
    /// Every entry is saved, but only those under the category keys are read back.
    [[nodiscard]] const Outfit& ComponentCategories() const { return m_ComponentCategories; }
    void SetComponentCategories(Outfit outfit) { m_ComponentCategories = std::move(outfit); }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    /// The wish is left alone: the wish operations write it.
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    std::optional<std::string> m_CurrentWish;
    std::string m_LastSavedState;
    std::string m_LastSavedLocation;
    Outfit m_ComponentCategories;
};
