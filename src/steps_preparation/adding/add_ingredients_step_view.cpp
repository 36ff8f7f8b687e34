/*
 * Turns a step's ingredient entries into objects, places them on the scene's anchors and follows
 * them until the last one is in the bowl. LoadStep fills m_IngredientObjects, StartOpeningSequence
 * registers them for display and OnStepStarted lets them be used. From then on their events,
 * arriving through OnNotify, steer prompts, hints and which objects can be taken. Each finished
 * animation adds its object to m_IngredientObjectsHidden, and the step ends when that list is as
 * long as m_IngredientObjects. Reset takes back what was poured and handed on.
 */
#include "steps_preparation/adding/add_ingredients_step_view.h"

#include "cooking/bowls/bowl.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "cooking/ingredients/ingredient_object.h"
#include "cooking/ingredients/tappable_ingredient_object.h"
#include "cooking/ingredients/tiltable_ingredient_object.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_ingredients_scene_setup.h"

using eIngredientObjectEvent = IngredientObject::eIngredientObjectEvent;
using eIngredientObjectState = IngredientObject::eIngredientObjectState;
using eTappableIngredientAction = TappableIngredientObject::eTappableIngredientAction;

namespace {

// Loading and reset both look up the handed-on ingredient under this key, so what one adds the
// other can find and remove.
constexpr const char* INGREDIENT_PARAMETER = "Ingredient";
constexpr const char* DEFAULT_INGREDIENT_FOLDER = "IngredientObject";

} // namespace

void AddIngredientsStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_DisplayIngredientOnRight", m_DisplayIngredientOnRight);
    fields.Add("m_ItemAnimationVelocity", m_ItemAnimationVelocity);
    fields.Add("m_RegisterBowlAsRecipeItem", m_RegisterBowlAsRecipeItem);
}

AddIngredientsRecipeStep* AddIngredientsStepView::GetStep() const {
    return dynamic_cast<AddIngredientsRecipeStep*>(RecipeStepView::GetStep());
}

Bowl* AddIngredientsStepView::BowlInView() const {
    return m_Bowl.Get();
}

// Null when the scene's setup is of another kind; the opening then registers neither ingredients
// nor bowl.
AddIngredientsSceneSetup* AddIngredientsStepView::CustomSceneSetup() const {
    return dynamic_cast<AddIngredientsSceneSetup*>(GetSceneSetup());
}

void AddIngredientsStepView::OnCreate() {
    RecipeStepView::OnCreate();
    // The speed is handed over once, here; a later change of the field doesn't reach the
    // positionner through this class.
    if (m_ItemPositionner) {
        m_ItemPositionner->SetMovementSpeed(m_ItemAnimationVelocity);
    }
}

void AddIngredientsStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    // The view destroys whole scene objects, not just the components. That includes an object
    // taken from the persistant ingredients, since SetupIngredient puts it in the same list.
    for (const Ref<IngredientObject>& ingredientObject : m_IngredientObjects) {
        if (ingredientObject) {
            Destroy(&ingredientObject->Owner());
        }
    }
    m_IngredientObjects.clear();
    m_IngredientObjectsHidden.clear();
    m_UniqueSelectedIngredientObject = nullptr;
}

Bowl* AddIngredientsStepView::FindBowl() const {
    const AddIngredientsRecipeStep* step = GetStep();
    if (step == nullptr) {
        return nullptr;
    }
    // Null as well when the item under that id is not a Bowl.
    return dynamic_cast<Bowl*>(RecipeManager::Instance().GetRecipeItem(step->RecipeStepBowl()));
}

