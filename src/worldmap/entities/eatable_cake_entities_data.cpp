#include "worldmap/entities/eatable_cake_entities_data.h"

#include "core/text/invariant.h"
#include "native/device/hardware_manager.h"

int EatableCakeEntitiesData::NextEatableCakeIndex() const {
    return HardwareManager::Instance().IsWorstOrEqualInMemoryThen(LOW_MEMORY_MEGABYTES) ? 0 : m_NextEatableCakeIndex;
}

void EatableCakeEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(NEXT_CAKE_INDEX_KEY, m_NextEatableCakeIndex);
}

void EatableCakeEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    if (!attributes.Contains(NEXT_CAKE_INDEX_KEY)) {
        m_NextEatableCakeIndex = 0;
        return;
    }
    const Boxed value = attributes.Get(NEXT_CAKE_INDEX_KEY);
    m_NextEatableCakeIndex =
        value.IsNumber() ? static_cast<int>(value.Number()) : Invariant::TryParseInt(value.ToString()).value_or(0);
}
