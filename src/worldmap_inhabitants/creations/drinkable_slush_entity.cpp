#include "worldmap_inhabitants/creations/drinkable_slush_entity.h"

#include "core/display/image_manager.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "native/utilities/utils.h"
#include "persistence/records/data_manager.h"
#include "steps_finishing/slush/custom_slush_bowl.h"
#include "steps_finishing/slush/slush_entity_data.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap_inhabitants/progression/vfx_animator.h"

void DrinkableSlushEntity::Save() {
    DataManager::Instance().SaveEntity<SlushEntityData>(EntityID(), *this);
}

void DrinkableSlushEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<SlushEntityData>(*this).get());
}

bool DrinkableSlushEntity::LoadSlushTexture() {
    const std::shared_ptr<Texture> picture = ImageManager::LoadTextureFromDisk(
        Utils::PersistentDataPath() + CustomSlushBowl::PICTURE_FOLDER, EntityID() + ".png");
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

void DrinkableSlushEntity::HandleTouch(Touchable& sender, const TouchEventArgs& /*args*/) {
    // Only its own touchable counts, and a hidden slush cannot be drunk.
    if (&sender != m_Touchable.Get() || !Owner().IsActiveSelf()) {
        return;
    }
    MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::STEP_DRINK, MakeTable({{ENTITY_KEY, EntityID()}}));
}

void DrinkableSlushEntity::Show(bool shouldShow) {
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>(EntityID());
    if (!record || record->IsEmpty() || !shouldShow) {
        Owner().SetActive(false);
        return;
    }
    if (m_VFXAnimator) {
        m_VFXAnimator->Show(record->IsDirty(), &Owner(), 0.0f);
    } else {
        Owner().SetActive(true);
    }
    record->SetIsDirty(false);
}

void DrinkableSlushEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_VFXAnimator", m_VFXAnimator);
}

void DrinkableSlushEntity::OnCreate() {
    Entity::OnCreate();
    m_Touchable = GetFirstEntityComponent<Touchable>();
    if (m_Touchable) {
        m_Touchable->OnFired.Add(this, &DrinkableSlushEntity::HandleTouch);
    }
}

void DrinkableSlushEntity::OnDestroy() {
    if (m_Touchable) {
        m_Touchable->OnFired.Remove(this, &DrinkableSlushEntity::HandleTouch);
    }
    m_Touchable = nullptr;
    Entity::OnDestroy();
}

void DrinkableSlushEntity::LoadFromEntityData(const EntityData* entityData) {
    if (dynamic_cast<const SlushEntityData*>(entityData) == nullptr) {
        return;
    }
    Show(LoadSlushTexture());
}
