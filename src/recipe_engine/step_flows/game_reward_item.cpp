/*
 * Stores a reward item's id and calls the OnItemIDChanged hook only when the id really differs.
 */
#include "recipe_engine/step_flows/game_reward_item.h"

#include "engine/scene/fields.h"

void GameRewardItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ItemID", m_ItemID);
}

void GameRewardItem::SetItemID(const std::string& id) {
    if (id != m_ItemID) {
        m_ItemID = id;
        OnItemIDChanged();
    }
}
