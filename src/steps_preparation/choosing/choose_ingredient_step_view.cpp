/*
 * Shows the ingredients on offer, takes one touch as the pick and hands the picked object on to
 * the next step. LoadStep builds the ingredients and lays a button over each one that has a touch
 * area; the opening sequence sends them to their anchors. A button press goes through OnNotify and
 * Pick to OnNextStep, which makes the object persistent and moves the recipe on once the flow is
 * free. The index into m_IngredientObjects ties it together: it selects the anchor and is also the
 * button's id.
 */
#include "steps_preparation/choosing/choose_ingredient_step_view.h"

#include "cooking/bowls/bowl.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/ingredients/ingredient_object.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/choosing/choose_ingredient_scene_setup.h"

namespace {

/// An ingredient finds its touch area on its first frame; the step wants it before.
BakingTouchableObject* TouchableOf(const IngredientObject& ingredient) {
    BakingTouchableObject* touchable = ingredient.TouchableObject();
    return touchable != nullptr ? touchable : ingredient.Owner().GetComponentInChildren<BakingTouchableObject>(true);
}

} // namespace

void ChooseIngredientStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_DisplayIngredientOnRight", m_DisplayIngredientOnRight);
}

ChooseIngredientRecipeStep* ChooseIngredientStepView::GetStep() const {
    return dynamic_cast<ChooseIngredientRecipeStep*>(RecipeStepView::GetStep());
}

ChooseIngredientSceneSetup* ChooseIngredientStepView::CustomSceneSetup() const {
    return dynamic_cast<ChooseIngredientSceneSetup*>(GetSceneSetup());
}

void ChooseIngredientStepView::OnCreate() {
    RecipeStepView::OnCreate();
    if (m_ItemPositionner) {
        m_ItemPositionner->SetMovementSpeed(ITEM_ANIMATION_VELOCITY);
    }
}

// Destroys the ingredients that were not picked. With no pick, m_ChoosenIngredient is null and
// they all go.
void ChooseIngredientStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    for (const Ref<IngredientObject>& ingredient : m_IngredientObjects) {
        if (ingredient && ingredient != m_ChoosenIngredient) {
            Destroy(&ingredient->Owner());
        }
    }
    m_IngredientObjects.clear();
    // The recipe keeps the one picked for the next step.
    m_ChoosenIngredient = nullptr;
}

// The bowl is looked up among those already in the recipe, not created, so m_Bowl stays null if
// the step names none or the recipe doesn't hold it. Ingredients must exist before
// CreateSelectors, which walks them.
void ChooseIngredientStepView::LoadStep() {
    RecipeStepView::LoadStep();
    ChooseIngredientRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    if (const std::string bowlId = step->RecipeStepBowl(); !bowlId.empty()) {
        if (const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
            bowls != nullptr && bowls->contains(bowlId)) {
            m_Bowl = bowls->at(bowlId).As<Bowl>();
        }
    }
    for (const auto& [id, ingredient] : step->ToChooseIngredientsList()) {
        CreateIngredient(id);
    }
    // The pick comes from the selector buttons, so the ingredients' own touch is switched off and
    // they can't be dragged.
    for (const Ref<IngredientObject>& ingredient : m_IngredientObjects) {
        ingredient->SetIsActive(false);
        if (BakingTouchableObject* touchable = TouchableOf(*ingredient)) {
            touchable->SetIsDraggable(false);
        }
    }
    CreateSelectors();
}

void ChooseIngredientStepView::CreateIngredient(const std::string& id) {
    LoadIngredients(id);
}

// Needs a step whose table holds the id, since at() throws otherwise; LoadStep ensures both. An
// asset that fails to load adds nothing, so later ingredients move up: if the second of three
// fails, the third gets index 1 and with it the second anchor.
IngredientObject* ChooseIngredientStepView::LoadIngredients(const std::string& id) {
    auto* ingredient = RecipeAssetsLoader::LoadAssetItem<IngredientObject>(id, INGREDIENT_FOLDER);
    if (ingredient == nullptr) {
        return nullptr;
    }
    ingredient->InitIngredient(GetStep()->ToChooseIngredientsList().at(id));
    ingredient->Owner().SetParent(&Owner(), false);
    ingredient->GetTransform().SetLocalPosition({});
    m_IngredientObjects.emplace_back(ingredient);
    return ingredient;
}

