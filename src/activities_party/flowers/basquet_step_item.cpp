/*
 * Writes the ids of the picked flowers into the record of the next bouquet place. Save takes them
 * from the item's flower component, which collects them only when the basket fills, so a save
 * before that writes an empty list.
 */
#include "activities_party/flowers/basquet_step_item.h"

#include "activities_party/flowers/flower_step_component.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/feedback/step_inactivity_object.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"

void BasquetStepItem::Describe(Fields& fields) {
    StepItem::Describe(fields);
    fields.Add("m_InactivityObject", m_InactivityObject);
}

FlowerStepComponent* BasquetStepItem::GetFlowerStepComponent() const {
    // Tested first, so that the lookup below never meets a missing key.
    if (!Components().contains(FLOWERS_COMPONENT_ID)) {
        return nullptr;
    }
    for (const Ref<StepComponent>& component : Components().at(FLOWERS_COMPONENT_ID)) {
        if (component) {
            // The first live entry decides: null ones are passed over, and one of another type
            // gives null without trying the rest.
            return dynamic_cast<FlowerStepComponent*>(component.Get());
        }
    }
    return nullptr;
}

void BasquetStepItem::Save() {
    const FlowerStepComponent* flowers = GetFlowerStepComponent();
    if (flowers == nullptr) {
        // The child's bouquet would be lost without a word.
        Log::Error("{}: there is no {} component to save the bouquet from", Owner().Path(), FLOWERS_COMPONENT_ID);
        return;
    }
    // The map's payoff moves the counter on once it has shown this bouquet.
    const auto counter = BouquetSlots::FlowerCounter();
    // Without a counter the bouquet goes to place 0.
    const int index = counter ? counter->NextFlowerBouquetIndex() : 0;
    const auto record = BouquetSlots::SlotRecord<FlowerBouquetEntityData>(BouquetSlots::FLOWER_SLOT_PREFIX, index);
    record->SetFlowersIds(flowers->FlowerIds());
    record->SetIsDirty(true);
}
