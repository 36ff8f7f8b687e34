/*
 * Plays the payoffs for new and eaten cakes and for dressing up, and holds the slot arithmetic and
 * the timed pause that the creation payoffs share. A pause advances the subclass's counter, looks
 * up the place it named and runs a timer whose handler completes the progression. Cake counters
 * look for a hidden slot first, so an eaten cake's place is reused before a visible cake is
 * replaced. Where a sequence cannot find its place or character, it completes at once instead of
 * waiting.
 */
#include "worldmap_inhabitants/progression/creation_payoffs.h"

#include "audio/audio_manager.h"
#include "core/logging/deorvik.h"
#include "engine/base/type_name.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/eatable_cake_entities_data.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/characters/character_entity.h"

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";

std::shared_ptr<EatableCakeEntitiesData> CakeCounter() {
    return DataManager::Instance().GetPersistentData<EatableCakeEntitiesData>(EatableCakeEntitiesData::RECORD_KEY);
}

void PlayJingle(const char* name) {
    // Without an audio manager the payoff goes on in silence.
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlayUISFX(std::string(SFX_FOLDER) + name, true);
    }
}

/// Moves the cake counter on to the first free slot; returns the slot the last cake went into.
int AdvanceCakeCounter(const std::vector<Ref<Entity>>& slots) {
    const std::shared_ptr<EatableCakeEntitiesData> counter = CakeCounter();
    // A stored index that no longer fits the list falls back to 0, for example 5 with four slots.
    const int current = CreationSlots::CurrentIndex(counter ? counter->NextEatableCakeIndex() : 0, slots.size());
    // The slot just filled must already be showing, since a hidden one counts as free. With four
    // slots, a cake new in slot 1 and only slot 3 hidden, 3 is stored and 1 returned; with all
    // four showing, 2 is stored.
    const int free = CreationSlots::FirstFreeSlot(slots, current);
    if (counter) {
        counter->SetNextEatableCakeIndex(CreationSlots::Wrapped(free, slots.size()));
    }
    return current;
}

} // namespace

int CreationSlots::CurrentIndex(int storedIndex, size_t slotCount) {
    return storedIndex >= 0 && size_t(storedIndex) < slotCount ? storedIndex : 0;
}

int CreationSlots::FirstFreeSlot(const std::vector<Ref<Entity>>& slots, int current) {
    const int hidden = LowestHiddenSlot(slots);
    return hidden >= 0 ? hidden : current + 1;
}

int CreationSlots::LowestHiddenSlot(const std::vector<Ref<Entity>>& slots) {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // Unset references are passed over, so a slot missing from the map is not taken for a free
        // one.
        if (slots[slot] && !slots[slot]->Owner().IsActiveSelf()) {
            return int(slot);
        }
    }
    return -1;
}

Entity* CreationSlots::At(const std::vector<Ref<Entity>>& slots, int index) {
    return index >= 0 && size_t(index) < slots.size() ? slots[size_t(index)].Get() : nullptr;
}

int CreationSlots::Wrapped(int next, size_t slotCount) {
    // With no slots at all the result is still 0, so it is not proof that a slot exists; At makes
    // that check.
    return next >= 0 && size_t(next) < slotCount ? next : 0;
}

void CreationPlacePayoff::OnStart() {
    Payoff::OnStart();
    m_MovementTimer.SetIsHandlingPauseManager(true);
}

void CreationPlacePayoff::OnUpdate() {
    // The timer is driven from here, so a subclass that overrides OnUpdate must call this one or
    // its pause will not end.
    m_MovementTimer.Update();
}

void CreationPlacePayoff::PauseOnNewCreation(const std::vector<Ref<Entity>>& places, Ref<Entity>& current) {
    PlayJingle(m_ItemFadeInSFXName);
    // The activity has just filled the place the counter names.
    const int index = AdvanceCounter();
    // The reference is the subclass's own member, which lets its CurrentEntity name the place
    // while the pause runs.
    current = CreationSlots::At(places, index);
    if (!current) {
        Deorvik::LogWarning(
            fmt::format("**{}::PlayProgressionSequence: no place {} on the map", ShortTypeName(typeid(*this)), index));
        // No timer has been started on this path, so nothing else would end the sequence.
        CompleteProgression();
        return;
    }
    m_MovementTimer.Start(MOVEMENT_DURATION);
}

void CakePayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_EatableCakeEntities", m_EatableCakeEntities);
}

void CakePayoff::OnStart() {
    CreationPlacePayoff::OnStart();
    m_MovementTimer.m_OnDone = {this, &CakePayoff::OnItemAppeared};
}

void CakePayoff::PlayProgressionSequence() {
    PauseOnNewCreation(m_EatableCakeEntities, m_EatableCakeEntity);
}

void CakePayoff::OnItemAppeared() {
    CompleteProgression();
}

int CakePayoff::AdvanceCounter() {
    return AdvanceCakeCounter(m_EatableCakeEntities);
}

void CakePayoff::PointCounterAtFreeSlot() {
    const int hidden = CreationSlots::LowestHiddenSlot(m_EatableCakeEntities);
    const std::shared_ptr<EatableCakeEntitiesData> counter = CakeCounter();
    // Unlike AdvanceCakeCounter, this leaves the counter alone when every slot is showing, so no
    // visible cake is picked for replacement.
    if (hidden >= 0 && counter) {
        counter->SetNextEatableCakeIndex(hidden);
    }
}

void EatPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_EatableCakeEntities", m_EatableCakeEntities);
}

void EatPayoff::PlayProgressionSequence() {
    // Eating moves the counter as well: an eaten cake's slot that is already hidden can become the
    // next target, the lowest hidden one first. No timer is started here, so the sequence stays
    // open until OnItemAppeared is called.
    m_EatableCakeEntity = CreationSlots::At(m_EatableCakeEntities, AdvanceCakeCounter(m_EatableCakeEntities));
    MusicBandEntity::PlayBandUnlessActive();
}

void EatPayoff::OnItemAppeared() {
    CompleteProgression();
}

void DressUpPayoff::OnCreate() {
    Payoff::OnCreate();
    m_PayoffTimer.m_OnDone = {this, &DressUpPayoff::CompleteProgression};
    m_PayoffTimer.SetIsHandlingPauseManager(true);
}

void DressUpPayoff::OnUpdate() {
    m_PayoffTimer.Update();
}

void DressUpPayoff::PlayProgressionSequence() {
    // A missing manager, an unknown id and an entity that is not a character all end up as null
    // and share the exit below.
    auto* character = EntityManager::IsInstanceNull()
                          ? nullptr
                          : dynamic_cast<CharacterEntity*>(EntityManager::Instance()->GetEntityById(
                                MinigameManager::Instance().CurrentCharacterEntityId()));
    if (character == nullptr) {
        Deorvik::LogWarning("**DressUpPayoff::PlayProgressionSequence: the activity's child is not on the map");
        CompleteProgression();
        return;
    }
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(*character);
    // Only a record marked dirty earns the effect, the jingle and the pause; otherwise the
    // progression completes at once. The flag is read here but not cleared.
    if (!record || !record->IsDirty()) {
        CompleteProgression();
        return;
    }
    character->PlayVFX(false);
    PlayJingle(m_JingleDressUpSFXName);
    m_PayoffTimer.Start(PAYOFF_DURATION);
}
