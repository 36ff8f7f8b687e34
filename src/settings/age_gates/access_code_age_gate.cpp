/*
 * Loads the access code from its settings asset and opens the gate that asks for it, through a
 * flow set up by AgeGateBuilder.
 */
#include "settings/age_gates/access_code_age_gate.h"

#include "engine/scene/fields.h"
#include "settings/age_gates/age_gate_builder.h"

namespace OrvikStudios::AgeGates {

void AccessCodeAgeGate::Describe(Fields& fields) {
    ScriptableSingleton::Describe(fields);
    fields.Add("AccessCode", m_AccessCode);
}

void AccessCodeAgeGate::Show(const Callback<>& callback) const {
    AgeGateBuilder builder;
    builder.SetChallengeType(eChallengeType::ACCESS_CODE);
    builder.SetShowLeavingAgeGate(false);
    // Captures the callback by value, because the caller's reference may be gone when the gate
    // succeeds.
    builder.Succeeded().Add(Callback<>::Unowned([callback] { AgeGateBuilder::SafeInvoke(callback); }));
    AgeGateBuilder::TriggerFlowAction(builder.FlowAction(), builder.CreateFlowParameters());
}

} // namespace OrvikStudios::AgeGates
