#include "worldmap_inhabitants/progression/progression_component.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "worldmap_inhabitants/progression/meter_entity.h"

void ProgressionComponent::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_MiniGameId", m_MiniGameId);
}

void ProgressionComponent::CompleteProgression() {
    OnProgressionCompleted.Raise(*this);
}

void ProgressionMeter::Describe(Fields& fields) {
    ProgressionComponent::Describe(fields);
    // Optional: the heart-meter steps built on this one find the character's meter as they play, and leave it out.
    fields.Add("m_MeterEntity", m_MeterEntity);
}

MeterEntity* ProgressionMeter::GetMeterEntity() const {
    return m_MeterEntity;
}

void ProgressionMeter::OnHeartAnimationCompleted() {
    if (!m_MeterEntity) {
        // Nothing would ever call back, and the payoff would wait for good.
        Log::Warning("{}: no m_MeterEntity to count the victory on", Owner().Path());
        OnStepCompleted();
        return;
    }
    m_MeterEntity->OnNewVictory(Callback<>(this, &ProgressionMeter::OnStepCompleted));
}
