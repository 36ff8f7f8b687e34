/*
 * Runs one pour between two bowls, from placing them to ending the step. LoadStep looks up both
 * controllers, observes the pouring one and fixes the receiving bowl's start and end levels;
 * OnStepStarted then hands out the anchors and enables the pour. After that, control returns
 * through OnNotify: events steer the prompt, while bare notifications raise the receiving level or
 * finish the step. Reset undoes the pour with the tables kept in the step.
 */
#include "steps_preparation/transfer/bowl_transfer_step_view.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "cooking/bowls/mixtures/dynamic_mixture.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/transfer/bowl_transfer_controller.h"
#include "steps_preparation/transfer/bowl_transfer_scene_setup.h"

using eBowlObjectEvent = BowlTransferController::eBowlObjectEvent;

void BowlTransferStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_TransferButton", m_TransferButton);
    fields.Add("m_RegisterBowlToAsRecipeItem", m_RegisterBowlToAsRecipeItem);
    fields.Add("m_RegisterBowlFromAsRecipeItem", m_RegisterBowlFromAsRecipeItem);
}

// The cast gives null for a step of another type; LoadStep and Reset return early on that.
BowlTransferRecipeStep* BowlTransferStepView::GetStep() const {
    return dynamic_cast<BowlTransferRecipeStep*>(RecipeStepView::GetStep());
}

// Null for a setup of another type, in which case LoadStep, OnStepStarted and Reset skip the work
// that needs anchors.
BowlTransferSceneSetup* BowlTransferStepView::CustomSceneSetup() const {
    return dynamic_cast<BowlTransferSceneSetup*>(GetSceneSetup());
}

void BowlTransferStepView::OnCreate() {
    RecipeStepView::OnCreate();
    // The button is optional and stays hidden until OnStepStarted shows it.
    if (m_TransferButton) {
        m_TransferButton->SetActive(false);
    }
}

// Sets whichever member matches the type, to null if the item is no bowl or has no controller of
// this class. An empty or unknown type leaves both members as they were.
void BowlTransferStepView::RetrieveBowl(const std::string& bowlType) {
    const BowlTransferRecipeStep* step = GetStep();
    const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
    if (step == nullptr || bowlType.empty() || bowls == nullptr || !bowls->contains(bowlType)) {
        return;
    }
    const Bowl* bowl = dynamic_cast<Bowl*>(RecipeManager::Instance().GetRecipeItem(bowlType));
    BowlTransferController* controller =
        bowl != nullptr ? dynamic_cast<BowlTransferController*>(bowl->GetBowlTransferController()) : nullptr;
    if (bowlType == step->BowlFrom()) {
        m_BowlFrom = controller;
        if (controller != nullptr) {
            controller->SetTransferPercentage(step->TransferPercentage());
        }
    }
    if (bowlType == step->BowlTo()) {
        m_BowlTo = controller;
    }
}

void BowlTransferStepView::LoadStep() {
    RecipeStepView::LoadStep();
    BowlTransferRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    RetrieveBowl(step->BowlFrom());
    RetrieveBowl(step->BowlTo());
    if (m_BowlFrom) {
        // Paired with UnregisterObserver in OnDestroy. Only the pouring side is observed, as the
        // whole pour is reported from there.
        m_BowlFrom->RegisterObserver(this);
    }
    // Has to follow the lookups, because the droppables are built from the contents of the pouring
    // bowl.
    if (!step->TransferSpecialIngredientsDroppablePath().empty()) {
        CreateSpecialIngredientDroppables();
    }
    if (CustomSceneSetup() != nullptr) {
        ResgisterBowlTo();
        ResgisterBowlFrom();
    }
    SetInitialRatios();
    step->SetCurrentPromptKey(DRAG);
}

void BowlTransferStepView::ResgisterBowlTo() {
    const BowlTransferSceneSetup* setup = CustomSceneSetup();
    const Transform* anchor = setup != nullptr ? setup->BowlToAnchor() : nullptr;
    if (!m_BowlTo || !m_BowlTo->GetBowl() || anchor == nullptr || !m_RegisterBowlToAsRecipeItem) {
        return;
    }
    RegisterRecipeItem(*m_BowlTo->GetBowl(), anchor->Position() + m_BowlTo->BowlTransferOffset(), anchor->LocalScale(),
                       true, true);
}