void AddIngredientsStepView::LoadStep() {
    RecipeStepView::LoadStep();
    AddIngredientsRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    // The bowl has to be known before any object is made, because SetupIngredient passes it on at
    // once. One that is already set is kept.
    if (!m_Bowl) {
        m_Bowl = FindBowl();
    }
    // Ids and positions are gathered first, so the step's map is not being walked while the
    // virtual CreateIngredientFromXml runs.
    std::vector<std::pair<std::string, size_t>> entries;
    for (const auto& [id, list] : step->ToAddIngredientsList()) {
        for (size_t index = 0; index < list.size(); ++index) {
            entries.emplace_back(id, index);
        }
    }
    for (const auto& [id, index] : entries) {
        CreateIngredientFromXml(id, index);
    }
    // Comes after the entries are gathered: it may add a list for the handed-on ingredient, which
    // would otherwise be walked too and give a second object.
    LoadIngredientFromParameters();
    for (const Ref<IngredientObject>& ingredientObject : m_IngredientObjects) {
        // Objects stay inactive until InitIngredients; the observer registration is what brings
        // their events to OnNotify.
        ingredientObject->SetIsActive(false);
        ingredientObject->RegisterObserver(this);
        if (BakingTouchableObject* touchable = ingredientObject->TouchableObject()) {
            touchable->SetIsDraggable(true);
        }
    }
}

void AddIngredientsStepView::CreateIngredientFromXml(const std::string& id, size_t index) {
    // Taken as a copy, so it stays valid whatever the virtual loaders do to the lists. A UNIT
    // entry of 3 gives three objects, while 200 of another unit gives a single one.
    const RecipeIngredient entry = GetStep()->ToAddIngredientsList().at(id).at(index);
    if (entry.QuantityUnit() == BakingEnums::eIngredientUnit::UNIT) {
        UnitIngredientPositioner(entry);
    } else {
        LoadIngredients(entry);
    }
}

void AddIngredientsStepView::UnitIngredientPositioner(const RecipeIngredient& recipeIngredient) {
    // A fraction is rounded up: 2.5 passes for units 0, 1 and 2 and gives three objects. Zero or
    // less gives none.
    for (int unit = 0; static_cast<float>(unit) < recipeIngredient.Quantity(); ++unit) {
        LoadIngredients(recipeIngredient);
    }
}

IngredientObject* AddIngredientsStepView::LoadIngredients(const RecipeIngredient& recipeIngredient) {
    const std::string& folder = GetStep()->IngredientPrefabPath();
    // A missing template has been reported by the loader; the step goes on with the others.
    auto* ingredientObject = RecipeAssetsLoader::LoadAssetItem<IngredientObject>(
        recipeIngredient.IngredientType(), folder.empty() ? std::string(DEFAULT_INGREDIENT_FOLDER) : folder);
    if (ingredientObject == nullptr) {
        return nullptr;
    }
    // The entry goes in before SetupIngredient, so an override of that hook finds the object
    // already filled.
    ingredientObject->InitIngredient(recipeIngredient);
    SceneObject& object = ingredientObject->Owner();
    object.SetParent(&Owner(), false);
    object.GetTransform().SetLocalPosition({});
    // This switches the scene object itself, whereas SetIsActive elsewhere in this class acts on
    // the ingredient component.
    object.SetActive(false);
    SetupIngredient(*ingredientObject);
    return ingredientObject;
}

void AddIngredientsStepView::SetupIngredient(IngredientObject& ingredientObject) {
    ingredientObject.SetIngredientParameters(m_Bowl.Get(), GetStep(), false);
    // The one place in this class where an object joins the list. Setting up the same object twice
    // would count it twice here but once among the hidden ones, and the step ends only when both
    // sizes match.
    m_IngredientObjects.emplace_back(&ingredientObject);
}

