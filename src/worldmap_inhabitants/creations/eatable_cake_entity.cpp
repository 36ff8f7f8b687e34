#include "worldmap_inhabitants/creations/eatable_cake_entity.h"

#include "core/display/image_manager.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "native/utilities/utils.h"
#include "persistence/records/data_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap_inhabitants/progression/vfx_animator.h"

void EatableCakeEntity::Save() {
    DataManager::Instance().SaveEntity<CakeEntityData>(EntityID(), *this);
}

void EatableCakeEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<CakeEntityData>(*this).get());
}

bool EatableCakeEntity::LoadCakeTexture() {
    const std::shared_ptr<Texture> picture =
        ImageManager::LoadTextureFromDisk(Utils::PersistentDataPath() + Cake::PICTURE_FOLDER, EntityID() + ".png");
    if (!picture) {
        return false;
    }
    auto* renderer = Owner().GetComponentInChildren<Renderer>(true);
    Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material == nullptr) {
        return false;
    }
    material->SetMainTexture(picture);
    return true;
}

void EatableCakeEntity::HandleTouch(Touchable& sender, const TouchEventArgs& /*args*/) {
    // Only its own touchable counts, and a hidden cake cannot be eaten.
    if (&sender != m_Touchable.Get() || !Owner().IsActiveSelf()) {
        return;
    }
    MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::STEP_EAT, MakeTable({{ENTITY_KEY, EntityID()}}));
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
    if (m_VFXAnimator) {
        m_VFXAnimator->Show(true, &Owner(), 0.0f);
    } else {
        Owner().SetActive(true);
    }
    record->SetIsDirty(false);
}

void EatableCakeEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_VFXAnimator", m_VFXAnimator);
}

void EatableCakeEntity::OnCreate() {
    Entity::OnCreate();
    m_Touchable = GetFirstEntityComponent<Touchable>();
    if (m_Touchable) {
        m_Touchable->OnFired.Add(this, &EatableCakeEntity::HandleTouch);
    }
}

void EatableCakeEntity::OnDestroy() {
    if (m_Touchable) {
        m_Touchable->OnFired.Remove(this, &EatableCakeEntity::HandleTouch);
    }
    m_Touchable = nullptr;
    Entity::OnDestroy();
}

void EatableCakeEntity::LoadFromEntityData(const EntityData* entityData) {
    const auto* record = dynamic_cast<const CakeEntityData*>(entityData);
    if (record == nullptr || record->Eated()) {
        Show(true);
        return;
    }
    Show(LoadCakeTexture());
}