// The button's id is the index of its ingredient, not its place in m_UIButtons. If the second of
// three ingredients has no touch area, the two buttons carry the ids 0 and 2, and Pick still finds
// the right object.
void ChooseIngredientStepView::CreateSelectors() {
    for (int index = 0; index < std::ssize(m_IngredientObjects); ++index) {
        BakingTouchableObject* touchable = TouchableOf(*m_IngredientObjects[index]);
        if (touchable == nullptr) {
            continue;
        }
        SceneObject& selector = SceneObject::Create("SelectionButton");
        auto& collider = selector.AddComponent<BoxCollider>();
        // The button copies the size and centre of the touch area, and as a child of the touchable
        // it moves along with it.
        if (const auto* area = touchable->GetComponent<BoxCollider>()) {
            collider.SetSize(area->Size());
            collider.SetCenter(area->Center());
        }
        auto& button = selector.AddComponent<UIButton>();
        button.m_UIButtonID = index;
        button.SetSwallowsTouches(true);
        button.SetTouchPriority(touchable->TouchPriority());
        selector.SetParent(&touchable->Owner(), false);
        selector.SetLayer(touchable->Owner().Layer());
        selector.GetTransform().SetLocalPosition({0.0f, 0.0f, SELECTOR_DEPTH});
        button.RegisterObserver(this);
        m_UIButtons.emplace_back(button);
    }
}

// Items are registered before the base class starts the sequence. Ingredients and anchors are
// paired up to the shorter list: with three ingredients and two anchors, the third is not
// registered here.
void ChooseIngredientStepView::StartOpeningSequence() {
    if (const ChooseIngredientSceneSetup* setup = CustomSceneSetup()) {
        const auto& anchors = setup->m_IngredientAnchors;
        for (size_t index = 0; index < m_IngredientObjects.size() && index < anchors.size(); ++index) {
            const Ref<IngredientObject>& ingredient = m_IngredientObjects[index];
            if (!ingredient || !anchors[index]) {
                continue;
            }
            RegisterRecipeItem(*ingredient, anchors[index]->Position(), anchors[index]->LocalScale(),
                               !m_DisplayIngredientOnRight, true);
            ingredient->Owner().SetActive(false);
        }
        if (m_Bowl && setup->m_BowlAnchor) {
            RegisterRecipeItem(*m_Bowl, setup->m_BowlAnchor->Position(), setup->m_BowlAnchor->LocalScale(), true, true);
        }
    }
    RecipeStepView::StartOpeningSequence();
}

// The hint list is shared through the manager, so it is emptied first and then holds the
// ingredients of this step. OnStepStarted sets the hints going.
void ChooseIngredientStepView::OnDisplayCompleted() {
    RecipeStepView::OnDisplayCompleted();
    InactivityManager& hints = InactivityManager::Instance();
    hints.ClearList();
    for (const Ref<IngredientObject>& ingredient : m_IngredientObjects) {
        if (ingredient) {
            hints.AddInactivityObject(ingredient->Owner());
        }
    }
}

void ChooseIngredientStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    InactivityManager::Instance().StartInactivityObject();
}

// Reacts to the press, not the release. The sender must be one of this view's selectors, because
// the id of some other button could also be a valid ingredient index.
void ChooseIngredientStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    auto* button = dynamic_cast<UIButton*>(&sender);
    const auto* state = args.TryAs<ButtonComponent::ButtonState>();
    if (button != nullptr && state != nullptr && *state == ButtonComponent::ButtonState::ButtonDown &&
        std::ranges::find(m_UIButtons, Ref<UIButton>(button)) != m_UIButtons.end()) {
        Pick(button->m_UIButtonID);
    }
}

