/*
 * Hands a component's enabling, routines and destruction on to Lifecycle, while the flags kept
 * here hold back calls that would have nothing to do.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/lifecycle.h"

void Component::SetEnabled(bool isEnabled) {
    // Before creation the new value is only stored; Lifecycle is told of real changes alone.
    if (std::exchange(m_IsEnabled, isEnabled) != isEnabled && m_IsCreated) {
        Lifecycle::Current().Reconcile(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (m_IsDying) {
        return {};
    }
    if (!m_Owner->IsActiveInHierarchy()) {
        Log::Warning("{}: {} cannot start a routine while its object is inactive", m_Owner->Path(), ClassName());
        return {};
    }
    m_HasHadRoutines = true;
    return Lifecycle::Current().Routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutines(std::string_view name) {
    if (m_HasHadRoutines) {
        Lifecycle::Current().Routines().Stop(*this, name);
    }
}

void Component::StopAllRoutines() {
    // Clearing the flag makes a repeated call do nothing until StartRoutine sets it again.
    // StopRoutines leaves it set, as routines of other names may remain.
    if (std::exchange(m_HasHadRoutines, false)) {
        Lifecycle::Current().Routines().Stop(*this);
    }
}

void Component::Describe(Fields& fields) {
    fields.Add("enabled", m_IsEnabled);
}

void Destroy(Component* component) {
    Lifecycle::Current().DestroyAtFrameEnd(component);
}

void DestroyNow(Component* component) {
    if (component != nullptr) {
        Lifecycle::Current().DestroyNow({}, {component});
    }
}