// Relies on the step being there, which LoadStep has checked before calling.
void AddIngredientsStepView::LoadIngredientFromParameters() {
    AddIngredientsRecipeStep* step = GetStep();
    const TablePtr& parameters = step->StepParameters();
    // The table hands out a copy of its value: keep it while the ingredient is read from it.
    const Boxed handedOnValue = parameters != nullptr ? parameters->Get(INGREDIENT_PARAMETER) : Boxed();
    const RecipeIngredient* handedOn = handedOnValue.TryAs<RecipeIngredient>();
    if (handedOn == nullptr) {
        return;
    }
    const std::string id = handedOn->IngredientType();
    IngredientObject* ingredientObject = nullptr;
    // An object kept from earlier is preferred to a fresh one; if the table has none under that
    // id, or one of another class, the template is loaded instead.
    if (const RecipeManager::ItemTable* kept = RecipeManager::Instance().PersistantIngredients();
        kept != nullptr && kept->contains(id)) {
        ingredientObject = kept->at(id).As<IngredientObject>();
    }
    if (ingredientObject != nullptr) {
        SetupIngredient(*ingredientObject);
    } else {
        ingredientObject = LoadIngredients(*handedOn);
    }
    if (ingredientObject == nullptr || !ingredientObject->GetRecipeIngredient()) {
        return;
    }
    // Read from the object and not from the parameter: a kept object brings its own entry, whose
    // quantity may differ.
    const RecipeIngredient& ingredient = *ingredientObject->GetRecipeIngredient();
    // A list the recipe already has for this id is left as it is. A new one gives
    // RemoveParameterIngredients something to find at reset.
    if (!step->ToAddIngredientsList().contains(id)) {
        step->ToAddIngredientsList().emplace(id, std::vector{ingredient});
    }
    RecipeManager::Instance().AddIngredientToRecipe(ingredient.IngredientType(), ingredient.Quantity(),
                                                    ingredient.QuantityUnit());
}

void AddIngredientsStepView::StartOpeningSequence() {
    if (const AddIngredientsSceneSetup* setup = CustomSceneSetup()) {
        const std::vector<Ref<Transform>>& anchors = setup->IngredientAnchors();
        // Counts the objects still there; an empty reference is skipped without using up an
        // anchor.
        size_t index = 0;
        for (const Ref<IngredientObject>& ingredientObject : m_IngredientObjects) {
            if (!ingredientObject) {
                continue;
            }
            // Without anchors nothing is registered, but the loop goes on and warns once for each
            // object.
            if (anchors.empty()) {
                Log::Warning("{}: At least one ingredient anchor is required.", Owner().Name());
                ++index;
                continue;
            }
            if (index >= anchors.size()) {
                Log::Warning("More recipe items than anchors! Using previous anchors.");
            }
            // Surplus objects share the last anchor: with three anchors and five objects, indices
            // 0 to 2 take their own, and 3 and 4 both take anchor 2.
            const Transform& anchor = *anchors.at(std::min(index, anchors.size() - 1));
            // The bowl passes true where the ingredients pass the opposite of
            // m_DisplayIngredientOnRight, so by default the two differ.
            RegisterRecipeItem(*ingredientObject, anchor.Position(), anchor.LocalScale(), !m_DisplayIngredientOnRight,
                               true);
            ++index;
        }
        if (m_RegisterBowlAsRecipeItem && m_Bowl && setup->BowlAnchor() != nullptr) {
            const Transform& anchor = *setup->BowlAnchor();
            RegisterRecipeItem(*m_Bowl, anchor.Position(), anchor.LocalScale(), true, setup->SlideBowlInOut());
        }
    }
    // Comes last, so that the items are registered by the time the base opens the step.
    RecipeStepView::StartOpeningSequence();
}

void AddIngredientsStepView::OnDisplayCompleted() {
    InactivityManager& hints = InactivityManager::Instance();
    // Emptied first, so that the hints cover this step's ingredients and not what was listed
    // before.
    hints.ClearList();
    for (const Ref<IngredientObject>& ingredientObject : m_IngredientObjects) {
        if (ingredientObject) {
            hints.AddInactivityObject(ingredientObject->Owner());
        }
    }
    if (AddIngredientsRecipeStep* step = GetStep()) {
        // The key is only set here; the prompt is resumed in OnStepStarted.
        step->SetCurrentPromptKey(ADDING);
    }
    RecipeStepView::OnDisplayCompleted();
}

void AddIngredientsStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    if (m_IngredientObjects.empty()) {
        // Nothing would ever end the step: it has no next button.
        Log::Warning("The step {} has no ingredient to add; it ends at once", Owner().Name());
        OnStepFinish();
        return;
    }
    InitIngredients();
    ResumePrompt();
}

void AddIngredientsStepView::InitIngredients() {
    InactivityManager::Instance().StartInactivityObject();
    SetIngredientsActive(true);
    for (const Ref<IngredientObject>& ingredientObject : m_IngredientObjects) {
        // These objects travel to the bowl by themselves, and need both a bowl and its anchor for
        // it. The others wait to be dragged.
        if (!ingredientObject || !ingredientObject->m_MoveToAnchorOnStart || !m_Bowl ||
            !m_Bowl->m_AddIngredientAnchor) {
            continue;
        }
        ingredientObject->SetIsActive(false);
        ingredientObject->MoveToAnchorPosition(m_Bowl->m_AddIngredientAnchor.Get());
        // The callback is normally added when a drag begins. An object that moves on its own has
        // to get it here, or its end would not be counted.
        ingredientObject->m_OnAnimationOver.Add(this, &AddIngredientsStepView::OnIngredientAnimationOver);
        InactivityManager::Instance().StopAllInactivityObjects();
    }
}

// Reaches finished objects too, unlike WakeOthers, which leaves out those in state NONE.
void AddIngredientsStepView::SetIngredientsActive(bool isActive) {
    for (const Ref<IngredientObject>& ingredientObject : m_IngredientObjects) {
        if (ingredientObject) {
            ingredientObject->SetIsActive(isActive);
        }
    }
}

void AddIngredientsStepView::Prompt(const char* key) {
    if (AddIngredientsRecipeStep* step = GetStep()) {
        // Set before resuming, so that the prompt doesn't come back with the former key.
        step->SetCurrentPromptKey(key);
    }
    ResumePrompt();
}

void AddIngredientsStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    auto* ingredientObject = dynamic_cast<IngredientObject*>(&sender);
    if (ingredientObject == nullptr) {
        return;
    }
    // The arguments hold either an object event or a tap action. OnIngredientEvent ignores the
    // second kind, and the lines below ignore the first.
    OnIngredientEvent(*ingredientObject, args);
    const auto* action = args.TryAs<eTappableIngredientAction>();
    if (action == nullptr || dynamic_cast<TappableIngredientObject*>(ingredientObject) == nullptr) {
        return;
    }
    if (*action == eTappableIngredientAction::Tapped) {
        Prompt(TAPPABLE);
    } else if (!AllIngredientsAdded()) {
        Prompt(ADDING);
    }
}