void BowlTransferStepView::ResgisterBowlFrom() {
    const BowlTransferSceneSetup* setup = CustomSceneSetup();
    const Transform* anchor = setup != nullptr ? setup->BowlFromAnchor() : nullptr;
    if (!m_BowlFrom || !m_BowlFrom->GetBowl() || anchor == nullptr || !m_RegisterBowlFromAsRecipeItem) {
        return;
    }
    Bowl& bowl = *m_BowlFrom->GetBowl();
    Vector3 position = anchor->Position() + m_BowlFrom->BowlTransferOffset();
    // The bowl is registered where it stands now instead of at its anchor, and OnStepStarted then
    // sends it on to the pouring place.
    if (GetStep()->MoveToPouringAnchor() && m_BowlTo) {
        position = bowl.GetTransform().Position();
    }
    RegisterRecipeItem(bowl, position, anchor->LocalScale(), false, true);
}

void BowlTransferStepView::SetInitialRatios() {
    const BowlTransferRecipeStep& step = *GetStep();
    DynamicMixture* from = m_BowlFrom ? m_BowlFrom->MixtureController() : nullptr;
    if (from != nullptr && step.BowlFrom_BeforeFill() != BowlTransferRecipeStep::KEEP_OWN_RATIO) {
        from->SetLiquidFullRatio(step.BowlFrom_BeforeFill());
    }
    DynamicMixture* to = m_BowlTo ? m_BowlTo->MixtureController() : nullptr;
    if (to == nullptr) {
        return;
    }
    // KEEP_OWN_RATIO takes the mixture's present level as the start of the range; another value
    // overwrites that level.
    if (step.BowlTo_BeforeFill() == BowlTransferRecipeStep::KEEP_OWN_RATIO) {
        m_BowlTo_FullRatioBeforeFill = to->LiquidFullRatio();
    } else {
        m_BowlTo_FullRatioBeforeFill = step.BowlTo_BeforeFill();
        to->SetLiquidFullRatio(m_BowlTo_FullRatioBeforeFill);
    }
    // Read after the start level has been set, so KEEP_OWN_RATIO here makes the end equal the
    // start: with 0.3 before and -1 after, the level stays at 0.3 throughout the pour.
    m_BowlTo_FullRatioAfterFill = step.BowlTo_AfterFill() == BowlTransferRecipeStep::KEEP_OWN_RATIO
                                      ? to->LiquidFullRatio()
                                      : step.BowlTo_AfterFill();
}

// Makes a particle copy for each kind of special ingredient that may change bowls and has a
// template under the step's path. The copies become siblings of the pouring stream and wait until
// UpdateBowlTo_FullRatio plays them.
void BowlTransferStepView::CreateSpecialIngredientDroppables() {
    const Bowl* source = m_BowlFrom ? m_BowlFrom->GetBowl() : nullptr;
    const BowlContentController* content = source != nullptr ? source->GetBowlContentController() : nullptr;
    if (content == nullptr || content->BowlContents().empty()) {
        return;
    }
    // Only the first content is asked for its stream; if it is not a DynamicMixture, there are no
    // droppables.
    const auto* mixture = dynamic_cast<const DynamicMixture*>(content->BowlContents().front().Get());
    const ParticleEmitter* stream = mixture != nullptr ? mixture->TransferParticleSystem() : nullptr;
    if (stream == nullptr || stream->Owner().Parent() == nullptr) {
        return;
    }
    SceneObject& parent = *stream->Owner().Parent();
    const float depth = stream->GetTransform().LocalPosition().z;
    const std::string& path = GetStep()->TransferSpecialIngredientsDroppablePath();
    for (const auto& [type, pieces] : content->SpecialIngredients()) {
        // The first piece answers for its whole kind. A kind without a template is skipped before
        // any load is tried.
        if (pieces.empty() || !pieces.front() || !pieces.front()->CanTransferBowls() || !Assets::Exists(path + type)) {
            continue;
        }
        SceneObject* original = Assets::LoadTemplate(path + type);
        if (original == nullptr) {
            continue;
        }
        SceneObject& copy = Instantiate(*original, &parent);
        // Centred on the parent in x and y, but at the stream's own depth, so that the copy lies
        // in the same plane as the pouring liquid.
        copy.GetTransform().SetLocalPosition({0.0f, 0.0f, depth});
        copy.GetTransform().SetLocalScale(Vector3(1.0f));
        if (auto* particles = copy.GetComponent<ParticleEmitter>()) {
            m_SpecialIngredientDroppables.emplace_back(particles);
        }
    }
}

