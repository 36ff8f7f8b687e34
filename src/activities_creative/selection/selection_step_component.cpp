/*
 * Puts an item on an anchor, takes it off again and reports both to the current selection step.
 * SetItem clears the old item, parents the new one and ends in OnItemSelected, which registers the
 * id, plays the particles and tints the item. RemoveItem undoes this through OnItemRemoved. Copy
 * fills an anchor from one of an earlier step by way of SetItem.
 */
#include "activities_creative/selection/selection_step_component.h"

#include "activities_creative/selection/selection_loading.h"
#include "activities_creative/selection/selection_step.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "recipe_engine/step_flows/step_manager.h"

namespace {

// Null without a step manager or when the current step is of another kind; the anchor then works
// on without reporting.
SelectionStep* CurrentSelectionStep() {
    return StepManager::IsInstanceNull() ? nullptr
                                         : dynamic_cast<SelectionStep*>(StepManager::Instance().GetCurrentStep());
}

} // namespace

void SelectionStepComponent::Describe(Fields& fields) {
    TintingStepComponent::Describe(fields);
    fields.Add("m_SelectionParticles", m_SelectionParticles);
    fields.Add("m_CopyPath", m_CopyPath);
    fields.Add("m_ClassType", m_ClassType);
    fields.Add("m_DragZone", m_DragZone);
}

void SelectionStepComponent::OnCreate() {
    TintingStepComponent::OnCreate();
    // A zone from the described fields wins; otherwise the owner's own box serves, if it has one.
    if (!m_DragZone) {
        m_DragZone = Owner().GetComponent<BoxCollider>();
    }
}

void SelectionStepComponent::Copy(StepComponent& copyFrom, bool activateComponent) {
    TintingStepComponent::Copy(copyFrom, activateComponent);
    auto* source = dynamic_cast<SelectionStepComponent*>(&copyFrom);
    if (source == nullptr || source->Item() == nullptr) {
        return;
    }
    // Taken over before SetItem, whose OnItemSelected tints the new item with m_SelectedColor.
    m_SelectedColor = source->SelectedColor();
    SceneObject* item = nullptr;
    if (m_CopyPath.empty()) {
        item = &Instantiate(*source->Item());
    } else {
        item = SelectionLoading::LoadItem(m_ClassType, source->ItemId(), m_CopyPath);
        if (item == nullptr) {
            return;
        }
    }
    SetItem(source->ItemId(), item);
}

void SelectionStepComponent::SetItem(const std::string& id, SceneObject* item) {
    // The old item goes while m_ItemId still names it. `id` must not refer to this anchor's own
    // m_ItemId, which RemoveItem clears.
    RemoveItem();
    m_IsAvailable = false;
    m_Item = item;
    m_ItemId = id;
    if (item != nullptr) {
        item->SetParent(&Owner(), false);
        Transform& transform = item->GetTransform();
        transform.SetLocalPosition(Vector3(0.0f));
        transform.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        transform.SetLocalScale(Vector3(1.0f));
    }
    OnItemSelected();
}

void SelectionStepComponent::RemoveItem() {
    if (!m_Item) {
        return;
    }
    SceneObject* item = m_Item.Get();
    if (!StepManager::IsInstanceNull()) {
        // Moved out from under the anchor, so that OnColorChanged, which searches the anchor's
        // children, does not find the outgoing item instead of its successor.
        item->SetParent(&StepManager::Instance().Owner());
    }
    Destroy(item);
    m_Item = nullptr;
    m_IsAvailable = true;
    OnItemRemoved();
    // Cleared last, because OnItemRemoved needs the id to take the item off the step.
    m_ItemId.clear();
}

void SelectionStepComponent::OnItemSelected() {
    if (SelectionStep* step = CurrentSelectionStep()) {
        step->AddItem(m_ItemId, 1.0f);
    }
    for (const Ref<ParticleEmitter>& effect : m_SelectionParticles) {
        if (effect) {
            effect->Play();
        }
    }
    OnColorChanged(m_SelectedColor);
}

void SelectionStepComponent::OnItemRemoved() {
    if (SelectionStep* step = CurrentSelectionStep()) {
        step->RemoveItem(m_ItemId, 1.0f);
    }
}
