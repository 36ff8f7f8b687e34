#pragma once

#include "engine/scene/component.h"
#include "settings/age_gates/age_gate_types.h"

class EventSystem;

/// Picks what a controller selects first in the gate: the shape row for the shape gate, else the keypad.
class AgeGateEventSystemInitializer : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(OrvikStudios::AgeGates::eChallengeType type);

private:
    Ref<EventSystem> m_EventSystem;
    Ref<SceneObject> m_DefaultFirstSelected;
    Ref<SceneObject> m_ShapeGateFirstSelected;
};
