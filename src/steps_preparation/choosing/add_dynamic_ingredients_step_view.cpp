/*
 * Runs the choosing step as a loop: the tray opens, a pick creates one ingredient and closes the
 * tray, and the ingredient's own notifications lead through its display and its hiding. Once it is
 * hidden, the step's count decides whether the tray opens again or the step finishes.
 * m_SelectedIngredientObject ties this together: GenerateIngredient sets it, UnloadSelectedItem
 * clears it, and while it is set Pick refuses further items. The ids to be hidden from the tray
 * gather in m_HiddenItems across the picks.
 */
#include "steps_preparation/choosing/add_dynamic_ingredients_step_view.h"

#include "cooking/bowls/bowl.h"
#include "cooking/ingredients/ingredient_object.h"
#include "cooking/ingredients/tappable_ingredient_object.h"
#include "engine/base/log.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "steps_preparation/adding/add_ingredients_scene_setup.h"
#include "trays/recipe_tray/baking_in_game_scroll_data.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/scroller/scroll_item_controller.h"

#include <algorithm>

AddDynamicIngredientsRecipeStep* AddDynamicIngredientsStepView::GetStep() const {
    // Null when there is no step or one of another type, which is why the code that counts or
    // picks tests it first.
    return dynamic_cast<AddDynamicIngredientsRecipeStep*>(RecipeStepView::GetStep());
}

void AddDynamicIngredientsStepView::OnDestroy() {
    AddIngredientsStepView::OnDestroy();
    m_SelectedIngredientObject = nullptr;
}

void AddDynamicIngredientsStepView::LoadTray() {
    AddIngredientsStepView::LoadTray();
    // The controller is looked at only after the base has loaded the tray. As its listener, this
    // view receives the taps and drops that lead to Pick.
    if (m_TrayController) {
        m_TrayController->SetTrayListener(this);
    }
}

void AddDynamicIngredientsStepView::OnStepStarted() {
    // The adding step ends at once when it has nothing to add, and this one starts with nothing on the counter.
    RecipeStepView::OnStepStarted(); // NOLINT(bugprone-parent-virtual-call)
    InitIngredients();
    ResumePrompt();
    ShowTray();
}

bool AddDynamicIngredientsStepView::MaxIngredientReached() const {
    const AddDynamicIngredientsRecipeStep* step = GetStep();
    return step != nullptr && step->MaxIngredientReached(step->AddedCount());
}

void AddDynamicIngredientsStepView::ShowTray() {
    const AddDynamicIngredientsRecipeStep* step = GetStep();
    // The button is decided anew at each opening: for a range of 2 to 4 it is absent after one
    // ingredient and appears after the second.
    if (step != nullptr && step->ShowsNextButton(step->AddedCount())) {
        ShowNextButton();
    }
    if (m_TrayController) {
        m_TrayController->OpenTray();
    }
    ResumePrompt();
}

void AddDynamicIngredientsStepView::HideTray() {
    // Hidden together with the tray, so that the step cannot be ended by the button while an
    // ingredient is still out.
    HideNextButton();
    if (m_TrayController) {
        m_TrayController->CloseTray();
    }
    PausePrompt();
}

void AddDynamicIngredientsStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    Pick(itemContainer, true);
}

void AddDynamicIngredientsStepView::OnItemTouchDrop(ItemContainer& itemContainer) {
    Pick(itemContainer, false);
}

