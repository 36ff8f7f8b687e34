/*
 * Gives the event system its starting selection for the kind of gate being shown, so that a
 * controller has something to move from.
 */
#include "settings/age_gates/ui/age_gate_event_system_initializer.h"

#include "engine/scene/fields.h"
#include "engine/ui/event_system.h"

void AgeGateEventSystemInitializer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_EventSystem", m_EventSystem, Required);
    fields.Add("m_DefaultFirstSelected", m_DefaultFirstSelected, Required);
    fields.Add("m_ShapeGateFirstSelected", m_ShapeGateFirstSelected, Required);
}

void AgeGateEventSystemInitializer::Initialize(OrvikStudios::AgeGates::eChallengeType type) {
    // Only SHAPE itself picks the shape row; a related kind such as SHAPE_IMAGE gets the default
    // object.
    SceneObject* first = type == OrvikStudios::AgeGates::eChallengeType::SHAPE ? m_ShapeGateFirstSelected.Get()
                                                                               : m_DefaultFirstSelected.Get();
    m_EventSystem->SetFirstSelected(first);
    // An empty reference still replaces the first selection, but the current selection is left
    // alone.
    if (first) {
        m_EventSystem->SetSelectedGameObject(first);
    }
}
