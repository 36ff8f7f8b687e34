#include "core/startup/scriptable_initializer.h"

#include "engine/scene/fields.h"

void ScriptableInitializer::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_HaltOnFailure", m_HaltOnFailure);
}

void ScriptableInitializer::OnEnable() {
    Reset();
}

void ScriptableInitializer::OnDisable() {
    Reset();
}

void ScriptableInitializer::OnSuccess() {
    m_IsInitialized = true;
    Succeeded.Raise(*this);
}

void ScriptableInitializer::OnFailure() {
    m_IsInitialized = false;
    Failed.Raise(*this);
}

void ScriptableInitializer::Reset() {
    m_IsInitialized = false;
    Succeeded.Clear();
    Failed.Clear();
}