void AddIngredientsStepView::OnIngredientEvent(IngredientObject& ingredientObject, const Boxed& args) {
    const auto* event = args.TryAs<eIngredientObjectEvent>();
    if (event == nullptr) {
        return;
    }
    switch (*event) {
    case eIngredientObjectEvent::DRAG_BEGAN:
        PausePrompt();
        // Added anew at each drag and removed when the object goes back or finishes, so that one
        // object doesn't gather several callbacks over repeated tries.
        ingredientObject.m_OnAnimationOver.Add(this, &AddIngredientsStepView::OnIngredientAnimationOver);
        // While a unique object is held, the others are switched off; WakeOthers undoes this.
        if (const BakingTouchableObject* touchable = ingredientObject.TouchableObject();
            touchable != nullptr && touchable->IsUniqueSelectable()) {
            OnUniqueIngredientObjectDragged(ingredientObject);
        }
        InactivityManager::Instance().StopAllInactivityObjects();
        break;
    case eIngredientObjectEvent::DRAG_SUCCESSFUL:
        SendEvent(EVENT_ON_INGREDIENT_READY_TO_POUR, &ingredientObject);
        // Tappable is tested first, so an object of both kinds would get that prompt. One of
        // neither kind leaves the current key in place.
        if (dynamic_cast<TappableIngredientObject*>(&ingredientObject) != nullptr) {
            GetStep()->SetCurrentPromptKey(TAPPABLE);
        } else if (dynamic_cast<TiltableIngredientObject*>(&ingredientObject) != nullptr) {
            GetStep()->SetCurrentPromptKey(TILT);
        }
        PlayCustomVO(INGREDIENT_ADDED_CUSTOM_VO_KEY);
        ResumePrompt();
        break;
    case eIngredientObjectEvent::BACK_TO_IDLE:
        // The object went back unused: the next drag adds the callback again.
        ingredientObject.m_OnAnimationOver.Remove(this, &AddIngredientsStepView::OnIngredientAnimationOver);
        ResumePrompt();
        WakeOthers(ingredientObject);
        break;
    case eIngredientObjectEvent::SEQUENCE_FINISHED:
        // Since the callback is removed here, m_OnAnimationOver has to fire before this event for
        // the object to count as done.
        ingredientObject.m_OnAnimationOver.Remove(this, &AddIngredientsStepView::OnIngredientAnimationOver);
        if (!AllIngredientsAdded()) {
            Prompt(ADDING);
        }
        WakeOthers(ingredientObject);
        break;
    case eIngredientObjectEvent::ADD_INGREDIENTS_START:
        SendEvent(EVENT_ON_INGREDIENT_START_TO_POUR, &ingredientObject);
        break;
    // Sends the same event as the case above, but also silences the prompt, which
    // POUR_INGREDIENT_PAUSED resumes.
    case eIngredientObjectEvent::POUR_INGREDIENT_START:
        SendEvent(EVENT_ON_INGREDIENT_START_TO_POUR, &ingredientObject);
        PausePrompt();
        break;
    case eIngredientObjectEvent::POUR_INGREDIENT_PAUSED:
        ResumePrompt();
        break;
    default:
        break;
    }
}

void AddIngredientsStepView::WakeOthers(const IngredientObject& uniqueObject) {
    // Objects that were not the unique selection switched nothing off, so there is nothing to
    // undo. The selection is kept afterwards, until another unique drag replaces it or the view is
    // destroyed.
    if (m_UniqueSelectedIngredientObject.Get() != &uniqueObject) {
        return;
    }
    for (const Ref<IngredientObject>& other : m_IngredientObjects) {
        // State NONE counts as added in AllIngredientsAdded, so such an object stays off.
        if (other && other.Get() != &uniqueObject && other->CurrentState() != eIngredientObjectState::NONE) {
            other->SetIsActive(true);
        }
    }
}

void AddIngredientsStepView::OnUniqueIngredientObjectDragged(IngredientObject& ingredientObject) {
    m_UniqueSelectedIngredientObject = &ingredientObject;
    for (const Ref<IngredientObject>& other : m_IngredientObjects) {
        if (other && other.Get() != &ingredientObject) {
            other->SetIsActive(false);
        }
    }
}

// Decides in this class which prompt is shown, not when the step ends. An empty reference counts
// as not added, while an empty list gives true.
bool AddIngredientsStepView::AllIngredientsAdded() const {
    return std::ranges::all_of(m_IngredientObjects, [](const Ref<IngredientObject>& ingredientObject) {
        if (!ingredientObject) {
            return false;
        }
        const eIngredientObjectState state = ingredientObject->CurrentState();
        return state == eIngredientObjectState::NONE || state == eIngredientObjectState::EXIT;
    });
}

