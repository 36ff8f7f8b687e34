#pragma once

#include "worldmap_inhabitants/rewards/reward_entity.h"

namespace WorldMap::Entities {

class HotAirBalloonEntity;

/// A place where the hot-air balloon lands: while the balloon stands here, its seats are the pad's, and children
/// who stop at the pad board it.
class LaunchPadEntity : public RewardEntity {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* ProgressionMeterEntityAnchor() const { return m_ProgressionMeterEntityAnchor; }
    [[nodiscard]] HotAirBalloonEntity* Balloon() const;

    /// With no balloon the pad's zones are shut.
    void SetActivityEntity(HotAirBalloonEntity* balloonEntity, Transform* progressionMeterEntity);
    void DoStartActivity() override;

    virtual void ActivateEntityStopZone();
    virtual void DesactivateEntityStopZone();

private:
    void SetZonesActive(bool isActive);

    Ref<Transform> m_ProgressionMeterEntityAnchor;
};

} // namespace WorldMap::Entities
