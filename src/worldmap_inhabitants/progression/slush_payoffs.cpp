/*
 * Decides which place on the map the next slush takes, by way of one stored index that both
 * payoffs share. SlushPayoff moves the index in AdvanceCounter, DrinkPayoff when its sequence
 * starts, and PointCounterAtFreeSlot sets it straight to the lowest hidden place. In both classes
 * OnItemAppeared completes the progression.
 */
#include "worldmap_inhabitants/progression/slush_payoffs.h"

#include "engine/scene/fields.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/drinkable_slush_entities_data.h"
#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/progression/creation_payoffs.h"

namespace {

/// Moves the slush counter on to the first free place; returns the place the last slush went into.
int AdvanceSlushCounter(const std::vector<Ref<Entity>>& slots) {
    const auto counter =
        DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(DrinkableSlushEntitiesData::RECORD_KEY);
    // Without a stored record the search starts from 0, and the move below is not kept.
    const int current = CreationSlots::CurrentIndex(counter ? counter->NextDrinkableSlushIndex() : 0, slots.size());
    const int free = CreationSlots::FirstFreeSlot(slots, current);
    if (counter) {
        counter->SetNextDrinkableSlushIndex(CreationSlots::Wrapped(free, slots.size()));
    }
    // The index from before the move is returned, because the caller wants the slush it is dealing
    // with now while the record already points to the next place.
    return current;
}

} // namespace

void SlushPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_DrinkableSlushEntities", m_DrinkableSlushEntities);
}

void SlushPayoff::OnStart() {
    CreationPlacePayoff::OnStart();
    m_MovementTimer.m_OnDone = {this, &SlushPayoff::OnItemAppeared};
}

void SlushPayoff::PlayProgressionSequence() {
    PauseOnNewCreation(m_DrinkableSlushEntities, m_DrinkableSlushEntity);
}

void SlushPayoff::OnItemAppeared() {
    CompleteProgression();
}

int SlushPayoff::AdvanceCounter() {
    // The next slush goes to the first free place.
    return AdvanceSlushCounter(m_DrinkableSlushEntities);
}

void SlushPayoff::PointCounterAtFreeSlot() {
    const int hidden = CreationSlots::LowestHiddenSlot(m_DrinkableSlushEntities);
    const auto counter =
        DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(DrinkableSlushEntitiesData::RECORD_KEY);
    // A negative result means that no place is hidden, and the counter then stays where it is.
    if (hidden >= 0 && counter) {
        counter->SetNextDrinkableSlushIndex(hidden);
    }
}

void DrinkPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_DrinkableSlushEntities", m_DrinkableSlushEntities);
}

void DrinkPayoff::PlayProgressionSequence() {
    m_DrinkableSlushEntity = CreationSlots::At(m_DrinkableSlushEntities, AdvanceSlushCounter(m_DrinkableSlushEntities));
    MusicBandEntity::PlayBandUnlessActive();
}

void DrinkPayoff::OnItemAppeared() {
    CompleteProgression();
}
