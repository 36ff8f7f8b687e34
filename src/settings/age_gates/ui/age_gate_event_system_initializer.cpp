#include "settings/age_gates/ui/age_gate_event_system_initializer.h"

#include "engine/scene/fields.h"
#include "engine/ui/event_system.h"

void AgeGateEventSystemInitializer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_EventSystem", m_EventSystem);
    fields.Add("m_DefaultFirstSelected", m_DefaultFirstSelected);
    fields.Add("m_ShapeGateFirstSelected", m_ShapeGateFirstSelected);
}

void AgeGateEventSystemInitializer::Initialize(OrvikStudios::AgeGates::eChallengeType type) {
    if (!m_EventSystem) {
        return;
    }
    SceneObject* first = type == OrvikStudios::AgeGates::eChallengeType::SHAPE ? m_ShapeGateFirstSelected.Get()
                                                                               : m_DefaultFirstSelected.Get();
    m_EventSystem->SetFirstSelected(first);
    if (first) {
        m_EventSystem->SetSelectedGameObject(first);
    }
}
