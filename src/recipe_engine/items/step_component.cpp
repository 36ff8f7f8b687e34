/*
 * Sets the starting visibility once, and passes changes of the active state on to subclasses
 * through OnActivate.
 */
#include "recipe_engine/items/step_component.h"

#include "engine/scene/fields.h"
#include "recipe_engine/items/step_item.h"

void StepComponent::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_ID", m_ID);
    fields.Add("m_VisibleOnStart", m_VisibleOnStart);
    fields.Add("m_IsActive", m_IsActive);
}

void StepComponent::Init() {
    if (m_IsInitialized) {
        return;
    }
    Owner().SetActive(m_VisibleOnStart);
    // Calls OnActivate only if the component was active until now, for instance through its
    // described fields.
    SetIsActive(false);
    m_IsInitialized = true;
}

void StepComponent::SetIsActive(bool isActive) {
    if (isActive != m_IsActive) {
        m_IsActive = isActive;
        OnActivate(isActive);
    }
}

void StepComponent::SetParentStepItem(StepItem* item) {
    m_ParentStepItem = item;
}
