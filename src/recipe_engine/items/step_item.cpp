/*
 * Keeps a table of the step components found under the item, grouped by ID, and copies them to or
 * from other items by that ID. RefreshComponentList fills the table, which the copies in both
 * directions read, so it has to run before them. ExecuteAction turns a StepAction into one of
 * these copies or into an unload, with StepManager supplying the other item by name. Fading is
 * separate: InitCrossFade gathers the renderers whose alpha CrossFade then sets.
 */
#include "recipe_engine/items/step_item.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "recipe_engine/step_flows/step_manager.h"

namespace {

// The table that is checked here is the other item's own, so a loaded item whose components were
// not yet refreshed also counts as a failure. Null tells the callers to copy nothing.
StepItem* LoadItemWith(const std::string& name, const std::string& componentId) {
    StepItem* item = StepManager::Instance().LoadPersistentObject(name);
    if (item == nullptr || !item->Components().contains(componentId)) {
        Log::Error("Could not retrieve the characterPart named : {}", componentId);
        return nullptr;
    }
    return item;
}

/// Where the source has too few, its last one serves for the rest.
void CopyComponents(const StepItem& from, const StepItem& to, const std::string& componentId) {
    if (!from.Components().contains(componentId) || !to.Components().contains(componentId)) {
        return;
    }
    // Both lists are copied, so the loop holds even if a Copy refreshes an item's table.
    const auto sources = from.Components().at(componentId);
    const auto receivers = to.Components().at(componentId);
    for (size_t i = 0; i < receivers.size(); ++i) {
        // With 2 sources and 4 receivers the indices are 0, 1, 1, 1; surplus sources are ignored.
        // A list exists only once RefreshComponentList has put a component in it, so size() - 1
        // does not wrap.
        const Ref<StepComponent>& source = sources[std::min(i, sources.size() - 1)];
        if (source && receivers[i]) {
            receivers[i]->Copy(*source, true);
        }
    }
}

} // namespace

void StepItem::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_ItemID", m_ItemID);
}

// Clearing first keeps a repeated refresh from listing a component twice. The parent is set before
// Init, so that Init can already use it.
void StepItem::RefreshComponentList() {
    m_Components.clear();
    for (StepComponent* component : Owner().GetComponentsInChildren<StepComponent>(true)) {
        m_Components[component->ID()].emplace_back(component);
        component->SetParentStepItem(this);
        component->Init();
    }
}

void StepItem::InitCrossFade() {
    const std::vector<Renderer*> renderers = Owner().GetComponentsInChildren<Renderer>();
    m_CrossFadeRenderers.assign(renderers.begin(), renderers.end());
}

// Without InitCrossFade this only activates the item. It stays active even at ratio 0, and the
// colour keeps everything but its alpha.
void StepItem::CrossFade(float ratio) {
    Owner().SetActive(true);
    const int maskLayer = Layers::Named("Mask");
    for (Renderer* renderer : m_CrossFadeRenderers) {
        if (renderer == nullptr || renderer->Owner().Layer() == maskLayer) {
            continue;
        }
        Material* material = renderer->OwnMaterial();
        if (material != nullptr && material->HasProperty(Material::MAIN_COLOR)) {
            material->SetMainColor(material->MainColor().WithAlpha(ratio));
        }
    }
}

void StepItem::ExecuteAction(const StepAction& action) {
    switch (action.ActionType()) {
    case StepAction::eActionType::COPY_FROM:
        CopyFrom(action.CopyFrom(), action.CopyType());
        break;
    case StepAction::eActionType::COPY_TO:
        CopyTo(action.CopyTo(), action.CopyType());
        break;
    case StepAction::eActionType::UNLOAD:
        Unload();
        break;
    }
}

void StepItem::Unload() {
    StepManager::Instance().UnloadStepItem(this);
}

// An unknown name or ID on the other item is logged, but an ID that this item itself lacks ends
// the copy silently. CopyTo works alike.
void StepItem::CopyFrom(const std::string& copyFrom, const std::string& copyType) {
    if (const StepItem* source = LoadItemWith(copyFrom, copyType)) {
        CopyComponents(*source, *this, copyType);
    }
}

void StepItem::CopyTo(const std::string& copyTo, const std::string& copyType) {
    if (const StepItem* target = LoadItemWith(copyTo, copyType)) {
        CopyComponents(*this, *target, copyType);
    }
}
