/*
 * Chooses the object to dip, starts its DippingController with the bowl, and turns the
 * controller's events into coating, inactivity handling and the end of the step. A dessert is
 * chosen on loading and a tool in InitAppliance; both end up in m_DippableObject. StartController
 * runs when the view opens, or from InitAppliance when the tool comes later. From then on OnNotify
 * drives the step, and m_ObservedController records whom to unregister from on leaving.
 */
#include "steps_finishing/dipping/dipping_step_view.h"

#include "cooking/appliances/appliance_tool.h"
#include "cooking/bowls/bowl.h"
#include "cooking/desserts/dessert.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/dipping/dippable.h"
#include "steps_finishing/dipping/dipping_controller.h"

using eDippingEvent = DippingController::eDippingEvent;

namespace {

/// The step's first component of that kind; none, quietly, when the recipe declares no such kind: a tool can be
/// dipped in a recipe that has no dessert.
template <class T>
T* StepItem(const RecipeStep& step, BakingEnums::eComponentTypes type) {
    const RecipeManager& recipes = RecipeManager::Instance();
    const Recipe* recipe = recipes.GetRecipe();
    if (recipe == nullptr || recipe->ComponentsOf(type) == nullptr) {
        return nullptr;
    }
    return recipes.GetRecipeItem<T>(step.RecipeComponentID(type), type);
}

} // namespace

void DippingSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_DessertAnchor", m_DessertAnchor);
    fields.Add("m_BowlAnchor", m_BowlAnchor);
    fields.Add("m_ApplianceAnchor", m_ApplianceAnchor);
    fields.Add("m_MoveBowlIntoScene", m_MoveBowlIntoScene);
}

DippingSceneSetup* DippingStepView::CustomSceneSetup() const {
    // Null for a missing setup and also for a setup of another type, so callers need just one
    // check.
    return dynamic_cast<DippingSceneSetup*>(GetSceneSetup());
}

DippingController* DippingStepView::Controller() const {
    // Looked up from m_DippableObject on each call, so the answer follows a change of the dipped
    // object.
    return m_DippableObject ? m_DippableObject->GetComponent<DippingController>() : nullptr;
}

void DippingStepView::HideCoating() const {
    // RecipeItem does not reveal whether the item can be coated, so this is asked at run time; a
    // null item simply fails the cast.
    if (auto* dippable = dynamic_cast<IDippable*>(m_DippableObject.Get())) {
        dippable->HideDippingLayer();
    }
}

// Loading.

void DippingStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    const RecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    m_Bowl = StepItem<Bowl>(*step, BakingEnums::eComponentTypes::BOWL);
    m_Dessert = StepItem<Dessert>(*step, BakingEnums::eComponentTypes::DESSERT);
    const DippingRecipeStep* dipping = Step();
    // The dessert is the default: a step that is no DippingRecipeStep also dips it. With
    // useApplianceForDipping set, m_DippableObject stays empty here until InitAppliance fills it.
    if (m_Dessert && dynamic_cast<IDippable*>(m_Dessert.Get()) != nullptr &&
        (dipping == nullptr || !dipping->UseApplianceForDipping())) {
        m_DippableObject = m_Dessert.Get();
        HideCoating();
    }
    const DippingSceneSetup* setup = CustomSceneSetup();
    if (setup == nullptr) {
        return;
    }
    // The dessert is placed even when a tool is the thing being dipped.
    if (m_Dessert && setup->DessertAnchor() != nullptr) {
        const Transform& anchor = *setup->DessertAnchor();
        RegisterRecipeItem(*m_Dessert, anchor.Position(), anchor.LocalScale(), false, true);
    }
    if (m_Bowl && setup->BowlAnchor() != nullptr) {
        const Transform& anchor = *setup->BowlAnchor();
        RegisterRecipeItem(*m_Bowl, anchor.Position(), anchor.LocalScale(), true, setup->MoveBowlIntoScene());
    }
}

void DippingStepView::InitAppliance(ApplianceTool* applianceTool) {
    const DippingRecipeStep* dipping = Step();
    if (applianceTool != nullptr && dynamic_cast<IDippable*>(applianceTool) != nullptr && dipping != nullptr &&
        dipping->UseApplianceForDipping()) {
        m_DippableObject = applianceTool;
        HideCoating();
        const DippingSceneSetup* setup = CustomSceneSetup();
        if (const Transform* anchor = setup != nullptr ? setup->ApplianceAnchor() : nullptr) {
            RegisterRecipeItem(*applianceTool, anchor->Position(), anchor->LocalScale(), false, true);
        }
        if (StepItemPositionner* positionner = ItemPositionner()) {
            positionner->DisplaySingleItem(*applianceTool);
        }
        // A tool chosen in the menu once the view is open still has to be started.
        if (State() == eStateId::OPENED) {
            StartController();
        }
    }
    // Runs for a tool that failed the test above as well, and after m_DippableObject is set for
    // one that passed.
    RecipeStepView::InitAppliance(applianceTool);
}

