#include "worldmap/entities/drinkable_slush_entities_data.h"

#include "core/text/invariant.h"
#include "native/device/hardware_manager.h"

int DrinkableSlushEntitiesData::NextDrinkableSlushIndex() const {
    return HardwareManager::Instance().IsWorstOrEqualInMemoryThen(LOW_MEMORY_MEGABYTES) ? 0 : m_NextDrinkableSlushIndex;
}

void DrinkableSlushEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(NEXT_SLUSH_INDEX_KEY, m_NextDrinkableSlushIndex);
}

void DrinkableSlushEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    if (!attributes.Contains(NEXT_SLUSH_INDEX_KEY)) {
        m_NextDrinkableSlushIndex = 0;
        return;
    }
    const Boxed value = attributes.Get(NEXT_SLUSH_INDEX_KEY);
    m_NextDrinkableSlushIndex =
        value.IsNumber() ? static_cast<int>(value.Number()) : Invariant::TryParseInt(value.ToString()).value_or(0);
}
