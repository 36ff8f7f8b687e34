/*
 * Turns the contents of a bouquet place into attributes and back. Balloons take one numbered key
 * per id, while flowers are joined into a single string under one key.
 */
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"

#include "flow/minigames/generic_functions.h"
#include "worldmap_inhabitants/creations/balloon_bouquet.h"

void BalloonBouquetEntityData::Save(const std::vector<Ref<MiniMapBalloon>>& miniMapBalloons) {
    m_BalloonDatas.clear();
    for (const Ref<MiniMapBalloon>& balloon : miniMapBalloons) {
        // Spots without a balloon are dropped and the rest move up: balloons A, none, C are saved
        // as A and C under the numbers 0 and 1.
        if (balloon && !balloon->BalloonId().empty()) {
            m_BalloonDatas.emplace_back(balloon->BalloonId());
        }
    }
}

void BalloonBouquetEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    // Loading reads only numbers 0 to 2, so the list must hold no more than MAX_BALLOONS to come
    // back whole.
    for (size_t index = 0; index < m_BalloonDatas.size(); ++index) {
        attributes.Set(BALLOON_ITEM_ID_KEY + std::to_string(index), m_BalloonDatas[index].BalloonId());
    }
}

void BalloonBouquetEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_BalloonDatas.clear();
    // A bouquet ties three balloons at most; a gap in the keys closes up.
    for (int index = 0; index < MAX_BALLOONS; ++index) {
        const std::string key = BALLOON_ITEM_ID_KEY + std::to_string(index);
        const std::string id = attributes.Contains(key) ? attributes.Get(key).ToString() : std::string();
        if (!id.empty()) {
            m_BalloonDatas.emplace_back(id);
        }
    }
}

void FlowerBouquetEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(ENTITY_FLOWERS_IDS_KEY, GenericFunctions::ConvertStringArrayToString(m_FlowersIds));
}

void FlowerBouquetEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    // Without the key the ids already held stay, unlike the balloons, which are cleared before
    // loading.
    if (attributes.Contains(ENTITY_FLOWERS_IDS_KEY)) {
        SetFlowersIds(GenericFunctions::ConvertStringToStringArray(attributes.Get(ENTITY_FLOWERS_IDS_KEY).ToString()));
    }
}
