/*
 * Turns touches on the tagged straw objects into a falling mixture level, using the loading,
 * prompts and timers of EatStepView. OnNotify starts and ends a sip through m_IsDrinking; the
 * level itself drops in OnUpdate, which calls Drink on unpaused frames while that flag is set or
 * the short tail timer runs. Drink ends in OnDrinkingFinished, which starts the base class's reset
 * timer, and ResetDrink puts level, topping and flags back. LoadStep has to find the glass first,
 * since the rest works on m_Glass and m_StartRatio.
 */
#include "steps_finishing/drinking/drink_step_view.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/mixtures/dynamic_mixture.h"
#include "cooking/bowls/smoothie_bowl.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "flow/animation/hints/hint_animation.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/touchable_component.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/drawing/canvas.h"
#include "steps_finishing/drinking/drink_recipe_step.h"
#include "steps_finishing/eating/eating_canvas.h"

using TouchState = TouchableComponent::TouchableComponentState;

namespace {

DynamicMixture* MixtureOf(const GlassBowl* glass) {
    const BowlContentController* controller = glass != nullptr ? glass->GetBowlContentController() : nullptr;
    return controller != nullptr ? dynamic_cast<DynamicMixture*>(controller->CurrentBowlContent()) : nullptr;
}

} // namespace

void DrinkStepView::Describe(Fields& fields) {
    EatStepView::Describe(fields);
    fields.Add("m_DrinkSpeed", m_DrinkSpeed);
    fields.Add("m_LoopSFXStart", m_LoopSFXStart);
    fields.Add("m_LoopSFXLoop", m_LoopSFXLoop);
    fields.Add("m_LoopSFXEnd", m_LoopSFXEnd);
    fields.Add("m_SlurpSFX", m_SlurpSFX);
    fields.Add("m_DrinkHint", m_DrinkHint, Required);
    fields.Add("m_TimeDrinking", m_TimeDrinking);
}

DrinkRecipeStep* DrinkStepView::Step() const {
    return dynamic_cast<DrinkRecipeStep*>(GetStep());
}

// Loading and opening.

void DrinkStepView::OnStepViewLoaded(const TablePtr& parameters) {
    EatStepView::OnStepViewLoaded(parameters);
    m_ElapsedTimeDrinking = m_TimeDrinking;
}

void DrinkStepView::LoadStep() {
    EatStepView::LoadStep();
    const RecipeStep* step = GetStep();
    const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
    const std::string glassId = step != nullptr ? step->RecipeStepBowl() : std::string();
    // A recipe without bowls, or an id it does not hold, ends in a null m_Glass; the check below
    // then leaves m_StartRatio and the icing list as they were.
    m_Glass = bowls != nullptr && bowls->contains(glassId) ? bowls->at(glassId).As<GlassBowl>() : nullptr;
    const DynamicMixture* mixture = MixtureOf(m_Glass.Get());
    if (mixture == nullptr) {
        Log::Error("{}: the glass {} holds no liquid to drink.", Owner().Path(), glassId);
        return;
    }
    // The level found at loading, which need not be a full glass, is what ResetDrink restores.
    m_StartRatio = mixture->CurrentMixtureRatio();
    ListIcingRenderers();
}

void DrinkStepView::ListIcingRenderers() {
    m_IcingRenderers.clear();
    if (SceneObject* icing = m_Glass ? m_Glass->Icing() : nullptr) {
        for (MeshRenderer* renderer : icing->GetComponentsInChildren<MeshRenderer>(true)) {
            m_IcingRenderers.emplace_back(renderer);
        }
    }
}

void DrinkStepView::StartOpeningSequence() {
    RegisterRecipeItemWithSceneSetup();
    EatStepView::StartOpeningSequence();
}

void DrinkStepView::RegisterRecipeItemWithSceneSetup() {
    ShowItemAtDessertAnchor(true);
    ResumePrompt();
}

// Drinking.

void DrinkStepView::OnStepStarted() {
    EatStepView::OnStepStarted();
    for (SceneObject* object : Scenes::FindAllWithTag(DRINK_OBJECT_TAG)) {
        auto* drinkable = object->GetComponent<BakingTouchableObject>();
        // Objects already held are passed over, so starting the step again does not register this
        // view twice with the same object.
        if (drinkable == nullptr ||
            std::ranges::find(m_Drinkables, drinkable, &Ref<BakingTouchableObject>::Get) != m_Drinkables.end()) {
            continue;
        }
        m_Drinkables.emplace_back(drinkable);
        drinkable->SetIsActive(true);
        drinkable->RegisterObserver(*this);
    }
    StartDrinkHint();
}

void DrinkStepView::OnNotify(ISubject& sender, const Boxed& args) {
    // The base sees the same event first: a touch pauses the prompt there, and the reset button
    // also resets the canvas. Its early returns end only its own handling, so ResetDrink below
    // still runs.
    EatStepView::OnNotify(sender, args);
    if (dynamic_cast<BakingTouchableObject*>(&sender) != nullptr && args.Is<TouchState>()) {
        ShowNextButtonOnce();
        if (args == TouchState::TouchBegan) {
            OnDrinkingElementTouched();
        } else if (args == TouchState::TouchEnded) {
            OnDrinkingElementReleased();
        }
    }
    if (m_ResetButton && m_ResetButton->IsFired(sender, args)) {
        ResetDrink();
    }
}

void DrinkStepView::OnDrinkingElementTouched() {
    if (m_DrinkIsFinished) {
        return;
    }
    m_IsDrinking = true;
    if (m_LoopSFXLoop) {
        AudioManager::Instance().PlayLoopingSFX(std::string(DRINKING_SFX_TAG), m_LoopSFXStart, m_LoopSFXLoop,
                                                m_LoopSFXEnd, 1.0f, false);
    }
    if (m_DrinkHint->Owner().IsActiveInHierarchy()) {
        StopDrinkHint();
    }
    PausePrompt();
}

