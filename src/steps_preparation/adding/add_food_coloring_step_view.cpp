/*
 * Runs the food colouring step: it finds the bowl, lets a colour be picked, shows that colour's
 * bottle and counts the drops. A pick goes through OnColorPicked and LoadFoodColoringObject to
 * OnSetFoodColoringColor, which displays the bottle and observes it. From then on the bottle
 * drives the flow through OnNotify: displayed makes it active, a finished splash adds a drop, and
 * hidden unloads it. At most one bottle is selected, but a replaced one may still be on its way
 * out while the new one is selected.
 */
#include "steps_preparation/adding/add_food_coloring_step_view.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/ingredients/food_coloring_ingredient_object.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/step_navigation.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_item_controller.h"

using eItemState = RecipeItem::eItemState;
using eEvents = FoodColoringIngredientObject::eEvents;

// The anchor, the side and the sounds are exposed as fields. The bowl and the selected bottle are
// left out because they are found while the step runs.
void AddFoodColoringStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_BowlAnchor", m_BowlAnchor);
    fields.Add("m_DisplayIngredientOnRight", m_DisplayIngredientOnRight);
    fields.Add("m_RandomDropsSFX", m_RandomDropsSFX);
}

// Null when the current step is of another type, so callers test the result before use.
AddFoodColoringRecipeStep* AddFoodColoringStepView::GetStep() const {
    return dynamic_cast<AddFoodColoringRecipeStep*>(RecipeStepView::GetStep());
}

void AddFoodColoringStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const AddFoodColoringRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    // The list is cleared before the next button is added; in the other order the button would be
    // dropped again.
    InactivityManager::Instance().ClearList();
    if (m_NextButton) {
        InactivityManager::Instance().AddInactivityObject(m_NextButton->Owner());
    }
    const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
    const std::string bowlId = step->RecipeStepBowl();
    // An id absent from the recipe's bowls leaves m_Bowl null. The other methods check for that,
    // so the step still runs, but AddFoodColoring then records no drops.
    m_Bowl = bowls != nullptr && bowls->contains(bowlId) ? bowls->at(bowlId).As<Bowl>() : nullptr;
    if (m_Bowl && m_BowlAnchor) {
        RegisterRecipeItem(*m_Bowl, m_BowlAnchor->Position(), m_BowlAnchor->LocalScale(), m_DisplayIngredientOnRight,
                           true);
    }
}

void AddFoodColoringStepView::LoadTray() {
    RecipeStepView::LoadTray();
    if (m_TrayController) {
        m_TrayController->SetTrayListener(this);
    }
}

// The number of colours in the tray decides the start. With two or more, the tray opens and the
// next button shows at once, so colouring can be skipped. With exactly one there is nothing to
// choose: its bottle is loaded directly and the button waits for the required drops. With none,
// nothing happens.
void AddFoodColoringStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    const BakingTrayDataController* data = m_TrayController ? m_TrayController->TrayDataController() : nullptr;
    const ScrollItemController* items = data != nullptr ? data->GetScrollItemController() : nullptr;
    if (items == nullptr) {
        return;
    }
    if (items->ContainerCount() >= 2) {
        m_TrayController->OpenTray();
        ShowNextButton();
    } else if (items->ContainerCount() == 1 && items->ItemContainers().front()) {
        if (const auto* container = items->ItemContainers().front()->GetComponent<ItemContainer>()) {
            LoadFoodColoringObject(*container);
        }
    }
}

void AddFoodColoringStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    OnColorPicked(itemContainer);
}

void AddFoodColoringStepView::OnItemTouchDrop(ItemContainer& itemContainer) {
    OnColorPicked(itemContainer);
}

void AddFoodColoringStepView::OnColorPicked(const ItemContainer& itemContainer) {
    // Clearing comes before the comparison so that picking the same colour again also starts from
    // zero drops. In that case the bottle stays and its tap count is reset; another colour goes on
    // to load a new bottle.
    ClearColoring();
    if (m_SelectedFoodColoringIngredient &&
        m_SelectedFoodColoringIngredient->IngredientType() == itemContainer.m_ItemId) {
        m_SelectedFoodColoringIngredient->ResetNumberOfTap();
        return;
    }
    LoadFoodColoringObject(itemContainer);
}

