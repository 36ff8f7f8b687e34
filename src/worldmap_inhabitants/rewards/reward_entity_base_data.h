#pragma once

#include "worldmap/entities/entity_data.h"

/// The saved record of a reward: whether it is still locked.
class RewardEntityBaseData : public EntityData {
public:
    static constexpr const char* LOCKED_KEY = "Locked";

    [[nodiscard]] bool Locked() const { return m_Locked; }
    void SetLocked(bool isLocked) { m_Locked = isLocked; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    bool m_Locked = true;
};
