/*
 * Runs the step in which the child picks a cake from the tray. Loading the view takes the recipe's
 * dessert as the current cake and hides it if it has no id yet; starting the step opens the tray
 * and gives its pictures the batter's colour. A tap then changes the chosen id in the step and
 * replaces the current cake, both in the scene and among the recipe's persistent items. The
 * current cake is shared by all these stages and may be null, so each checks it.
 */
#include "steps_finishing/cake/cake_selection_step_view.h"

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "recipe_engine/recipes/recipe_component.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/cake/cake.h"
#include "steps_preparation/adding/add_to_anchors_scene_setup.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

namespace {

// A share of the cake's own scale: at a local scale of 2 the punch is 0.24.
constexpr float CHOSEN_PUNCH = 0.12f;
constexpr float CHOSEN_PUNCH_SECONDS = 0.4f;

} // namespace

AddToAnchorsSceneSetup* CakeSelectionStepView::CustomSceneSetup() const {
    // Null when the scene's setup is of another kind, so callers test it before asking for the
    // anchor.
    return dynamic_cast<AddToAnchorsSceneSetup*>(GetSceneSetup());
}

void CakeSelectionStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    const RecipeStep* step = GetStep();
    const RecipeManager::ItemTable* desserts = RecipeManager::Instance().DessertsInRecipe();
    const std::string dessertId = step != nullptr ? step->RecipeStepDessert() : std::string();
    // Stays null when the recipe holds no dessert under the step's id; the step then begins
    // without a cake.
    m_CurrentRecipeItem =
        desserts != nullptr && desserts->contains(dessertId) ? desserts->at(dessertId).As<Cake>() : nullptr;
    const AddToAnchorsSceneSetup* setup = CustomSceneSetup();
    Transform* anchor = setup != nullptr ? setup->AnchorContainerAnchor() : nullptr;
    if (m_CurrentRecipeItem && anchor != nullptr) {
        RegisterRecipeItem(*m_CurrentRecipeItem, anchor->Position(), anchor->LocalScale(), true, true);
        // Hides only a cake without an id, so one chosen earlier is still in view when the step is
        // loaded again.
        m_CurrentRecipeItem->HideCake();
    }
}

void CakeSelectionStepView::LoadTray() {
    RecipeStepView::LoadTray();
    if (BakingTrayController* tray = TrayController()) {
        tray->SetTrayListener(this);
    }
}

void CakeSelectionStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    if (BakingTrayController* tray = TrayController()) {
        tray->OpenTray();
        BakeTrayCakes(*tray);
    } else {
        // The step goes on without a tray: its prompt is still set and resumed below.
        Log::Error("m_TrayController is null.");
    }
    if (RecipeStep* step = GetStep()) {
        step->SetCurrentPromptKey(CHOOSE);
    }
    ResumePrompt();
}

void CakeSelectionStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    RecipeStep* step = GetStep();
    const ScrollDataItem* item = itemContainer.GetScrollDataItem();
    if (step == nullptr || item == nullptr) {
        return;
    }
    // The step holds one choice at a time, so going from cake A to cake B takes A out before B is
    // added. A cake without an id was not chosen here and has nothing to take out. This must come
    // before LoadCake, which destroys the cake whose id is read.
    if (m_CurrentRecipeItem && !m_CurrentRecipeItem->CakeType().empty()) {
        step->RemoveItem(m_CurrentRecipeItem->CakeType(), 1.0f);
    }
    const std::string cakeId = item->ItemId();
    step->AddItem(cakeId, 1.0f);
    LoadCake(itemContainer);
    ResumePrompt();
    if (BakingTrayController* tray = TrayController()) {
        tray->HighlightItem(cakeId);
    }
    ShowNextButton();
}