void AddFoodColoringStepView::LoadFoodColoringObject(const ItemContainer& itemContainer) {
    const std::string& id = itemContainer.m_ItemId;
    // Checked before loading, so that no second bottle is created for a colour that is already
    // selected.
    if (id.empty() || (m_SelectedFoodColoringIngredient && m_SelectedFoodColoringIngredient->IngredientType() == id)) {
        return;
    }
    auto* bottle = RecipeAssetsLoader::LoadAssetItem<FoodColoringIngredientObject>(id);
    if (bottle == nullptr) {
        return;
    }
    bottle->InitIngredient(RecipeIngredient(id, MAX_NUMBER_OF_DROP, BakingEnums::eIngredientUnit::DROP));
    OnSetFoodColoringColor(*bottle);
}

void AddFoodColoringStepView::OnSetFoodColoringColor(FoodColoringIngredientObject& foodColoringObject) {
    if (GetStep() == nullptr) {
        return;
    }
    InactivityManager::Instance().StartInactivityObject();
    const std::string& id = foodColoringObject.IngredientType();
    // A bottle of another colour is hidden, not destroyed, here. Its HIDDEN notification later
    // reaches UnloadSelectedItem, which destroys it. The selection is emptied now so that the new
    // bottle can take its place without waiting.
    if (m_SelectedFoodColoringIngredient && (m_SelectedFoodColoringIngredient->IngredientType() != id || id.empty())) {
        FoodColoringIngredientObject& previous = *m_SelectedFoodColoringIngredient;
        previous.StopSplash();
        if (m_ItemPositionner) {
            m_ItemPositionner->HideSingleItem(previous);
        }
        m_SelectedFoodColoringIngredient = nullptr;
        ClearColoring();
    }
    if (m_SelectedFoodColoringIngredient || id.empty()) {
        return;
    }
    m_SelectedFoodColoringIngredient = &foodColoringObject;
    SceneObject& object = foodColoringObject.Owner();
    object.SetParent(&Owner(), false);
    // The bottle stays inactive while it is parented and registered, until the positionner is
    // asked to display it.
    object.SetActive(false);
    // Without a bowl or an anchor, the bottle is placed at a default position with a scale of 1.
    const Transform* anchor = m_Bowl ? m_Bowl->m_AddIngredientAnchor.Get() : nullptr;
    const Vector3 position = anchor != nullptr ? anchor->Position() : Vector3();
    const Vector3 scale = anchor != nullptr ? anchor->LocalScale() : Vector3(1.0f);
    // The side flag is the opposite of the one given for the bowl in LoadStep, which keeps the two
    // apart: with the default of true, the bowl gets true and the bottle false.
    RegisterRecipeItem(foodColoringObject, position, scale, !m_DisplayIngredientOnRight, true);
    if (m_ItemPositionner) {
        m_ItemPositionner->DisplaySingleItem(foodColoringObject);
    }
    foodColoringObject.RegisterObserver(this);
}

// One callback receives two kinds of value, told apart by the type held in `args`: a bottle event
// or an item state. Senders other than a colouring bottle are left to the base class.
void AddFoodColoringStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    auto* bottle = dynamic_cast<FoodColoringIngredientObject*>(&sender);
    if (bottle == nullptr) {
        return;
    }
    if (const auto* event = args.TryAs<eEvents>()) {
        if (*event == eEvents::SplashEnded) {
            AddFoodColoring();
        } else if (m_SelectedFoodColoringIngredient && m_ItemPositionner) {
            // Any bottle event other than SplashEnded lands here and hides the selected bottle;
            // the unloading follows when its HIDDEN state arrives.
            m_ItemPositionner->HideSingleItem(*m_SelectedFoodColoringIngredient);
        }
    } else if (const auto* state = args.TryAs<eItemState>()) {
        if (*state == eItemState::DISPLAYED) {
            OnIngredientDisplayed();
        } else if (*state == eItemState::HIDDEN) {
            OnIngredientHidden(*bottle);
        }
    }
}

// Taps are enabled here, after the DISPLAYED state, and the inactivity hint starts to cover the
// bottle at the same moment.
void AddFoodColoringStepView::OnIngredientDisplayed() {
    if (!m_SelectedFoodColoringIngredient) {
        return;
    }
    InactivityManager::Instance().AddInactivityObject(m_SelectedFoodColoringIngredient->Owner());
    InactivityManager::Instance().StartInactivityObject();
    m_SelectedFoodColoringIngredient->SetIsActive(true);
}

void AddFoodColoringStepView::OnIngredientHidden(FoodColoringIngredientObject& foodColoringObject) {
    UnloadSelectedItem(foodColoringObject);
}