void DippingStepView::OnItemDisplayStarted() {
    RecipeStepView::OnItemDisplayStarted();
    if (!m_Dessert) {
        return;
    }
    // The dessert stays where it is in this step.
    if (auto* touchable = m_Dessert->Owner().GetComponentInChildren<BakingTouchableObject>(true)) {
        touchable->SetIsActive(false);
    }
}

// Playing.

void DippingStepView::OnViewOpened() {
    RecipeStepView::OnViewOpened();
    // A tool that the child still has to choose in the menu starts the controller once it comes.
    const DippingRecipeStep* dipping = Step();
    // With the flag set, two tools listed and none chosen, this waits. With the flag set and an
    // empty list no tool can come, so StartController runs and deals with having nothing to dip.
    const bool awaitsTool =
        !m_DippableObject && dipping != nullptr && dipping->UseApplianceForDipping() && !dipping->Appliances().empty();
    if (!awaitsTool) {
        StartController();
    }
}

void DippingStepView::StartController() {
    DippingController* controller = Controller();
    if (controller == nullptr || !m_Bowl) {
        Log::Error("** DippingStepView StartController: there is nothing to dip, or no bowl to dip it in");
        // Nothing can be dipped: the step must not hold the child for ever.
        if (m_StepState == eStepState::PLAYING) {
            OnStepFinish();
        }
        return;
    }
    // A second call for the same controller would initialise it again in the middle of a dip and
    // register this view twice.
    if (m_ObservedController == controller) {
        return;
    }
    // Init comes before registration, so events sent while it sets up do not reach this view.
    controller->Init(*m_Bowl);
    controller->RegisterObserver(this);
    m_ObservedController = controller;
    InactivityManager::Instance().AddInactivityObject(m_DippableObject->Owner());
}

void DippingStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    InactivityManager::Instance().StartInactivityObject();
}

void DippingStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    // Other senders are left to the base class, which has already had the notification.
    if (dynamic_cast<DippingController*>(&sender) == nullptr) {
        return;
    }
    if (args == eDippingEvent::DRAG_BEGAN) {
        InactivityManager::Instance().StopAllInactivityObjects();
    } else if (args == eDippingEvent::DRAG_RELEASE_OUTSIDE_TARGET_ZONE) {
        // Only a missed drop starts the inactivity objects again; after a successful drag they
        // stay stopped by this method.
        InactivityManager::Instance().StartInactivityObject();
    } else if (args == eDippingEvent::DIP_COMPLETED) {
        // The coating is shown and the bowl informed before the event goes out, so its listeners
        // find the dip already done.
        OnDipping();
        SendEvent(EVENT_DIP_COMPLETED);
    } else if (args == eDippingEvent::DIP_SEQUENCE_COMPLETED) {
        OnDippingSequenceCompleted();
    }
}

void DippingStepView::OnDipping() {
    if (auto* dippable = dynamic_cast<IDippable*>(m_DippableObject.Get())) {
        // The tint is read at the moment of the dip, so it reflects the bowl's content then; white
        // stands in when there is no bowl.
        dippable->RevealDippingLayer(m_Bowl ? m_Bowl->GetAverageTint() : Color::WHITE);
    }
    if (auto* container = dynamic_cast<IDippingContainer*>(m_Bowl.Get())) {
        container->OnObjectDipped();
    }
}

void DippingStepView::OnDippingSequenceCompleted() {
    OnStepFinish();
}

// Leaving.

void DippingStepView::OnStepChanged() {
    RecipeStepView::OnStepChanged();
    if (m_ObservedController) {
        m_ObservedController->UnregisterObserver(this);
    }
    // Cleared so that StartController does not take the same controller for one already started
    // when the step is played again.
    m_ObservedController = nullptr;
}

void DippingStepView::Reset() {
    RecipeStepView::Reset();
    HideCoating();
}

void DippingStepView::OnDestroy() {
    // Covers destruction without a preceding OnStepChanged; after one, the reference is already
    // null and nothing is unregistered twice.
    if (m_ObservedController) {
        m_ObservedController->UnregisterObserver(this);
    }
    m_ObservedController = nullptr;
    m_Bowl = nullptr;
    m_Dessert = nullptr;
    m_DippableObject = nullptr;
    RecipeStepView::OnDestroy();
}
