/*
 * Saves the bouquet built in the balloon steps into a numbered slot record. Save finds the bouquet
 * component, takes the slot index from the balloon counter, copies the balloons into that record
 * and marks it dirty.
 */
#include "activities_party/balloons/balloon_bouquet_step_item.h"

#include "activities_party/balloons/balloons_bouquet_step_component.h"
#include "engine/base/log.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"

BalloonsBouquetStepComponent* BalloonBouquetStepItem::GetBalloonsBouquetStepComponent() const {
    // Checked first because at() needs the key to exist.
    if (!Components().contains(BOUQUET_COMPONENT_ID)) {
        return nullptr;
    }
    for (const Ref<StepComponent>& component : Components().at(BOUQUET_COMPONENT_ID)) {
        if (component) {
            // The first component that is not null decides: if it is of another type the result is
            // null, and later ones are not tried.
            return dynamic_cast<BalloonsBouquetStepComponent*>(component.Get());
        }
    }
    return nullptr;
}

void BalloonBouquetStepItem::Save() {
    const BalloonsBouquetStepComponent* bouquet = GetBalloonsBouquetStepComponent();
    if (bouquet == nullptr) {
        // The child's bouquet would be lost without a word.
        Log::Error("{}: there is no {} component to save the bouquet from", Owner().Path(), BOUQUET_COMPONENT_ID);
        return;
    }
    // The map's payoff moves the counter on once it has shown this bouquet.
    const auto counter = BouquetSlots::BalloonCounter();
    // Without a counter, the first slot is used.
    const int index = counter ? counter->NextBalloonBouquetIndex() : 0;
    const auto record = BouquetSlots::SlotRecord<BalloonBouquetEntityData>(BouquetSlots::BALLOON_SLOT_PREFIX, index);
    record->Save(bouquet->Balloons());
    record->SetIsDirty(true);
}
