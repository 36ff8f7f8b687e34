#include "worldmap_inhabitants/progression/bouquet_payoffs.h"

#include "audio/audio_manager.h"
#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"
#include "worldmap_inhabitants/progression/creation_payoffs.h"

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";

void PlayJingle(const char* name) {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlayUISFX(std::string(SFX_FOLDER) + name, true);
    }
}

Entity* SlotAt(const std::vector<Ref<Entity>>& slots, int index) {
    return index >= 0 && size_t(index) < slots.size() ? slots[size_t(index)].Get() : nullptr;
}

} // namespace

void BalloonPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_BalloonBouquetEntities", m_BalloonBouquetEntities);
}

void BalloonPayoff::OnStart() {
    Payoff::OnStart();
    m_MovementTimer.SetIsHandlingPauseManager(true);
    m_MovementTimer.m_OnDone = {this, &BalloonPayoff::OnBalloonBouquetAppeared};
}

void BalloonPayoff::OnUpdate() {
    m_MovementTimer.Update();
}

void BalloonPayoff::PlayProgressionSequence() {
    PlayJingle(m_ItemFadeInSFXName);
    // The activity has just filled the place the counter names; the oldest bouquet is replaced next.
    const auto counter = BouquetSlots::BalloonCounter();
    const int current = counter ? counter->NextBalloonBouquetIndex() : 0;
    if (counter) {
        counter->SetNextBalloonBouquetIndex(CreationSlots::Wrapped(current + 1, m_BalloonBouquetEntities.size()));
    }
    m_CurrentBalloonBouqueEntity = SlotAt(m_BalloonBouquetEntities, current);
    if (!m_CurrentBalloonBouqueEntity) {
        Deorvik::LogWarning(fmt::format("**BalloonPayoff::PlayProgressionSequence: no bouquet place {}", current));
        CompleteProgression();
        return;
    }
    m_MovementTimer.Start(MOVEMENT_DURATION);
}

void BalloonPayoff::OnBalloonBouquetAppeared() {
    CompleteProgression();
}

void FlowerPayoff::Describe(Fields& fields) {
    Payoff::Describe(fields);
    fields.Add("m_FlowerBouquetEntities", m_FlowerBouquetEntities);
}

void FlowerPayoff::OnStart() {
    Payoff::OnStart();
    m_MovementTimer.SetIsHandlingPauseManager(true);
    m_MovementTimer.m_OnDone = {this, &FlowerPayoff::OnFlowerBouquetAppeared};
}

void FlowerPayoff::OnUpdate() {
    m_MovementTimer.Update();
}

void FlowerPayoff::PlayProgressionSequence() {
    PlayJingle(m_ItemFadeInSFXName);
    const auto counter = BouquetSlots::FlowerCounter();
    const int current = counter ? counter->NextFlowerBouquetIndex() : 0;
    if (counter) {
        counter->SetNextFlowerBouquetIndex(CreationSlots::Wrapped(current + 1, m_FlowerBouquetEntities.size()));
    }
    m_CurrentFlowerBouquetEntity = SlotAt(m_FlowerBouquetEntities, current);
    if (!m_CurrentFlowerBouquetEntity) {
        Deorvik::LogWarning(fmt::format("**FlowerPayoff::PlayProgressionSequence: no bouquet place {}", current));
        CompleteProgression();
        return;
    }
    m_MovementTimer.Start(MOVEMENT_DURATION);
}

void FlowerPayoff::OnFlowerBouquetAppeared() {
    CompleteProgression();
}
