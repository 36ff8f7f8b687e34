/*
 * Ties the band on the map to taps, to saved data and to the music stage. A tap flips the
 * BandController between playing and stopped and saves the choice; loading hands the recorded
 * tracks to the controller and, if the record is dirty, strikes the band up at once. The static
 * helpers look the entity up by its id on each call, so their callers need not hold on to it.
 */
#include "worldmap_inhabitants/band/music_band_entity.h"

#include "activities_party/music_stage/world_map_band_controller.h"
#include "audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/band/music_band_entity_data.h"

// Gives null without an entity manager, without an entity under the id, and when that entity is of
// another class.
MusicBandEntity* MusicBandEntity::Find() {
    const Ref<EntityManager> entities = EntityManager::Instance();
    return entities ? dynamic_cast<MusicBandEntity*>(entities->GetEntityById(ENTITY_ID)) : nullptr;
}

void MusicBandEntity::PlayBandUnlessActive() {
    const MusicBandEntity* entity = Find();
    BandController* band = entity != nullptr ? entity->Band() : nullptr;
    if (band != nullptr && !band->IsActivate()) {
        band->PlayBand();
    }
}

void MusicBandEntity::PauseBandIfPlaying() {
    const MusicBandEntity* entity = Find();
    BandController* band = entity != nullptr ? entity->Band() : nullptr;
    if (band != nullptr && band->IsPlaying()) {
        band->PauseBand();
    }
}

void MusicBandEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_BandController", m_BandController, Required);
}

void MusicBandEntity::OnCreate() {
    Entity::OnCreate();
    m_Touchable = GetFirstEntityComponent<Touchable>();
    // The touchable is optional: without one the band cannot be tapped, but it still loads and
    // plays.
    if (m_Touchable) {
        m_Touchable->OnFired.Add(this, &MusicBandEntity::HandleTouch);
    }
}

void MusicBandEntity::OnDestroy() {
    if (m_Touchable) {
        m_Touchable->OnFired.Remove(this, &MusicBandEntity::HandleTouch);
    }
    m_Touchable = nullptr;
    Entity::OnDestroy();
}

// Records the wish only; the controller is neither started nor stopped here.
void MusicBandEntity::SetIsEnabledByUser(bool isEnabled) {
    m_IsBandEnabledByUser = isEnabled;
    Save();
}

void MusicBandEntity::HandleTouch(Touchable& sender, const TouchEventArgs& args) {
    if (&sender != m_Touchable.Get()) {
        return;
    }
    if (m_BandController->IsActivate()) {
        m_BandController->StopBand();
        m_IsBandEnabledByUser = false;
    } else {
        m_BandController->PlayBand();
        m_IsBandEnabledByUser = true;
    }
    // Saving comes after the flag has changed, because the record copies it from IsEnabledByUser.
    Save();
}

void MusicBandEntity::Save() {
    DataManager::Instance().SaveEntity<MusicBandEntityData>(EntityID(), *this);
}

void MusicBandEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<MusicBandEntityData>(*this).get());
}

void MusicBandEntity::LoadFromEntityData(const EntityData* entityData) {
    Entity::LoadFromEntityData(entityData);
    const auto* record = dynamic_cast<const MusicBandEntityData*>(entityData);
    if (record == nullptr) {
        return;
    }
    BandController& band = *m_BandController;
    band.Init();
    band.SetBandInstruments(record->GetAllTracks());
    band.SetIgnorePause(true);
    m_IsBandEnabledByUser = record->IsEnabledByUser();
    // With a record that is not dirty the load ends here: tracks and flag are restored, but this
    // method does not call PlayBand, even if the flag is true.
    if (!record->IsDirty()) {
        return;
    }
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopMusic();
    }
    // True only if a minigame manager exists and its current game is the music stage. Only
    // WorldMapBandController has a PlayBand that takes this, hence the cast below.
    const bool fromMusicStage = !MinigameManager::IsInstanceNull() &&
                                MinigameManager::Instance().CurrentMiniGameId() == WorldMap::eMiniGameId::MUSIC_STAGE;
    if (auto* mapBand = dynamic_cast<WorldMapBandController*>(&band)) {
        mapBand->PlayBand(fromMusicStage);
    } else {
        band.PlayBand();
    }
    // The record is the store's own; the flag lives only in memory.
    const_cast<MusicBandEntityData*>(record)->SetIsDirty(false);
    // A new tune overrides a stored false, so a band the child had switched off counts as wanted
    // again. The call also saves, by which time the dirty mark is gone.
    SetIsEnabledByUser(true);
}
