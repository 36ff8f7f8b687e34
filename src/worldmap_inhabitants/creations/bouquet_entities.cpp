/*
 * Restores balloon and flower bouquets on the map from their saved records and reveals new ones
 * with an effect. Load fetches the stored record and passes it to LoadFromEntityData, which fills
 * the visuals. The record's dirty flag marks a bouquet whose reveal has not yet been played; it is
 * cleared once the effect is started, so later loads show the bouquet plainly.
 */
#include "worldmap_inhabitants/creations/bouquet_entities.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/creations/balloon_bouquet.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"
#include "worldmap_inhabitants/creations/flower_basket_flower_anchor.h"
#include "worldmap_inhabitants/progression/vfx_animator.h"

void BalloonBouquetEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_BalloonBouquet", m_BalloonBouquet, Required);
    fields.Add("m_VFXAnimator", m_VFXAnimator, Required);
    fields.Add("m_StandSprite", m_StandSprite, Required);
}

void BalloonBouquetEntity::Save() {
    DataManager::Instance().SaveEntity<BalloonBouquetEntityData>(EntityID(), *this);
}

void BalloonBouquetEntity::Load() {
    // The fetched record is held only for this statement, so the raw pointer must not be kept
    // beyond the call.
    LoadFromEntityData(DataManager::Instance().GetPersistentData<BalloonBouquetEntityData>(*this).get());
}

void BalloonBouquetEntity::LoadFromEntityData(const EntityData* entityData) {
    // The place stays where the map puts it: the saved position is not applied.
    const auto* record = dynamic_cast<const BalloonBouquetEntityData*>(entityData);
    // A missing record and one of another type both end here, leaving the place as it was.
    if (record == nullptr) {
        return;
    }
    m_BalloonBouquet->Init(record->BalloonDatas());
    Show();
}

void BalloonBouquetEntity::Show() {
    // Reads the stored record afresh rather than the one passed to loading, because the dirty flag
    // has to be cleared on the stored one.
    const auto record = DataManager::Instance().GetPersistentData<BalloonBouquetEntityData>(*this);
    if (!record) {
        return;
    }
    if (record->IsDirty()) {
        HideStand();
        m_VFXAnimator->Show(true, &Owner(), 0.0f);
        record->SetIsDirty(false);
        return;
    }
    // Nothing new to reveal: the stand goes to its minimum alpha at once, without the fade, and a
    // place with no balloons is hidden.
    SetStandAlpha(MIN_ALPHA);
    Owner().SetActive(!record->BalloonDatas().empty());
}

void BalloonBouquetEntity::HideStand() {
    Tween::KillAll(m_StandSprite->Owner());
    // The tween passes its changing value to SetStandAlpha, taking the stand from MAX_ALPHA down
    // to MIN_ALPHA.
    Tween::Value(Owner(), MAX_ALPHA, MIN_ALPHA, STAND_FADE_DURATION, {this, &BalloonBouquetEntity::SetStandAlpha})
        .Eased(eEase::OutSine);
}

void BalloonBouquetEntity::SetStandAlpha(float alpha) {
    m_StandSprite->SetAlpha(alpha);
}

void FlowerBouquetEntityFlower::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FlowerAnchors", m_FlowerAnchors);
}

void FlowerBouquetEntityFlower::OnCreate() {
    Component::OnCreate();
    // Looked up once here; until then, or if the owner has no sprite, SetSprite does nothing.
    m_Sprite = Owner().GetComponent<OrvikSprite>();
}

// The flower id serves both as the key for the anchor and as the sprite name.
void FlowerBouquetEntityFlower::SetFlower(const std::string& flowerId) {
    SetAnchor(flowerId);
    SetSprite(flowerId);
}

void FlowerBouquetEntityFlower::SetAnchor(const std::string& flowerId) {
    // With no anchor for this id the flower stays under its present parent, though SetSprite still
    // changes its picture.
    if (FlowerBasketFlowerAnchor* anchor = GetAnchorById(flowerId)) {
        Owner().SetParent(&anchor->Owner(), false);
    }
}

void FlowerBouquetEntityFlower::SetSprite(const std::string& spriteName) {
    if (m_Sprite) {
        m_Sprite->SetCurrentSprite(spriteName);
    }
}

FlowerBasketFlowerAnchor* FlowerBouquetEntityFlower::GetAnchorById(const std::string& flowerId) const {
    for (const Ref<FlowerBasketFlowerAnchor>& anchor : m_FlowerAnchors) {
        // Empty entries are skipped, and the first anchor with the id wins if several share it.
        if (anchor && anchor->FlowerId() == flowerId) {
            return anchor.Get();
        }
    }
    return nullptr;
}

void FlowerBouquetEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_Flowers", m_Flowers);
    fields.Add("m_VFXAnimator", m_VFXAnimator, Required);
}

void FlowerBouquetEntity::Save() {
    DataManager::Instance().SaveEntity<FlowerBouquetEntityData>(EntityID(), *this);
}

void FlowerBouquetEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<FlowerBouquetEntityData>(*this).get());
}

void FlowerBouquetEntity::LoadFromEntityData(const EntityData* entityData) {
    // Hidden first, so that a missing record or an empty list leaves no bouquet on view.
    Owner().SetActive(false);
    const auto* record = dynamic_cast<const FlowerBouquetEntityData*>(entityData);
    if (record == nullptr || record->FlowersIds().empty()) {
        return;
    }
    m_FlowersIds = record->FlowersIds();
    // This also makes the owner active, which is why a new bouquet has to be hidden again below.
    UpdateFlowersVisual();
    // A bouquet already revealed goes on to the base load and needs no effect.
    if (!record->IsDirty()) {
        Entity::LoadFromEntityData(entityData);
        return;
    }
    // A new bouquet shows itself only when its twirl comes.
    Owner().SetActive(false);
    m_VFXAnimator->Show(true, &Owner(), DELAY_BEFORE_VFXANIMATION);
    // The flag lives on the stored record; this one may be a copy handed in.
    if (const auto stored = DataManager::Instance().GetPersistentData<FlowerBouquetEntityData>(*this)) {
        stored->SetIsDirty(false);
    }
}

void FlowerBouquetEntity::UpdateFlowersVisual() {
    for (size_t index = 0; index < m_FlowersIds.size() && index < m_Flowers.size(); ++index) {
        // An empty id leaves the flower at that place as it is, and places beyond the end of the
        // id list are not visited.
        if (m_Flowers[index] && !m_FlowersIds[index].empty()) {
            m_Flowers[index]->SetFlower(m_FlowersIds[index]);
        }
    }
    Owner().SetActive(!m_FlowersIds.empty());
}