void BowlTransferStepView::DestroySpecialIngredientDroppables() {
    for (const Ref<ParticleEmitter>& droppable : m_SpecialIngredientDroppables) {
        if (droppable) {
            Destroy(&droppable->Owner());
        }
    }
    // Clearing the list leaves a repeated call nothing to destroy.
    m_SpecialIngredientDroppables.clear();
}

void BowlTransferStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    const BowlTransferSceneSetup* setup = CustomSceneSetup();
    if (setup != nullptr) {
        if (setup->BowlFromAnchor() != nullptr && m_BowlFrom) {
            // The pouring bowl needs its destination before it can be moved or enabled below; the
            // receiving one gets null.
            m_BowlFrom->InitBowlTransfer(setup->BowlFromAnchor(), m_BowlTo ? m_BowlTo->GetBowl() : nullptr);
        }
        if (setup->BowlToAnchor() != nullptr && m_BowlTo) {
            m_BowlTo->InitBowlTransfer(setup->BowlToAnchor(), nullptr);
        }
        // Must come after InitBowlTransfer, which supplies the destination. Passing false makes
        // the bowl stay at the pouring place after its pour.
        if (GetStep()->MoveToPouringAnchor() && m_BowlFrom) {
            m_BowlFrom->MoveToTransferAnchor(false);
        }
    }
    // Without a pouring bowl there is no controller to report completion, so the step has to be
    // finished here.
    if (!m_BowlFrom) {
        Log::Error("The step {} has no bowl to pour from; it ends at once", Owner().Name());
        OnTransferOver();
        return;
    }
    m_BowlFrom->EnableBowlTransfer(true);
    // The button replaces the drag, so the bowl becomes draggable only where there is no button.
    // StartClosingSequence makes the same choice when switching off.
    if (m_TransferButton) {
        m_TransferButton->SetActive(true);
    } else if (BakingTouchableObject* touchable = m_BowlFrom->TouchableObject()) {
        touchable->SetIsDraggable(true);
    }
    // A bowl that holds no more than it must keep has nothing to pour.
    if (m_BowlFrom->IsTransferCompleted()) {
        OnTransferOver();
    }
}

void BowlTransferStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    const auto* controller = dynamic_cast<BowlTransferController*>(&sender);
    if (controller == nullptr) {
        return;
    }
    // Typed events only affect the prompt. Null arguments mean progress, and anything else is
    // ignored.
    if (const auto* event = args.TryAs<eBowlObjectEvent>()) {
        HandleBowlTransferEvent(static_cast<int>(*event));
        return;
    }
    if (!args.IsNull()) {
        return;
    }
    // The end level is set outright because the interpolation reaches it only when the source is
    // at 0. Going from 0.2 to 0.8 with a source that stops at 0.4, it would give 0.56, and this
    // sets 0.8.
    if (controller->IsTransferCompleted()) {
        OnTransferOver();
        if (DynamicMixture* to = m_BowlTo ? m_BowlTo->MixtureController() : nullptr) {
            to->SetLiquidFullRatio(m_BowlTo_FullRatioAfterFill);
        }
    } else {
        UpdateBowlTo_FullRatio();
    }
}

void BowlTransferStepView::HandleBowlTransferEvent(int bowlTransferEvent) {
    switch (static_cast<eBowlObjectEvent>(bowlTransferEvent)) {
    case eBowlObjectEvent::DRAG_BEGAN:
    case eBowlObjectEvent::POURING_DONE:
    case eBowlObjectEvent::POURING_STARTED:
        PausePrompt();
        break;
    case eBowlObjectEvent::READY_TO_POUR:
        // The key changes before the prompt resumes, so that it comes back asking for the tilt
        // instead of the drag.
        if (BowlTransferRecipeStep* step = GetStep()) {
            step->SetCurrentPromptKey(TILT);
        }
        ResumePrompt();
        break;
    case eBowlObjectEvent::BACK_TO_IDLE:
    case eBowlObjectEvent::POURING_STOPPED:
        ResumePrompt();
        break;
    // The remaining events leave the prompt alone. Even SEQUENCE_FINISHED does not end the step
    // here; that is decided by the bare notifications.
    default:
        break;
    }
}