void DrinkStepView::OnDrinkingElementReleased() {
    // Putting the timer back to zero gives the sip its tail: at the default 0.1 seconds and 0.35
    // per second, about 0.035 of the level still goes after the release.
    ResetTimer();
    m_IsDrinking = false;
    StopDrinkingSound();
    // An empty glass asks for no sip: the again and next buttons show what comes next.
    if (!m_DrinkIsFinished) {
        StartDrinkHint();
        ResumePrompt();
    }
}

void DrinkStepView::OnUpdate() {
    EatStepView::OnUpdate();
    // The base has its own pause check, but its return only leads back here, so the level needs
    // this one to hold still.
    if (PauseManager::IsPaused()) {
        return;
    }
    if (m_IsDrinking) {
        Drink();
    } else if (m_ElapsedTimeDrinking < m_TimeDrinking) {
        // A sip goes on a moment after the finger lifts.
        m_ElapsedTimeDrinking += Time::Delta();
        Drink();
    }
}

// Lowers the level by speed times frame time, so the pace does not depend on the frame rate: from
// 1.0 at the default speed, 0.05 is reached after 0.95 / 0.35, about 2.7 seconds of drinking.
void DrinkStepView::Drink() {
    DynamicMixture* mixture = MixtureOf(m_Glass.Get());
    if (m_DrinkIsFinished || mixture == nullptr) {
        return;
    }
    const float level = mixture->CurrentMixtureRatio() - m_DrinkSpeed * Time::Delta();
    mixture->SetMixtureRatio(level);
    // Below this mark alpha follows the level, so 0.125 gives 0.125 / 0.25 = 0.5. The clamp covers
    // a last step that takes the level under zero.
    if (level <= RATIO_FOR_ICING_TO_DISSAPEAR && m_Glass->Icing() != nullptr) {
        SetIcingAlpha(std::clamp(level / RATIO_FOR_ICING_TO_DISSAPEAR, 0.0f, 1.0f));
    }
    if (mixture->CurrentMixtureRatio() <= RATIO_TO_CONSIDER_FINISHED) {
        OnDrinkingFinished();
    }
}

void DrinkStepView::SetIcingAlpha(float alpha) {
    for (const Ref<MeshRenderer>& renderer : m_IcingRenderers) {
        Material* material = renderer ? renderer->OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        Color color = material->MainColor();
        color.a = alpha;
        material->SetMainColor(color);
    }
}

void DrinkStepView::OnDrinkingFinished() {
    PausePrompt();
    // From here on Drink returns at once, even with the finger still down, so this method runs
    // once per filling.
    m_DrinkIsFinished = true;
    StopDrinkingSound();
    StopDrinkHint();
    // ResetDrink leaves m_SlurpSFXPlayed set, so a refilled glass ends without a second slurp.
    if (m_SlurpSFX && !m_SlurpSFXPlayed) {
        AudioManager::Instance().PlaySFX(m_SlurpSFX);
        m_SlurpSFXPlayed = true;
    }
    // EatStepView::OnUpdate counts this down and calls ShowResetButton when it runs out.
    m_ResetTimer = WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON;
}

void DrinkStepView::StopDrinkingSound() {
    if (m_LoopSFXLoop && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().StopLoopingSFX(std::string(DRINKING_SFX_TAG), false);
    }
}

void DrinkStepView::StartDrinkHint() {
    m_DrinkHint->StartAnimation();
}

void DrinkStepView::StopDrinkHint() {
    m_DrinkHint->StopAnimation();
}

void DrinkStepView::ShowResetButton() {
    EatStepView::ShowResetButton();
    if (m_Canvas) {
        m_Canvas->Disable();
    }
}

// Does not call the base, which would start the reset timer: here the level of the drink decides
// when the glass is finished, not the canvas.
void DrinkStepView::OnEatingCompleted() {
    if (m_Canvas) {
        m_Canvas->Disable();
    }
}

void DrinkStepView::ResetDrink() {
    m_DrinkIsFinished = false;
    HideResetButton();
    if (auto* mixture = MixtureOf(m_Glass.Get())) {
        mixture->Reset(m_StartRatio);
    }
    if (m_Glass && m_Glass->Icing() != nullptr) {
        SetIcingAlpha(1.0f);
    }
    StartDrinkHint();
    m_IsDrinking = false;
    // With the flag cleared and the timer at its limit, no remainder of the last sip drains the
    // fresh glass.
    m_ElapsedTimeDrinking = m_TimeDrinking;
    ResumePrompt();
}

// Leaving.

void DrinkStepView::OnStepChanged() {
    EatStepView::OnStepChanged();
    StopDrinkingSound();
    for (const Ref<BakingTouchableObject>& drinkable : m_Drinkables) {
        if (drinkable) {
            drinkable->SetIsActive(false);
        }
    }
}

void DrinkStepView::OnNextStep() {
    if (m_Glass && m_ItemPositionner) {
        m_ItemPositionner->UnregisterItem(*m_Glass);
    }
    EatStepView::OnNextStep();
}

void DrinkStepView::OnDestroy() {
    StopDrinkingSound();
    EatStepView::OnDestroy();
    m_Glass = nullptr;
    // The touchable objects can outlive this view, so those still alive must drop it as an
    // observer before the list goes.
    for (const Ref<BakingTouchableObject>& drinkable : m_Drinkables) {
        if (drinkable) {
            drinkable->UnregisterObserver(*this);
        }
    }
    m_Drinkables.clear();
}
