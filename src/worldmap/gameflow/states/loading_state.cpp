/*
 * Blocks touches and has the registered entities that carry an id load their records, then names
 * the state to follow. The custom variant goes to the main menu instead of the intro, and on
 * creation destroys what is left of the current recipe step's items.
 */
#include "worldmap/gameflow/states/loading_state.h"

#include "recipe_engine/recipes/recipe_manager.h"
#include "worldmap/entities/entity_manager.h"

namespace WorldMap::GameFlow {

void LoadingState::OnBegin() {
    GameFlowState::OnBegin();
    SetTouchState("BLOCK_STATE");
    if (EntityManager::IsInstanceNull()) {
        return;
    }
    // A copy: loading a record may register or drop entities.
    const std::vector<Ref<Entity>> entities = EntityManager::Instance()->Entities();
    // Touches are already blocked by now, so none is handled while records are being loaded.
    for (const Ref<Entity>& entity : entities) {
        if (entity && !entity->EntityID().empty()) {
            entity->TryLoad();
        }
    }
}

void LoadingState::OnEnd() {
    GameFlowState::OnEnd();
}

void LoadingState::UpdateState() {
    GameFlowState::UpdateState();
}

StateKey LoadingState::GetNextStateId() {
    return eStateId::INTRO_STATE;
}

StateKey CustomLoadingState::GetNextStateId() {
    return eStateId::MAIN_MENU_STATE;
}

void CustomLoadingState::OnCreate() {
    LoadingState::OnCreate();
    DestroyRemainingRecipeItems();
}

void CustomLoadingState::DestroyRemainingRecipeItems() {
    if (RecipeManager::IsInstanceNull()) {
        return;
    }
    RecipeManager& recipes = RecipeManager::Instance();
    const RecipeStep* step = recipes.GetCurrentRecipeStep();
    if (step == nullptr) {
        return;
    }
    // The ids are collected first, so that the step's components are not being walked while items
    // are destroyed.
    std::vector<std::string> itemIds;
    for (const auto& [itemId, component] : step->StepComponents()) {
        itemIds.push_back(itemId);
    }
    for (const std::string& itemId : itemIds) {
        // A component need not have an item at this point; those without one are passed over.
        if (RecipeItem* item = recipes.GetRecipeItem(itemId)) {
            recipes.DestroyItem(*item);
        }
    }
}

} // namespace WorldMap::GameFlow
