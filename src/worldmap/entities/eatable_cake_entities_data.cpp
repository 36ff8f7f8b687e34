/*
 * Keeps the counter for cake places in the saved record, with SlotCounter deciding what this
 * device gets to see.
 */
#include "worldmap/entities/eatable_cake_entities_data.h"

#include "worldmap/entities/slot_counter.h"

int EatableCakeEntitiesData::NextEatableCakeIndex() const {
    return SlotCounter::OnThisDevice(m_NextEatableCakeIndex);
}

void EatableCakeEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    // Calling NextEatableCakeIndex() here would lose the stored count on a device with little
    // memory.
    attributes.Set(NEXT_CAKE_INDEX_KEY, m_NextEatableCakeIndex);
}

void EatableCakeEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_NextEatableCakeIndex = SlotCounter::Read(attributes, NEXT_CAKE_INDEX_KEY);
}
