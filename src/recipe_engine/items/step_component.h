#pragma once

#include "core/observer/subject_observer.h"
#include "engine/math/color.h"

class StepItem;

/// The part of a persistent object that a step lets the child choose or change.
class StepComponent : public SubjectObserver {
public:
    /// The component type under which its object groups it.
    [[nodiscard]] virtual const std::string& ID() const { return m_ID; }

    /// Only the first call does anything.
    virtual void Init();
    virtual void Reset() {}
    virtual void OnColorChanged(const Color& color) {}
    virtual void OnItemSelected(SceneObject* item) {}
    virtual void Copy(StepComponent& copyFrom, bool activateComponent) { Owner().SetActive(activateComponent); }

    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool isActive);
    [[nodiscard]] bool VisibleOnStart() const { return m_VisibleOnStart; }
    void SetVisibleOnStart(bool isVisible) { m_VisibleOnStart = isVisible; }
    [[nodiscard]] StepItem* ParentStepItem() const { return m_ParentStepItem; }
    void SetParentStepItem(StepItem* item);

    void Describe(Fields& fields) override;

protected:
    virtual void OnActivate(bool activate) {}

private:
    std::string m_ID;
    bool m_VisibleOnStart = false;
    bool m_IsActive = false;
    bool m_IsInitialized = false;
    Ref<StepItem> m_ParentStepItem;
};