void BowlTransferStepView::UpdateBowlTo_FullRatio() {
    DynamicMixture* to = m_BowlTo ? m_BowlTo->MixtureController() : nullptr;
    const DynamicMixture* from = m_BowlFrom ? m_BowlFrom->MixtureController() : nullptr;
    if (to == nullptr || from == nullptr) {
        return;
    }
    // The receiving level rises as the source falls. Between 0.2 and 0.8, a source level of 1
    // gives 0.2, 0.5 gives 0.5 and 0 gives 0.8.
    const float level = from->CurrentMixtureRatio();
    to->SetLiquidFullRatio(m_BowlTo_FullRatioBeforeFill +
                           (1.0f - level) * (m_BowlTo_FullRatioAfterFill - m_BowlTo_FullRatioBeforeFill));
    // The droppables start at the first update that finds the source at or below the threshold;
    // the flag keeps later updates from starting them again.
    if (!m_DroppablesPlayed && level <= MINIMUM_START_POURING_RATIO) {
        for (const Ref<ParticleEmitter>& droppable : m_SpecialIngredientDroppables) {
            if (droppable) {
                droppable->Play();
            }
        }
        m_DroppablesPlayed = true;
    }
}

// Copies against the direction of the pour: the pouring bowl takes on the content of the receiving
// one. Does nothing unless both bowls exist.
void BowlTransferStepView::CopyBowlContent() {
    if (m_BowlFrom && m_BowlTo && m_BowlFrom->GetBowl() != nullptr && m_BowlTo->GetBowl() != nullptr) {
        m_BowlFrom->GetBowl()->CopyContentFrom(*m_BowlTo->GetBowl());
    }
}

void BowlTransferStepView::OnTransferOver() {
    // Completion can be seen both in OnStepStarted and in later notifications, but the step may
    // finish only once. A notification that arrives while going back must not finish it either.
    if (m_IsTransferOver || m_StepState == eStepState::GOING_TO_PREVIOUS) {
        return;
    }
    // Set before OnStepFinish, so that a notification raised during that call is already turned
    // away.
    m_IsTransferOver = true;
    OnStepFinish();
}

void BowlTransferStepView::StartClosingSequence() {
    // A step that is already closed has nothing left to switch off.
    if (State() == eStateId::CLOSED) {
        return;
    }
    if (m_TransferButton) {
        m_TransferButton->SetActive(false);
    } else if (BakingTouchableObject* touchable = m_BowlFrom ? m_BowlFrom->TouchableObject() : nullptr) {
        touchable->SetIsDraggable(false);
    }
    RecipeStepView::StartClosingSequence();
    if (m_BowlFrom) {
        m_BowlFrom->EnableBowlTransfer(false);
    }
    DestroySpecialIngredientDroppables();
}

void BowlTransferStepView::Reset() {
    RecipeStepView::Reset();
    BowlTransferRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    // Looks up only the bowls that are not held yet, so a reset also works when LoadStep has not
    // found them.
    if (!m_BowlFrom) {
        RetrieveBowl(step->BowlFrom());
    }
    if (!m_BowlTo) {
        RetrieveBowl(step->BowlTo());
    }
    const BowlTransferSceneSetup* setup = CustomSceneSetup();
    if (setup == nullptr) {
        return;
    }
    // The receiving bowl gives back everything it gained: ingredients, colouring and whole pieces.
    if (setup->BowlToAnchor() != nullptr && m_BowlTo) {
        m_BowlTo->ResetBowl(setup->BowlToAnchor(), &step->AddedIngredientsToBowl(), &step->AddedFoodColoringToBowl(),
                            &step->AddedSpecialIngredientsToBowl());
    }
    // The removed quantities are stored negative, so taking back -0.5 returns 0.5 to the pouring
    // bowl.
    if (setup->BowlFromAnchor() != nullptr && m_BowlFrom) {
        m_BowlFrom->ResetBowl(setup->BowlFromAnchor(), &step->RemovedIngredientsFromBowl(), nullptr);
    }
}

void BowlTransferStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    m_TransferButton = nullptr;
    m_BowlTo = nullptr;
    // The observer must be removed while the reference is still set; the check covers a step that
    // never found its pouring bowl.
    if (m_BowlFrom) {
        m_BowlFrom->UnregisterObserver(this);
    }
    m_BowlFrom = nullptr;
}