void AddIngredientsStepView::OnIngredientAnimationOver(IngredientObject& ingredientObject) {
    // An object reporting twice is listed once; a double entry would make the sizes match while
    // another ingredient is still to come.
    if (std::ranges::find(m_IngredientObjectsHidden, &ingredientObject, &Ref<IngredientObject>::Get) ==
        m_IngredientObjectsHidden.end()) {
        m_IngredientObjectsHidden.emplace_back(&ingredientObject);
    }
    // Taken out before the hints restart, so that they no longer point at a finished ingredient.
    InactivityManager::Instance().RemoveInactivityObject(ingredientObject.Owner());
    // With three objects, the first two calls go on below and the third ends the step. That last
    // one is not hidden singly.
    if (m_IngredientObjectsHidden.size() == m_IngredientObjects.size()) {
        OnStepFinish();
        return;
    }
    // Hints were stopped when the drag began or the object set off by itself.
    InactivityManager::Instance().StartInactivityObject();
    if (m_ItemPositionner) {
        m_ItemPositionner->HideSingleItem(ingredientObject);
    }
    ResumePrompt();
}

void AddIngredientsStepView::StartClosingSequence() {
    // Switched off before the base closes the step, so that no ingredient can be taken on its way
    // out.
    SetIngredientsActive(false);
    RecipeStepView::StartClosingSequence();
}

// The handed-on entry is erased before the quantities are restored, so the last call deals only
// with lists that remain.
void AddIngredientsStepView::Reset() {
    RecipeStepView::Reset();
    RemoveIngredientsFromBowl();
    RemoveParameterIngredients();
    ResetIngredientsQuantities();
}

void AddIngredientsStepView::RemoveIngredientsFromBowl() {
    AddIngredientsRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    if (!m_Bowl) {
        m_Bowl = FindBowl();
    }
    if (m_Bowl) {
        for (const auto& [id, added] : step->AddedIngredientsForInstruction()) {
            // A negative amount takes the ingredient out: a total of 200 poured in goes back as
            // -200.
            m_Bowl->AddIngredient(id, -added.Quantity(), false);
        }
    }
    // Cleared even without a bowl, so the next run counts from nothing.
    step->AddedIngredientsForInstruction().clear();
}

void AddIngredientsStepView::RemoveParameterIngredients() {
    AddIngredientsRecipeStep* step = GetStep();
    const TablePtr& parameters = step != nullptr ? step->StepParameters() : nullptr;
    // The table hands out a copy of its value: keep it while the ingredient is read from it.
    const Boxed handedOnValue = parameters != nullptr ? parameters->Get(INGREDIENT_PARAMETER) : Boxed();
    const RecipeIngredient* handedOn = handedOnValue.TryAs<RecipeIngredient>();
    if (handedOn == nullptr) {
        return;
    }
    AddIngredientsRecipeStep::IngredientLists& lists = step->ToAddIngredientsList();
    const auto list = lists.find(handedOn->IngredientType());
    if (list == lists.end()) {
        return;
    }
    if (!list->second.empty()) {
        // The initial amount is used because the current one can change during the step: of 200
        // with 50 left, 200 still has to go. It runs before the erase, as it reads the id from the
        // list.
        RecipeManager::Instance().RemoveIngredientFromRecipe(list->first, list->second.front().InitialQuantity());
    }
    lists.erase(list);
}

void AddIngredientsStepView::ResetIngredientsQuantities() {
    AddIngredientsRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    for (auto list = step->ToAddIngredientsList().begin(); list != step->ToAddIngredientsList().end(); ++list) {
        // Entries are written through the iterator's value(), so the step's own lists change and
        // not copies.
        for (RecipeIngredient& entry : list.value()) {
            entry.SetQuantity(entry.InitialQuantity());
        }
    }
}

void AddIngredientsStepView::OnApplicationFocus(bool hasFocus) {
    // The app may not learn of a finger lifted while it is out of focus, so touches in progress
    // are cancelled. Getting the focus back needs nothing.
    if (!hasFocus) {
        TouchManager::Instance().CancelAllTouches();
    }
}
