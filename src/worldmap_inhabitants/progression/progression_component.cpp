#include "worldmap_inhabitants/progression/progression_component.h"

#include "engine/scene/fields.h"

void ProgressionComponent::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_MiniGameId", m_MiniGameId);
}

void ProgressionComponent::CompleteProgression() {
    OnProgressionCompleted.Raise(*this);
}
