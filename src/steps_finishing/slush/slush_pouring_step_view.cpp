/*
 * Takes the pouring step from the glass's arrival to the end of the step. Loading finds the glass
 * and the machine's bowl among the recipe's items, empties the glass and attaches it to the bowl.
 * When the display is complete, the bowl is destroyed and the live machine takes over, with this
 * view as its observer. The machine's first slush event starts one of two endings, a plain wait or
 * a wait followed by sliding the machine and the glass away, and both lead to OnStepFinish.
 */
#include "steps_finishing/slush/slush_pouring_step_view.h"

#include "core/pause/wait_if_paused.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/slush/slush_bowl.h"
#include "steps_finishing/slush/slush_machine_bowl.h"
#include "steps_finishing/slush/slush_machine_controller.h"
#include "steps_finishing/slush/slush_mixture.h"

void SlushPouringSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_GlassAnchor", m_GlassAnchor, Required);
}

void SlushPouringStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_SlushMachineController", m_SlushMachineController, Required);
    fields.Add("m_SlushMachineAnchor", m_SlushMachineAnchor, Required);
    fields.Add("m_TimeBeforeGoingToNextStep", m_TimeBeforeGoingToNextStep);
    fields.Add("m_HideItemsOnFinish", m_HideItemsOnFinish);
    fields.Add("m_HiddenOffset", m_HiddenOffset);
    fields.Add("m_TimeToHide", m_TimeToHide);
}

SlushPouringSceneSetup* SlushPouringStepView::CustomSceneSetup() const {
    // Gives null when the scene setup is of another type; HideItems handles that case.
    return dynamic_cast<SlushPouringSceneSetup*>(GetSceneSetup());
}

void SlushPouringStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    m_SlushBowl = nullptr;
}

void SlushPouringStepView::LoadStep() {
    RecipeStepView::LoadStep();
}

void SlushPouringStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    RecipeManager& recipes = RecipeManager::Instance();
    if (const RecipeStep* step = GetStep()) {
        // The glass stays null when the step's bowl item is not a SlushBowl, so the later uses in
        // this view check it.
        m_SlushBowl = dynamic_cast<SlushBowl*>(recipes.GetRecipeItem(step->RecipeStepBowl()));
    }
    m_SlushMachineBowl =
        recipes.GetRecipeItem<SlushMachineBowl>(SLUSH_MACHINE_BOWL_ID, BakingEnums::eComponentTypes::BOWL);
    // Without the machine's bowl the glass is neither reset nor attached. OnDisplayCompleted
    // allows for this and still starts the live machine.
    if (!m_SlushMachineBowl) {
        Log::Error("** SlushPouringStepView OnStepViewLoaded: the recipe has no {}", SLUSH_MACHINE_BOWL_ID);
        return;
    }
    // A glass poured before, as when the child comes back to this step, starts empty again.
    if (m_SlushBowl) {
        if (SlushMixture* mixture = m_SlushBowl->Mixture()) {
            // The outlet turns filling off when a pour completes, and while it is off
            // SetMixtureRatio neither moves the brush nor paints. The reset to 0 also wipes the
            // old bands from the canvas.
            mixture->SetIsFilling(true);
            mixture->Reset(0.0f);
        }
        // As a child of the bowl, the glass follows it while the step's items are brought into
        // place.
        m_SlushBowl->Owner().SetParent(&m_SlushMachineBowl->Owner());
    }
    RegisterRecipeItem(*m_SlushMachineBowl, m_SlushMachineAnchor->Position(), m_SlushMachineAnchor->LocalScale(), true,
                       true);
}

void SlushPouringStepView::OnDisplayCompleted() {
    RecipeStepView::OnDisplayCompleted();
    if (m_SlushBowl) {
        // The glass has to leave the bowl before the bowl is destroyed below, or it would still be
        // the child of an object on its way out.
        m_SlushBowl->Owner().SetParent(nullptr);
    }
    if (m_SlushMachineBowl) {
        if (StepItemPositionner* positionner = m_ItemPositionner.Get()) {
            // The positionner lets go of the bowl first, so it does not hold an item that is about
            // to be destroyed.
            positionner->UnregisterItem(*m_SlushMachineBowl);
        }
        RecipeManager::Instance().DestroyItem(*m_SlushMachineBowl);
        m_SlushMachineBowl = nullptr;
    }
    m_SlushMachineController->Owner().SetActive(true);
    // Observing comes before Init, so an event sent as early as Init would already reach OnNotify.
    m_SlushMachineController->RegisterObserver(Ref<IObserver>(static_cast<IObserver*>(this)));
    if (m_SlushBowl) {
        m_SlushMachineController->Init(*m_SlushBowl);
    }
}

void SlushPouringStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    // Only slush events from a machine count, whatever their value. The flag lets the first one
    // through and ignores repeats, which would otherwise start a second ending.
    if (dynamic_cast<SlushMachineController*>(&sender) == nullptr ||
        args.TryAs<SlushMachineController::eSlushEvent>() == nullptr || m_IsGlassFull) {
        return;
    }
    m_IsGlassFull = true;
    if (m_HideItemsOnFinish) {
        m_HideRoutine = BehaviourExtensions::StartStoppableRoutine(*this, HideItems(), true);
    } else {
        StartRoutine(OnGlassFull());
    }
}

Routine SlushPouringStepView::HideItems() {
    // With the default times the step ends 1.5 + 1.0 = 2.5 seconds after the glass is full.
    co_await Seconds(m_TimeBeforeGoingToNextStep);
    Transform& machine = m_SlushMachineController->GetTransform();
    // The target is measured from the anchor, not from where the machine stands now.
    Tween::Move(machine, m_SlushMachineAnchor->Position() + m_HiddenOffset, m_TimeToHide)
        .Eased(eEase::InOutQuad)
        .WithTarget(*this);
    const SlushPouringSceneSetup* setup = CustomSceneSetup();
    if (!m_SlushBowl || setup == nullptr || setup->GlassAnchor() == nullptr) {
        // There is no glass to move, so this wait stands in for the missing tween's completion and
        // gives the machine time to slide out.
        co_await WaitUnpaused(m_TimeToHide);
        OnStepFinish();
        co_return;
    }
    // Both slides start together and last equally long, so the end of the glass's tween can finish
    // the step for both.
    Tween::Move(m_SlushBowl->GetTransform(), setup->GlassAnchor()->Position() + m_HiddenOffset, m_TimeToHide)
        .Eased(eEase::InOutQuad)
        .WithTarget(*this)
        .OnComplete({this, &SlushPouringStepView::OnStepFinish});
}

Routine SlushPouringStepView::OnGlassFull() {
    co_await Seconds(m_TimeBeforeGoingToNextStep);
    OnStepFinish();
}

void SlushPouringStepView::OnNextStep() {
    // The steps after this one show a full glass, whatever level the pouring reached.
    if (m_SlushBowl) {
        m_SlushBowl->Fill(1.0f);
    }
    // The base call comes last, so the glass is already full when the base moves on.
    RecipeStepView::OnNextStep();
}

void SlushPouringStepListener::OnRecipeStepEvent(View& stepView, RecipeStep& recipeStep, std::string_view eventName,
                                                 const Boxed& parameter) {
    RecipeStepListener::OnRecipeStepEvent(stepView, recipeStep, eventName, {});
}
