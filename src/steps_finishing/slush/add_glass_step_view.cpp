/*
 * Makes the glass placed in this step the recipe's glass, under one fixed id, and hangs its object
 * below the recipe manager. Registering resolves the item to a bowl, records it, reparents it and
 * then shows it at the setup's anchor. Unregistering undoes both registrations. The slush variant
 * also stands the machine bowl beside the glass on load and releases it on finish.
 */
#include "steps_finishing/slush/add_glass_step_view.h"

#include "cooking/bowls/bowl.h"
#include "engine/assets/assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/slush/slush_machine_bowl.h"
#include "steps_preparation/adding/recipe_item_anchor.h"

namespace {

constexpr const char* SLUSH_MACHINE_BOWL = "SlushMachineBowl";

// An item may be the bowl itself or may belong to a scene object that carries one, and both forms
// are accepted. A null result makes registering and unregistering return without changing
// anything.
Bowl* BowlOf(Referable* item) {
    if (auto* bowl = dynamic_cast<Bowl*>(item)) {
        return bowl;
    }
    SceneObject* object = RecipeItemAnchor::ItemObject(item);
    return object != nullptr ? object->GetComponent<Bowl>() : nullptr;
}

/// Kept items live under the recipe manager, which outlives the step scenes.
void KeepWithRecipe(SceneObject& object) {
    if (!RecipeManager::IsInstanceNull()) {
        object.SetParent(&RecipeManager::Instance().Owner(), true);
    }
}

} // namespace

void AddGlassSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_BowlAnchor", m_BowlAnchor);
}

AddGlassSceneSetup* AddGlassStepView::GlassSceneSetup() const {
    return dynamic_cast<AddGlassSceneSetup*>(GetSceneSetup());
}

void AddGlassStepView::OnStepViewLoaded(const TablePtr& parameters) {
    AddToAnchorsStepView::OnStepViewLoaded(parameters);
    FindAnchors();
}

void AddGlassStepView::RegisterToRecipeManager(const std::string& id, Referable& item) {
    Bowl* glass = BowlOf(&item);
    if (glass == nullptr) {
        return;
    }
    // The incoming id plays no part. Whichever glass was picked, it goes under the same key, so a
    // lookup needs no knowledge of the choice.
    RecipeManager::Instance().RegisterRecipeItem(GLASS_RECIPE_MANAGER_ID, *glass);
    m_Glass = glass;
    glass->SetItemID(GLASS_RECIPE_MANAGER_ID);
    KeepWithRecipe(glass->Owner());
    // With no setup or no anchor the glass still belongs to the recipe; it is just not placed on
    // show.
    if (const AddGlassSceneSetup* setup = GlassSceneSetup(); setup != nullptr && setup->BowlAnchor() != nullptr) {
        const Transform& anchor = *setup->BowlAnchor();
        RegisterRecipeItem(*glass, anchor.Position(), anchor.LocalScale(), true, true);
    }
}

void AddGlassStepView::UnregisterToRecipeManager(const std::string& id, Referable* item) {
    Bowl* glass = BowlOf(item);
    if (glass == nullptr) {
        return;
    }
    RecipeManager::Instance().UnregisterRecipeItem(GLASS_RECIPE_MANAGER_ID, *glass);
    UnregisterRecipeItem(*glass);
    // The reference is cleared just when it still points at the glass being removed. If glass B
    // was registered before glass A is taken away, `m_Glass` is already B and must stay.
    if (m_Glass.Get() == glass) {
        m_Glass = nullptr;
    }
    Assets::UnloadUnused();
}

void AddGlassStepView::Reset() {
    AddToAnchorsStepView::Reset();
    // Done after the base reset, so the glass ends up below the recipe manager wherever the base
    // left it.
    if (m_Glass) {
        KeepWithRecipe(m_Glass->Owner());
    }
}

void AddGlassStepView::OnStepChanged() {
    AddToAnchorsStepView::OnStepChanged();
    // The glass is the recipe's from now on: it must not go with this step's scene.
    for (const Ref<RecipeItemAnchor>& anchor : m_Anchors) {
        if (SceneObject* object = anchor ? RecipeItemAnchor::ItemObject(anchor->Item()) : nullptr) {
            KeepWithRecipe(*object);
        }
    }
}

void SlushAddGlassStepView::Describe(Fields& fields) {
    AddGlassStepView::Describe(fields);
    fields.Add("m_SlushMachineAnchor", m_SlushMachineAnchor, Required);
}

void SlushAddGlassStepView::LoadStep() {
    // Goes straight to `RecipeStepView`, so a `LoadStep` of the classes in between does not run
    // here.
    RecipeStepView::LoadStep();
    m_SlushMachineBowl = dynamic_cast<SlushMachineBowl*>(RecipeManager::Instance().GetRecipeItem(SLUSH_MACHINE_BOWL));
    if (m_SlushMachineBowl && m_SlushMachineAnchor) {
        RegisterRecipeItem(*m_SlushMachineBowl, m_SlushMachineAnchor->Position(), m_SlushMachineAnchor->LocalScale(),
                           true, true);
    }
}

void SlushAddGlassStepView::OnStepFinish() {
    // Released first, so the base finishes the step with the machine bowl no longer held by the
    // positionner.
    if (m_SlushMachineBowl && m_ItemPositionner) {
        m_ItemPositionner->UnregisterItem(*m_SlushMachineBowl);
    }
    AddGlassStepView::OnStepFinish();
}
