/*
 * Shows a slush place only while its record holds a slush and the picture could be loaded. Loading
 * fetches the record, tries the picture and passes the result to Show, which hides the place or
 * brings it in.
 */
#include "worldmap_inhabitants/creations/drinkable_slush_entity.h"

#include "persistence/records/data_manager.h"
#include "steps_finishing/slush/custom_slush_bowl.h"
#include "steps_finishing/slush/slush_entity_data.h"

void DrinkableSlushEntity::Save() {
    DataManager::Instance().SaveEntity<SlushEntityData>(EntityID(), *this);
}

void DrinkableSlushEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<SlushEntityData>(*this).get());
}

bool DrinkableSlushEntity::LoadSlushTexture() {
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>(EntityID());
    // With no record or an empty one, a missing picture is expected and so is not treated as a
    // loss.
    return LoadPictureFrom(CustomSlushBowl::PICTURE_FOLDER, record && !record->IsEmpty());
}

void DrinkableSlushEntity::Show(bool shouldShow) {
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>(EntityID());
    if (!record || record->IsEmpty() || !shouldShow) {
        Owner().SetActive(false);
        return;
    }
    // The dirty flag is read before it is cleared, so the twirl plays once; a slush that stays
    // hidden keeps its flag.
    Appear(record->IsDirty());
    record->SetIsDirty(false);
}

void DrinkableSlushEntity::LoadFromEntityData(const EntityData* entityData) {
    if (dynamic_cast<const SlushEntityData*>(entityData) == nullptr) {
        return;
    }
    Show(LoadSlushTexture());
}
