/*
 * Keeps the list that pairs each sticker object with its id, and passes changes in it on to the
 * flow's current step. Adding and removing go through SetItem and RemoveItem, which end in
 * OnItemSelected and OnItemRemoved; these look the step up afresh on each call and do nothing when
 * it is not a sticker step.
 */
#include "activities_creative/stickers/sticker_step.h"

#include "engine/physics/collider.h"
#include "recipe_engine/step_flows/step_manager.h"

#include <algorithm>

namespace {

// Null without a manager, with a negative step index, or when the current step is of another kind,
// so callers must test the result.
StickerStep* CurrentStickerStep() {
    if (StepManager::IsInstanceNull()) {
        return nullptr;
    }
    const StepManager& manager = StepManager::Instance();
    return manager.CurrentStepIndex() >= 0 ? dynamic_cast<StickerStep*>(manager.GetCurrentStep()) : nullptr;
}

} // namespace

void StickerStepComponent::Copy(StepComponent& copyFrom, bool activateComponent) {
    StepComponent::Copy(copyFrom, activateComponent);
    auto* source = dynamic_cast<StickerStepComponent*>(&copyFrom);
    if (source == nullptr) {
        return;
    }
    // Clones go through SetItem, so each one is also counted on the current sticker step. Entries
    // with no object are skipped: three entries, one of them empty, give two clones.
    for (const auto& [sticker, id] : source->m_StickerItems) {
        if (sticker) {
            SetItem(id, &Instantiate(*sticker));
        }
    }
}

// A null item adds no entry, yet its id is still counted.
void StickerStepComponent::SetItem(const std::string& id, SceneObject* item) {
    if (item != nullptr) {
        item->SetParent(&Owner(), true);
        // Set after the parenting, since local values are relative to the new parent.
        item->GetTransform().SetLocalEulerAngles({});
        item->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        m_StickerItems.emplace_back(Ref<SceneObject>(item), id);
    }
    OnItemSelected(id);
}

// The match is by object; the id only says what to count off. An object not in the list changes no
// count.
void StickerStepComponent::RemoveItem(const std::string& id, SceneObject& item) {
    const auto found =
        std::ranges::find_if(m_StickerItems, [&item](const StickerItem& kept) { return kept.first == &item; });
    if (found == m_StickerItems.end()) {
        return;
    }
    m_StickerItems.erase(found);
    OnItemRemoved(id);
}

void StickerStepComponent::RemoveItem(SceneObject& item) {
    const auto found =
        std::ranges::find_if(m_StickerItems, [&item](const StickerItem& kept) { return kept.first == &item; });
    if (found != m_StickerItems.end()) {
        // A copy, because the other overload erases the entry and then still uses the id.
        const std::string id = found->second;
        RemoveItem(id, item);
    }
}

void StickerStepComponent::OnItemSelected(const std::string& id) {
    if (StickerStep* step = CurrentStickerStep()) {
        step->AddItem(id, 1.0f);
    }
}

void StickerStepComponent::OnItemRemoved(const std::string& id) {
    if (StickerStep* step = CurrentStickerStep()) {
        step->RemoveItem(id, 1.0f);
    }
}

SceneObject* StickerStepComponent::GetStickerObject(const SceneObject& item) const {
    const auto found =
        std::ranges::find_if(m_StickerItems, [&item](const StickerItem& kept) { return kept.first == &item; });
    return found != m_StickerItems.end() ? found->first.Get() : nullptr;
}

// Ids can repeat; the entry added earliest wins.
SceneObject* StickerStepComponent::GetStickerObject(const std::string& id) const {
    const auto found =
        std::ranges::find_if(m_StickerItems, [&id](const StickerItem& kept) { return kept.second == id; });
    return found != m_StickerItems.end() ? found->first.Get() : nullptr;
}

Collider2D* StickerStepComponent::StickerCollider() {
    if (!m_StickerCollider) {
        m_StickerCollider = GetComponent<Collider2D>();
    }
    return m_StickerCollider;
}