void AddDynamicIngredientsStepView::Pick(const ItemContainer& itemContainer, bool isTap) {
    AddDynamicIngredientsRecipeStep* step = GetStep();
    // One pick at a time: a second item before the first has slid in would take the anchor from it.
    if (step == nullptr || m_SelectedIngredientObject || m_StepState != eStepState::PLAYING) {
        return;
    }
    const std::string& id = itemContainer.m_ItemId;
    // A refused item only sends the event. No ingredient is created and the tray stays open, so
    // the child can choose again.
    if (!SatisfiesFirstTimeUserExperienceSpecialOrderRequest(id)) {
        SendEvent(ADD_ITEM_DENIED_EVENT_NAME);
        return;
    }
    GenerateIngredient(RecipeIngredient(id, step->IngredientQuantity(), step->IngredientType()));
    if (isTap) {
        // Creating the ingredient has already paused the prompt through HideTray. A tap leaves it
        // paused, while a drop starts it again, so this choice must come after GenerateIngredient.
        PausePrompt();
    } else {
        ResumePrompt();
    }
    // Each id is noted once, however often it is picked. The tray does not change here; the list
    // is applied when an ingredient reports that it is displayed.
    if (step->RemoveUsedFromScrollData() && std::ranges::find(m_HiddenItems, id) == m_HiddenItems.end()) {
        m_HiddenItems.push_back(id);
    }
}

void AddDynamicIngredientsStepView::GenerateIngredient(const RecipeIngredient& recipeIngredient) {
    IngredientObject* ingredient = LoadIngredients(recipeIngredient);
    // When loading fails nothing is selected, so Pick stays open for another item.
    if (ingredient == nullptr) {
        return;
    }
    m_SelectedIngredientObject = ingredient;
    // The ingredient stays inactive until it reports DISPLAYED. The observer is registered before
    // OnItemGeneration puts the ingredient on show, so that this report cannot be missed.
    ingredient->SetIsActive(false);
    ingredient->RegisterObserver(this);
    OnItemGeneration();
}

void AddDynamicIngredientsStepView::SetupIngredient(IngredientObject& ingredientObject) {
    ingredientObject.SetIngredientParameters(m_Bowl.Get(), GetStep(), true);
    // UnloadSelectedItem must take this entry out again before the object is destroyed.
    m_IngredientObjects.emplace_back(&ingredientObject);
}

void AddDynamicIngredientsStepView::OnItemGeneration() {
    IngredientObject& ingredient = *m_SelectedIngredientObject;
    // Only the first anchor is used, as there is one ingredient at a time. Without a custom
    // anchor, the positionner alone places it.
    if (const AddIngredientsSceneSetup* setup = CustomSceneSetup();
        setup != nullptr && !setup->IngredientAnchors().empty() && setup->IngredientAnchors().front()) {
        const Transform& anchor = *setup->IngredientAnchors().front();
        RegisterRecipeItem(ingredient, anchor.Position(), anchor.LocalScale(), !m_DisplayIngredientOnRight, true);
    }
    if (m_ItemPositionner) {
        m_ItemPositionner->DisplaySingleItem(ingredient);
    }
    // Such an ingredient travels to the bowl by itself, so it is kept inactive and the hints are
    // stopped. The end of its animation then calls OnIngredientAnimationOver, which puts it away.
    if (ingredient.m_MoveToAnchorOnStart && m_Bowl && m_Bowl->m_AddIngredientAnchor) {
        ingredient.SetIsActive(false);
        ingredient.MoveToAnchorPosition(m_Bowl->m_AddIngredientAnchor.Get());
        ingredient.m_OnAnimationOver.Add(this, &AddDynamicIngredientsStepView::OnIngredientAnimationOver);
        InactivityManager::Instance().StopAllInactivityObjects();
    }
    HideTray();
    AddItem(ingredient.ItemID(), 1.0f);
    SendEvent(EVENT_INGREDIENT_SELECTED, ingredient.IngredientType());
}

void AddDynamicIngredientsStepView::OnNotify(ISubject& sender, const Boxed& args) {
    AddIngredientsStepView::OnNotify(sender, args);
    auto* ingredient = dynamic_cast<IngredientObject*>(&sender);
    if (ingredient == nullptr) {
        return;
    }
    // A state counts only when it comes from the selected ingredient; one from another ingredient
    // falls through to the tap test and has no effect there.
    if (const auto* state = args.TryAs<RecipeItem::eItemState>();
        state != nullptr && ingredient == m_SelectedIngredientObject.Get()) {
        if (*state == RecipeItem::eItemState::DISPLAYED) {
            OnIngredientDisplayed();
        } else if (*state == RecipeItem::eItemState::HIDDEN) {
            OnIngredientHidden();
        }
        return;
    }
    const auto* action = args.TryAs<TappableIngredientObject::eTappableIngredientAction>();
    if (action != nullptr && *action == TappableIngredientObject::eTappableIngredientAction::Tapped &&
        dynamic_cast<TappableIngredientObject*>(ingredient) != nullptr) {
        SendEvent(EVENT_INGREDIENT_TAPPED, ingredient);
        PausePrompt();
    }
}