void ChooseIngredientStepView::Pick(int buttonId) {
    // One pick, and only while the step plays: a touch during the slide-in, or a second finger, would otherwise
    // move the recipe on again with no scene change.
    const bool isPicked = static_cast<bool>(m_ChoosenIngredient);
    if (m_StepState != eStepState::PLAYING || isPicked || buttonId < 0 || buttonId >= std::ssize(m_IngredientObjects) ||
        !m_IngredientObjects[buttonId]) {
        return;
    }
    // Set before OnNextStep, which reads it, and from here on it makes Pick refuse a second touch.
    m_ChoosenIngredient = m_IngredientObjects[buttonId];
    InactivityManager::Instance().StopAllInactivityObjects();
    OnNextStep();
}

// Passes the picked ingredient's recipe data as a parameter and the object itself as a persistent
// item. Without a pick the recipe still moves on, with an empty table.
void ChooseIngredientStepView::OnNextStep() {
    OnStepChanged();
    TablePtr parameters = MakeTable();
    if (m_ChoosenIngredient && m_ChoosenIngredient->GetRecipeIngredient()) {
        const RecipeIngredient& picked = *m_ChoosenIngredient->GetRecipeIngredient();
        parameters->Set(INGREDIENT_PARAMETER, Boxed(picked));
        RecipeManager::Instance().AddPersistentItem(BakingEnums::eComponentTypes::INGREDIENT, picked.IngredientType(),
                                                    *m_ChoosenIngredient);
        PrepareChoosenIngredient();
    }
    // Leaving PLAYING before the wait starts keeps Pick closed while the flow is still busy.
    m_StepState = eStepState::GOING_TO_NEXT;
    StartRoutine(GoToNextStepWhenFlowIsFree(std::move(parameters)));
}

// The table is taken by value, so the routine holds its own pointer to it across the wait, after
// OnNextStep has returned.
Routine ChooseIngredientStepView::GoToNextStepWhenFlowIsFree(TablePtr parameters) {
    co_await Until([] { return !FlowManager::Instance().IsBusy(); });
    RecipeManager::Instance().GoToNextStep(parameters);
}

// Cuts the picked object's ties to this view so that it can outlive it: it leaves the view's
// hierarchy, its positionner and its observers. Needs a pick; OnNextStep checks for one.
void ChooseIngredientStepView::PrepareChoosenIngredient() {
    m_ChoosenIngredient->SetIsActive(false);
    m_ChoosenIngredient->Owner().SetParent(nullptr);
    if (m_ItemPositionner) {
        m_ItemPositionner->UnregisterItem(*m_ChoosenIngredient);
    }
    m_ChoosenIngredient->UnregisterObserver(this);
}

// Resets only when the child comes back from a later step; null parameters count as a normal
// arrival.
void ChooseIngredientStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    if (parameters != nullptr && parameters->Get("STEP_NAVIGATION_KEY").ToString() == "PREVIOUS_STEP") {
        Reset();
    }
}

void ChooseIngredientStepView::Reset() {
    if (m_ChoosenIngredient) {
        m_ChoosenIngredient->m_MoveToAnchorOnStart = false;
    }
    RecipeStepView::Reset();
}

// Touch goes off on the ingredients before the base class starts the closing.
void ChooseIngredientStepView::StartClosingSequence() {
    for (const Ref<IngredientObject>& ingredient : m_IngredientObjects) {
        if (ingredient) {
            ingredient->SetIsActive(false);
        }
    }
    RecipeStepView::StartClosingSequence();
}

void ChooseIngredientStepView::OnViewClosed() {
    RecipeStepView::OnViewClosed();
    OnLoadSelectionButtons();
}

// Takes the selectors down and empties the list; OnViewClosed calls it once the view has closed.
// Each button is unregistered before its object is destroyed, and a reference that is already
// empty is skipped.
void ChooseIngredientStepView::OnLoadSelectionButtons() {
    for (auto button = m_UIButtons.rbegin(); button != m_UIButtons.rend(); ++button) {
        if (*button) {
            (*button)->UnregisterObserver(this);
            DestroyNow(&(*button)->Owner());
        }
    }
    m_UIButtons.clear();
}
