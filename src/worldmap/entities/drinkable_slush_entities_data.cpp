/*
 * Keeps the counter for slush places in the saved record and adapts it to the device when it is
 * read.
 */
#include "worldmap/entities/drinkable_slush_entities_data.h"

#include "worldmap/entities/slot_counter.h"

int DrinkableSlushEntitiesData::NextDrinkableSlushIndex() const {
    return SlotCounter::OnThisDevice(m_NextDrinkableSlushIndex);
}

void DrinkableSlushEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    // Saves the raw member, because the getter's 0 on a device with little memory would overwrite
    // the real count.
    attributes.Set(NEXT_SLUSH_INDEX_KEY, m_NextDrinkableSlushIndex);
}

void DrinkableSlushEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_NextDrinkableSlushIndex = SlotCounter::Read(attributes, NEXT_SLUSH_INDEX_KEY);
}
