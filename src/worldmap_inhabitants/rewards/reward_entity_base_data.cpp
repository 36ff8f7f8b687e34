/*
 * Carries a reward's locked flag between the live entity and its saved attributes; each override
 * runs the base class's step first, then handles its own flag.
 */
#include "worldmap_inhabitants/rewards/reward_entity_base_data.h"

#include "worldmap/entities/entity.h"

void RewardEntityBaseData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(LOCKED_KEY, m_Locked);
}

void RewardEntityBaseData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    // Without the key the reward stays closed.
    if (!attributes.Contains(LOCKED_KEY)) {
        return;
    }
    const Boxed value = attributes.Get(LOCKED_KEY);
    if (const bool* locked = value.TryAs<bool>()) {
        m_Locked = *locked;
    } else {
        // Text other than "False" or "false" counts as locked, so "True", "0" and "FALSE" keep the
        // reward closed.
        const std::string text = value.ToString();
        m_Locked = text != "False" && text != "false";
    }
}

void RewardEntityBaseData::GetAttributesFromEntity(Entity& worldEntity) {
    EntityData::GetAttributesFromEntity(worldEntity);
    m_Locked = worldEntity.IsLocked();
}
