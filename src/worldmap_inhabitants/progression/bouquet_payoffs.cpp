/*
 * Runs the pause that follows a new balloon or flower bouquet. PlayProgressionSequence hands the
 * list of places to the shared base, which calls back AdvanceCounter for the index, stores the
 * place found and starts the timer; when that runs out, the handler set in OnStart completes the
 * progression. The two classes differ only in their list and their counter.
 */
#include "worldmap_inhabitants/progression/bouquet_payoffs.h"

#include "engine/scene/fields.h"
#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/progression/creation_payoffs.h"

void BalloonPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_BalloonBouquetEntities", m_BalloonBouquetEntities);
}

void BalloonPayoff::OnStart() {
    CreationPlacePayoff::OnStart();
    m_MovementTimer.m_OnDone = {this, &BalloonPayoff::OnBalloonBouquetAppeared};
}

void BalloonPayoff::PlayProgressionSequence() {
    PauseOnNewCreation(m_BalloonBouquetEntities, m_CurrentBalloonBouqueEntity);
}

void BalloonPayoff::OnBalloonBouquetAppeared() {
    CompleteProgression();
}

int BalloonPayoff::AdvanceCounter() {
    // The oldest bouquet is replaced next.
    const auto counter = BouquetSlots::BalloonCounter();
    // The index is taken before the counter moves, because it names the place just filled. With
    // three places and a counter at 2, this returns 2 and stores 0, since 3 wraps round.
    const int current = counter ? counter->NextBalloonBouquetIndex() : 0;
    if (counter) {
        counter->SetNextBalloonBouquetIndex(CreationSlots::Wrapped(current + 1, m_BalloonBouquetEntities.size()));
    }
    return current;
}

void FlowerPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_FlowerBouquetEntities", m_FlowerBouquetEntities);
}

void FlowerPayoff::OnStart() {
    CreationPlacePayoff::OnStart();
    m_MovementTimer.m_OnDone = {this, &FlowerPayoff::OnFlowerBouquetAppeared};
}

void FlowerPayoff::PlayProgressionSequence() {
    PauseOnNewCreation(m_FlowerBouquetEntities, m_CurrentFlowerBouquetEntity);
}

void FlowerPayoff::OnFlowerBouquetAppeared() {
    CompleteProgression();
}

int FlowerPayoff::AdvanceCounter() {
    const auto counter = BouquetSlots::FlowerCounter();
    // Without a counter place 0 is assumed and nothing is stored. The index is not checked against
    // the list here; the base completes at once if no place answers to it.
    const int current = counter ? counter->NextFlowerBouquetIndex() : 0;
    if (counter) {
        counter->SetNextFlowerBouquetIndex(CreationSlots::Wrapped(current + 1, m_FlowerBouquetEntities.size()));
    }
    return current;
}