void AddDynamicIngredientsStepView::OnIngredientDisplayed() {
    SendEvent(EVENT_ON_ITEM_CHOSEN, m_SelectedIngredientObject.Get());
    InactivityManager& hints = InactivityManager::Instance();
    // The hint is tied to this ingredient's object, and OnIngredientAnimationOver removes it by
    // the same object.
    hints.AddInactivityObject(m_SelectedIngredientObject->Owner());
    hints.StartInactivityObject();
    m_SelectedIngredientObject->SetIsActive(true);
    UpdateHiddenScrollDataItems();
}

void AddDynamicIngredientsStepView::UpdateHiddenScrollDataItems() {
    BakingTrayDataController* data = m_TrayController ? m_TrayController->TrayDataController() : nullptr;
    auto* list = data != nullptr ? dynamic_cast<BakingInGameScrollData*>(data->CurrentScrollData()) : nullptr;
    // A missing tray, missing data and a list of another type all end here. The error is logged
    // and the step goes on with the tray's list as it was.
    if (list == nullptr) {
        Log::Error("{}: InGameScrollData is null.", Owner().Path());
        return;
    }
    // The hidden ids must be in place before the list is fed, and the scroller is reset last so
    // that it starts from the new contents.
    list->SetHiddenItems(m_HiddenItems);
    list->FeedComponentList();
    if (ScrollItemController* scroller = data->GetScrollItemController()) {
        scroller->ResetScrollController();
    }
}

void AddDynamicIngredientsStepView::OnIngredientAnimationOver(IngredientObject& ingredientObject) {
    InactivityManager::Instance().RemoveInactivityObject(ingredientObject.Owner());
    if (m_ItemPositionner) {
        // This only asks for the ingredient to be hidden. The step moves on in OnIngredientHidden,
        // once the HIDDEN state arrives.
        m_ItemPositionner->HideSingleItem(ingredientObject);
    }
}

void AddDynamicIngredientsStepView::OnIngredientHidden() {
    // Unloading comes first because ShowTray invites the next pick, which Pick would refuse while
    // an ingredient is still selected. The count is kept by the step, so destroying the object
    // does not lower it.
    UnloadSelectedItem();
    AddDynamicIngredientsRecipeStep* step = GetStep();
    const int count = step != nullptr ? step->AddedCount() : 0;
    // With an exact number of 3, the tray opens again after the first and second ingredients, and
    // the third falls through to the finish.
    if (step != nullptr && step->OffersMore(count)) {
        ShowTray();
        return;
    }
    // When the child is going back and the number has not been reached, the step must not count as
    // finished. If it has been reached, the finish still runs.
    if (m_StepState == eStepState::GOING_TO_PREVIOUS && !MaxIngredientReached()) {
        return;
    }
    OnStepFinish();
}

void AddDynamicIngredientsStepView::UnloadSelectedItem() {
    if (!m_SelectedIngredientObject) {
        return;
    }
    IngredientObject& ingredient = *m_SelectedIngredientObject;
    // The observer, the positionner and the list all let go of the ingredient before it is
    // destroyed, so none of them keeps a destroyed object.
    ingredient.UnregisterObserver(this);
    if (m_ItemPositionner) {
        m_ItemPositionner->UnregisterItem(ingredient);
    }
    // The erase compares with the selected reference, so that reference must still be set here.
    // Clearing it at the end is what lets Pick accept the next item.
    std::erase(m_IngredientObjects, m_SelectedIngredientObject);
    Destroy(&ingredient.Owner());
    m_SelectedIngredientObject = nullptr;
}
