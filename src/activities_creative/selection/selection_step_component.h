#pragma once

#include "activities_creative/selection/tinting_step_component.h"

class BoxCollider;
class ParticleEmitter;

/// One anchor of a selection step: it holds one item, as a child, and tells the step what lies on it.
class SelectionStepComponent : public TintingStepComponent {
public:
    void Copy(StepComponent& copyFrom, bool activateComponent) override;
    /// Replaces what the anchor held; a null item only takes the anchor.
    virtual void SetItem(const std::string& id, SceneObject* item);
    virtual void RemoveItem();
    using StepComponent::OnItemSelected;
    virtual void OnItemSelected();
    virtual void OnItemRemoved();

    [[nodiscard]] bool IsAvailable() const { return m_IsAvailable; }
    [[nodiscard]] SceneObject* Item() const { return m_Item.Get(); }
    [[nodiscard]] const std::string& ItemId() const { return m_ItemId; }
    [[nodiscard]] BoxCollider* DragZone() const { return m_DragZone.Get(); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    std::vector<Ref<ParticleEmitter>> m_SelectionParticles;
    bool m_IsAvailable = true;
    Ref<SceneObject> m_Item;
    std::string m_ItemId;
    /// Empty to clone the earlier step's item.
    std::string m_CopyPath;
    std::string m_ClassType;
    Ref<BoxCollider> m_DragZone;
};