// The container must have its data item, which OnItemTouchTap has checked: it is read here without
// a test.
void CakeSelectionStepView::LoadCake(ItemContainer& itemContainer) {
    RecipeManager& recipes = RecipeManager::Instance();
    if (m_CurrentRecipeItem) {
        Cake& previous = *m_CurrentRecipeItem;
        // The order matters: the old cake leaves the view, the persistent items and the member
        // before it is destroyed, so none of them is left with a dead object. Unused assets are
        // unloaded last, when the cake no longer holds on to its own.
        previous.Owner().SetActive(false);
        UnregisterRecipeItem(previous);
        recipes.RemovePersistentItem(BakingEnums::eComponentTypes::DESSERT, CAKE_KEY);
        m_CurrentRecipeItem = nullptr;
        DestroyNow(&previous.Owner());
        Assets::UnloadUnused();
    }
    const std::string cakeId = itemContainer.GetScrollDataItem()->ItemId();
    const SceneObject* original = Assets::LoadTemplate(CAKES_PATH + cakeId);
    Cake* cake = original != nullptr ? Instantiate(*original).GetComponent<Cake>() : nullptr;
    if (cake == nullptr) {
        Log::Error("** CakeSelectionStepView LoadCake: there is no cake at {}{}", CAKES_PATH, cakeId);
        return;
    }
    // The cake goes under the recipe manager's object rather than this view, since later steps
    // decorate it.
    cake->Owner().SetParent(&recipes.Owner());
    cake->Owner().SetActive(true);
    TakeBatterColour(*cake);
    recipes.AddPersistentItem(BakingEnums::eComponentTypes::DESSERT, CAKE_KEY, *cake);
    m_CurrentRecipeItem = cake;
    const AddToAnchorsSceneSetup* setup = CustomSceneSetup();
    // Without an anchor the cake is still the recipe's own; it is just neither placed nor
    // registered with this view.
    if (Transform* anchor = setup != nullptr ? setup->AnchorContainerAnchor() : nullptr) {
        cake->GetTransform().SetPosition(anchor->Position());
        cake->GetTransform().SetLocalScale(anchor->LocalScale());
        RegisterRecipeItem(*cake, anchor->Position(), anchor->LocalScale(), true, true);
    }
    // The new cake answers the child's touch.
    Tween::PunchScale(cake->GetTransform(), cake->GetTransform().LocalScale() * CHOSEN_PUNCH, CHOSEN_PUNCH_SECONDS);
}

void CakeSelectionStepView::BakeTrayCakes(const BakingTrayController& tray) {
    // The tray's cakes are the child's own sponge in other shapes, so they show its batter's colour too; each one's
    // jam is drawn apart, in its own colour.
    if (!m_CurrentRecipeItem) {
        return;
    }
    // The current cake lends its colour to the tray's pictures below, so it must have taken the
    // batter's first.
    TakeBatterColour(*m_CurrentRecipeItem);
    for (const ScrollDataItem* item : tray.Owner().GetComponentsInChildren<ScrollDataItem>(true)) {
        SceneObject* picture = item->m_ToBeDisplayed;
        auto* sponge = picture != nullptr ? picture->GetComponent<OrvikSprite>() : nullptr;
        // An item whose picture has no such sprite keeps its own look.
        if (sponge == nullptr) {
            continue;
        }
        if (Material* material = sponge->GetMeshRenderer().OwnMaterial()) {
            m_CurrentRecipeItem->BakeInDessertColor(*material);
        }
        SceneObject* filling = picture->FindChild(FILLING_NAME);
        if (auto* jam = filling != nullptr ? filling->GetComponent<OrvikSprite>() : nullptr) {
            // Each shape has its own jam sprite, named by the item's id followed by FILLING_NAME.
            jam->SwitchSprite(item->ItemId() + FILLING_NAME);
        }
    }
}

void CakeSelectionStepView::TakeBatterColour(Cake& cake) {
    // The chosen cake stands for the recipe's cake, so it copies what that cake copies: the baked batter's colour,
    // which the sponge has shown since it came out of the tin.
    if (const RecipeComponent* component = RecipeManager::Instance().GetRecipeComponent(CAKE_KEY)) {
        cake.SetCopyFromID(component->CopyFrom());
    }
    // Comes after the id is set, as that names what to copy from. Without a recipe component the
    // cake copies by the id it already had.
    cake.Copy();
}
