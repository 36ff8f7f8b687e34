/*
 * Declares the record behind a heart meter, filled from the attribute table, from the entity
 * itself or through the setters.
 */
#pragma once

#include "worldmap/entities/entity_data.h"

namespace WorldMap::Entities {

/// A heart meter's saved hearts, and whether filling it has won its reward.
class ProgressionMeterEntityData : public EntityData {
public:
    // These names are the table entries themselves, so renaming one leaves values stored under the
    // old name unread.
    static constexpr const char* HEART_COUNT_KEY = "HeartCount";
    static constexpr const char* REWARD_ACQUIRED_KEY = "RewardAcquired";

    [[nodiscard]] int HeartCount() const { return m_HeartCount; }
    void SetHeartCount(int count) { m_HeartCount = count; }
    [[nodiscard]] bool RewardAcquired() const { return m_RewardAcquired; }
    void SetRewardAcquired(bool isAcquired) { m_RewardAcquired = isAcquired; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    // No hearts and no reward until something fills the record.
    int m_HeartCount = 0;
    bool m_RewardAcquired = false;
};

} // namespace WorldMap::Entities
