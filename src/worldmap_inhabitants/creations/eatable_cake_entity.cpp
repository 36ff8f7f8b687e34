#include "worldmap_inhabitants/creations/eatable_cake_entity.h"

#include "persistence/records/data_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"

void EatableCakeEntity::Save() {
    DataManager::Instance().SaveEntity<CakeEntityData>(EntityID(), *this);
}

void EatableCakeEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<CakeEntityData>(*this).get());
}

bool EatableCakeEntity::LoadCakeTexture() {
    // Only a cake not yet eaten is looked for, and that one was kept with its picture.
    return LoadPictureFrom(Cake::PICTURE_FOLDER, true);
}

void EatableCakeEntity::Show(bool shouldShow) {
    const auto record = DataManager::Instance().GetPersistentData<CakeEntityData>(EntityID());
    if (!record) {
        return;
    }
    if (!record->IsDirty() || record->Eated()) {
        Owner().SetActive(shouldShow && !record->Eated());
        return;
    }
    // A new cake comes into view even without its picture.
    Appear(true);
    record->SetIsDirty(false);
}

void EatableCakeEntity::LoadFromEntityData(const EntityData* entityData) {
    const auto* record = dynamic_cast<const CakeEntityData*>(entityData);
    if (record == nullptr || record->Eated()) {
        Show(true);
        return;
    }
    Show(LoadCakeTexture());
}
