#include "worldmap_inhabitants/progression/slush_payoffs.h"

#include "audio/audio_manager.h"
#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/creations/drinkable_slush_entities_data.h"
#include "worldmap_inhabitants/progression/creation_payoffs.h"

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";

Entity* SlotAt(const std::vector<Ref<Entity>>& slots, int index) {
    return index >= 0 && size_t(index) < slots.size() ? slots[size_t(index)].Get() : nullptr;
}

/// Moves the slush counter on to the first free place; returns the place the last slush went into.
int AdvanceSlushCounter(const std::vector<Ref<Entity>>& slots) {
    const auto counter =
        DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(DrinkableSlushEntitiesData::RECORD_KEY);
    const int current = CreationSlots::CurrentIndex(counter ? counter->NextDrinkableSlushIndex() : 0, slots.size());
    const int free = CreationSlots::FirstFreeSlot(slots, current);
    if (counter) {
        counter->SetNextDrinkableSlushIndex(CreationSlots::Wrapped(free, slots.size()));
    }
    return current;
}

} // namespace

void SlushPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_DrinkableSlushEntities", m_DrinkableSlushEntities);
}

void SlushPayoff::OnStart() {
    Payoff::OnStart();
    m_MovementTimer.SetIsHandlingPauseManager(true);
    m_MovementTimer.m_OnDone = {this, &SlushPayoff::OnItemAppeared};
}

void SlushPayoff::OnUpdate() {
    m_MovementTimer.Update();
}

void SlushPayoff::PlayProgressionSequence() {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlayUISFX(std::string(SFX_FOLDER) + m_ItemFadeInSFXName, true);
    }
    // The recipe has just filled the place the counter names; the next slush goes to the first free one.
    const int current = AdvanceSlushCounter(m_DrinkableSlushEntities);
    m_DrinkableSlushEntity = SlotAt(m_DrinkableSlushEntities, current);
    if (!m_DrinkableSlushEntity) {
        Deorvik::LogWarning(fmt::format("**SlushPayoff::PlayProgressionSequence: no slush place {}", current));
        CompleteProgression();
        return;
    }
    m_MovementTimer.Start(MOVEMENT_DURATION);
}

void SlushPayoff::OnItemAppeared() {
    CompleteProgression();
}

void SlushPayoff::PointCounterAtFreeSlot() {
    const int hidden = CreationSlots::LowestHiddenSlot(m_DrinkableSlushEntities);
    const auto counter =
        DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(DrinkableSlushEntitiesData::RECORD_KEY);
    if (hidden >= 0 && counter) {
        counter->SetNextDrinkableSlushIndex(hidden);
    }
}

void DrinkPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_DrinkableSlushEntities", m_DrinkableSlushEntities);
}

void DrinkPayoff::PlayProgressionSequence() {
    m_DrinkableSlushEntity = SlotAt(m_DrinkableSlushEntities, AdvanceSlushCounter(m_DrinkableSlushEntities));
    MusicBandEntity::PlayBandUnlessActive();
}

void DrinkPayoff::OnItemAppeared() {
    CompleteProgression();
}