// Undoes the registrations first and destroys the object last, since each of the earlier calls
// still needs it.
void AddFoodColoringStepView::UnloadSelectedItem(FoodColoringIngredientObject& foodColoringObject) {
    foodColoringObject.UnregisterObserver(this);
    InactivityManager::Instance().RemoveInactivityObject(foodColoringObject.Owner());
    UnregisterRecipeItem(foodColoringObject);
    Destroy(&foodColoringObject.Owner());
    // The bottle being unloaded need not be the selected one. If blue replaces red, red's HIDDEN
    // state arrives while blue is selected; without this comparison blue would lose its selection.
    if (m_SelectedFoodColoringIngredient.Get() == &foodColoringObject) {
        m_SelectedFoodColoringIngredient = nullptr;
    }
}

void AddFoodColoringStepView::AddFoodColoring() {
    AddFoodColoringRecipeStep* step = GetStep();
    if (!m_SelectedFoodColoringIngredient || !m_Bowl || step == nullptr) {
        return;
    }
    // The id is copied because it is used in every call below, independently of the bottle.
    const std::string color = m_SelectedFoodColoringIngredient->IngredientType();
    const std::optional<RecipeIngredient>& bottle = m_SelectedFoodColoringIngredient->GetRecipeIngredient();
    const auto unit = bottle ? bottle->QuantityUnit() : BakingEnums::eIngredientUnit::DROP;
    // The bowl holds one colour at a time.
    if (!m_Bowl->FoodColoringIngredients().contains(color)) {
        m_Bowl->ClearFoodColoring();
    }
    // The same single drop is entered in three places: the recipe, the bowl and the step's added
    // items. Change the amount in all three together, or the count tested below will disagree with
    // the bowl.
    RecipeManager::Instance().AddIngredientToRecipe(color, NUMBER_OF_DROP_BY_TAP, unit);
    m_Bowl->AddFoodColoring(color, NUMBER_OF_DROP_BY_TAP);
    AddItem(color, NUMBER_OF_DROP_BY_TAP);
    const auto drops = step->AddedItems().find(color);
    // The drop just added is already counted. With 3 required drops, counts 1 and 2 fail the test
    // and the third shows the button. The cast cuts off fractions, so 2.5 would count as 2.
    if (drops != step->AddedItems().end() && static_cast<int>(drops->second) >= step->NumberOfRequiredDrops()) {
        ShowNextButton();
    }
    if (!m_RandomDropsSFX.empty()) {
        AudioManager::Instance().PlayRandomSFX(m_RandomDropsSFX);
    }
}

// Empties the bowl's colour and the step's added items together, so that the required drops are
// counted afresh.
void AddFoodColoringStepView::ClearColoring() {
    if (m_Bowl) {
        m_Bowl->ClearFoodColoring();
    }
    ClearAddedItems();
}

void AddFoodColoringStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    Reset();
    if (m_Bowl) {
        m_Bowl->UnregisterObserver(this);
    }
}

void AddFoodColoringStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    using namespace StepNavigation;
    // Coming back to this step from a later one starts it over. The null test must come first, as
    // the table may be absent.
    if (parameters != nullptr && parameters->Contains(STEP_NAVIGATION_KEY) &&
        parameters->Get(STEP_NAVIGATION_KEY).ToString() == PREVIOUS_STEP) {
        Reset();
    }
}

void AddFoodColoringStepView::Reset() {
    RecipeStepView::Reset();
    ClearColoring();
    if (m_SelectedFoodColoringIngredient) {
        // Unloads at once instead of hiding, so it does not depend on a HIDDEN notification that
        // could arrive after the reset.
        UnloadSelectedItem(*m_SelectedFoodColoringIngredient);
    }
}

void AddFoodColoringStepView::StartClosingSequence() {
    RecipeStepView::StartClosingSequence();
    // Tested after the base call: if the view is closed by then, the splash and the tray are left
    // alone.
    if (State() == eStateId::CLOSED) {
        return;
    }
    if (m_SelectedFoodColoringIngredient) {
        m_SelectedFoodColoringIngredient->StopSplash();
    }
    if (m_TrayController) {
        m_TrayController->CloseTray();
    }
}

void AddFoodColoringStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    // The bowl and the bottle are told to forget this view before the references are dropped;
    // otherwise they could notify an object that no longer exists.
    if (m_Bowl) {
        m_Bowl->UnregisterObserver(this);
    }
    if (m_SelectedFoodColoringIngredient) {
        m_SelectedFoodColoringIngredient->UnregisterObserver(this);
    }
    m_Bowl = nullptr;
    m_SelectedFoodColoringIngredient = nullptr;
}
