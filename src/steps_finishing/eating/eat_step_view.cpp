/*
 * Replaces a dessert on screen with a photo of it on a canvas, which is then eaten bite by bite.
 * OnDisplayCompleted starts a fade; OnUpdate runs it down and, a frame later, starts Initialize,
 * which takes the photo, fills the canvas through ResetCanvas and opens the view. From then on
 * OnNotify drives the step with touches, canvas progress and the reset button. Finishing starts a
 * second timer in OnUpdate that brings up the reset button, which leads back to ResetCanvas with
 * the same photo. The real item stays hidden meanwhile, until OnPreviousStep or Reset switches it
 * on again.
 */
#include "steps_finishing/eating/eat_step_view.h"

#include "cooking/bowls/bowl.h"
#include "cooking/desserts/dessert.h"
#include "core/pause/pause_manager.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/layers.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/touchable_component.h"
#include "recipe_engine/photos/baking_photo_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/drawing/canvas_evaluation.h"
#include "steps_finishing/eating/crumbs.h"
#include "steps_finishing/eating/eating_canvas.h"

using OrvikStudios::Drawing::CanvasEvaluation;
using TouchState = TouchableComponent::TouchableComponentState;

void EatSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_DessertAnchor", m_DessertAnchor);
}

void EatStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_Canvas", m_Canvas, Required);
    fields.Add("m_ResetButton", m_ResetButton, Required);
    fields.Add("m_EatHint", m_EatHint);
}

EatSceneSetup* EatStepView::CustomSceneSetup() const {
    return dynamic_cast<EatSceneSetup*>(GetSceneSetup());
}

// Loading and opening.

void EatStepView::OnCreate() {
    RecipeStepView::OnCreate();
    // Nothing of the canvas shows before the photo is on it.
    ShowCanvasRenderer(false);
}

void EatStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    m_CanvasEvaluation = Owner().GetComponentInChildren<CanvasEvaluation>(true);
    m_Canvas->RegisterObserver(*this);
    m_ResetButton->RegisterObserver(*this);
    // Next stays hidden until a first touch, a finished dessert or a step with nothing to eat
    // brings it up.
    HideNextButton();
}

void EatStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const RecipeStep* step = GetStep();
    const std::string itemId = step != nullptr ? step->RetrieveComponentIDByTag(ITEM_TAG) : std::string();
    m_RecipeItem = itemId.empty() ? nullptr : RecipeManager::Instance().GetRecipeItem(itemId);
    if (m_RecipeItem) {
        // A subclass may choose another parent after the base call. While it is null, the fade and
        // the filling of the canvas do nothing.
        m_EatableParent = m_RecipeItem->DecorativeAnchor();
    } else {
        Log::Warning("** EatStepView LoadStep: no item tagged {} in the step", ITEM_TAG);
    }
    HideResetButton();
}

void EatStepView::StartOpeningSequence() {
    RegisterRecipeItemWithSceneSetup();
    RecipeStepView::StartOpeningSequence();
}

void EatStepView::RegisterRecipeItemWithSceneSetup() {
    ShowItemAtDessertAnchor(false);
}

void EatStepView::ShowItemAtDessertAnchor(bool shouldMove) {
    const EatSceneSetup* setup = CustomSceneSetup();
    // Without a setup of the right type or its anchor, the item is neither placed nor registered
    // here.
    if (!m_RecipeItem || setup == nullptr || setup->DessertAnchor() == nullptr) {
        return;
    }
    const Transform& anchor = *setup->DessertAnchor();
    RegisterRecipeItem(*m_RecipeItem, anchor.Position(), anchor.LocalScale(), true, shouldMove);
}

void EatStepView::OnDisplayCompleted() {
    // The view opens once the non-food parts have faded and the photo is taken.
    m_FadeOutTimer = FADE_OUT_TIME;
}

// Every frame.

void EatStepView::OnUpdate() {
    RecipeStepView::OnUpdate();
    if (PauseManager::IsPaused()) {
        return;
    }
    // The exchange clears the flag as it is read, so one fade starts Initialize once. The flag is
    // set further down in this method, which puts the photo a frame after the last fade step.
    if (std::exchange(m_ShouldInitialize, false)) {
        StartRoutine(Initialize());
    }
    if (m_FadeOutTimer > 0.0f) {
        m_FadeOutTimer -= Time::Delta();
        // Twice the remaining time, clamped, keeps the parts opaque until half a second is left:
        // 0.5 gives 1, 0.25 gives 0.5, and a timer run below zero gives 0.
        SetNonEatableAlpha(std::clamp(m_FadeOutTimer * 2.0f, 0.0f, 1.0f));
        if (m_FadeOutTimer <= 0.0f) {
            m_FadeOutTimer = 0.0f;
            OnFadeOutCompleted();
        }
    }
    // The countdown ends at or below zero, where the outer test skips it, so the button is shown
    // once per start of the timer.
    if (m_ResetTimer > 0.0f) {
        m_ResetTimer -= Time::Delta();
        if (m_ResetTimer <= 0.0f) {
            ShowResetButton();
        }
    }
}

void EatStepView::SetNonEatableAlpha(float alpha) {
    if (!m_EatableParent) {
        return;
    }
    const int eatable = Layers::Named(EATABLE_LAYER);
    const int face = Layers::Named(FACE_LAYER);
    const auto isFood = [eatable, face](const Component& part) {
        const int layer = part.Owner().Layer();
        return layer == eatable || layer == face;
    };
    for (OrvikSprite* sprite : m_EatableParent->GetComponentsInChildren<OrvikSprite>(true)) {
        if (!isFood(*sprite)) {
            sprite->SetAlpha(alpha);
        }
    }
    // Plain sprites, such as a plate, fade with the rest rather than vanish with the item.
    for (SpriteRenderer* sprite : m_EatableParent->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (!isFood(*sprite)) {
            Color tint = sprite->Tint();
            tint.a = alpha;
            sprite->SetTint(tint);
        }
    }
}

void EatStepView::OnFadeOutCompleted() {
    m_ShouldInitialize = true;
}

Routine EatStepView::Initialize() {
    // The photo waits until the frame is over, and it must come before ResetCanvas, which puts it
    // on the canvas and builds the checkpoints from it.
    co_await EndOfFrame();
    m_EatableTexture = BakingPhotoManager::Instance().TakeDessertPhoto(LayerMask::Only(Layers::Named(EATABLE_LAYER)));
    ResetCanvas(true);
    if (m_EatableParent) {
        m_EatableParent->SetActive(false);
    }
    OnViewOpened();
}

// The canvas.

void EatStepView::ShowCanvasRenderer(bool isShown) {
    if (Renderer* renderer = m_Canvas->GetRenderer()) {
        renderer->SetEnabled(isShown);
    }
}

// Serves both the first filling and a refill. Only the first needs checkpoints, since a refill
// reuses the same photo. The eatable parent is active just while the canvas is enabled on it, then
// hidden so that the photo takes its place.
void EatStepView::ResetCanvas(bool generateCheckpoints) {
    HideResetButton();
    if (!m_EatableParent) {
        return;
    }
    m_EatableParent->SetActive(true);
    m_Canvas->Enable(*m_EatableParent);
    Renderer* renderer = m_Canvas->GetRenderer();
    if (renderer != nullptr) {
        renderer->OwnMaterial()->SetTexture(SOURCE_TEXTURE_PROPERTY, m_EatableTexture);
        if (generateCheckpoints) {
            m_Canvas->GenerateReadableTextureCheckpoints(*renderer, SOURCE_TEXTURE_PROPERTY);
        }
    }
    m_EatableParent->SetActive(false);
    ShowCanvasRenderer(true);
    m_Canvas->Clear(Color{0.0f, 0.0f, 0.0f, 0.0f});
    Transform& canvasTransform = m_Canvas->GetTransform();
    const Vector3 position = canvasTransform.Position();
    // Smaller z counts as nearer the camera: renderers at 4, 2.5 and 3 give 2.5, and the canvas
    // goes to 1.5, in front of them all. With no item or no renderers the nearest is taken as 0,
    // which gives -1.
    canvasTransform.SetPosition({position.x, position.y, GetNearestRendererPositionFromCamera() - 1.0f});
    if (m_EatHint) {
        m_EatHint->SetActive(true);
    }
    ResumePrompt();
}

float EatStepView::GetNearestRendererPositionFromCamera() const {
    if (!m_RecipeItem) {
        return 0.0f;
    }
    const std::vector<Renderer*> renderers = m_RecipeItem->Owner().GetComponentsInChildren<Renderer>(true);
    if (renderers.empty()) {
        return 0.0f;
    }
    float nearest = renderers.front()->GetTransform().Position().z;
    for (const Renderer* renderer : renderers) {
        nearest = std::min(nearest, renderer->GetTransform().Position().z);
    }
    return nearest;
}

void EatStepView::ShowResetButton() {
    m_ResetButton->Owner().SetActive(true);
}

void EatStepView::HideResetButton() {
    m_ResetButton->Owner().SetActive(false);
}

// Eating.

void EatStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    if (!m_RecipeItem || !m_EatableParent) {
        // Nothing to eat: the child can still leave.
        ShowNextButtonOnce();
    }
    if (!m_RecipeItem) {
        return;
    }
    if (const auto* dessert = m_RecipeItem.As<Dessert>()) {
        SetCrumbColors(dessert->DessertColors());
    } else if (const auto* bowl = m_RecipeItem.As<Bowl>()) {
        // A bowl supplies its average tint as the only crumb colour; an item that is neither
        // dessert nor bowl leaves the crumbs' colours as they are.
        SetCrumbColors({bowl->GetAverageTint()});
    }
}

void EatStepView::SetCrumbColors(std::vector<Color> colors) {
    if (Crumbs* crumbs = m_Canvas->GetCrumbs()) {
        crumbs->SetColors(std::move(colors));
    }
}

void EatStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    // The reset button is tested first and returns, so the event that fires it is not also read as
    // a touch on the dessert.
    if (m_ResetButton->IsFired(sender, args)) {
        ResetCanvas(false);
        return;
    }
    if (const auto* evaluation = args.Object<CanvasEvaluation>(); evaluation != nullptr) {
        if (evaluation->Percentage() >= 1.0f) {
            OnEatingCompleted();
        }
        return;
    }
    if (args == TouchState::TouchBegan) {
        PausePrompt();
        ShowNextButtonOnce();
        if (m_EatHint && m_EatHint->IsActiveInHierarchy()) {
            m_EatHint->SetActive(false);
        }
    } else if (args == TouchState::TouchEnded) {
        // A release partway through leaves the prompt paused; it resumes here only when the
        // dessert is wholly eaten.
        if (m_CanvasEvaluation && m_CanvasEvaluation->Percentage() >= 1.0f) {
            ResumePrompt();
        }
    }
}

void EatStepView::OnEatingCompleted() {
    m_ResetTimer = WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON;
    m_Canvas->Disable();
    // A bite that finishes the dessert disables the canvas before it can report the touch.
    ShowNextButtonOnce();
}

void EatStepView::ShowNextButtonOnce() {
    // The button's own visibility serves as the once-only flag, so repeated touches do not call
    // ShowNextButton again.
    if (m_NextButton && !m_NextButton->Owner().IsActiveInHierarchy()) {
        ShowNextButton();
    }
}

// Leaving.

void EatStepView::OnStepChanged() {
    RecipeStepView::OnStepChanged();
    HideResetButton();
}

void EatStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    if (m_EatableParent) {
        // The item comes from the recipe and is not this view's own, so the step before needs it
        // visible, with its faded parts opaque again.
        m_EatableParent->SetActive(true);
        SetNonEatableAlpha(1.0f);
    }
}

void EatStepView::Reset() {
    RecipeStepView::Reset();
    if (m_EatableParent) {
        m_EatableParent->SetActive(true);
    }
}

void EatStepView::OnDestroy() {
    if (m_Canvas) {
        m_Canvas->UnregisterObserver(*this);
    }
    // The photo is this step's alone: left with the photo manager, it would stay in memory on the map.
    if (m_EatableTexture && !BakingPhotoManager::IsInstanceNull() &&
        BakingPhotoManager::Instance().DessertPhoto() == m_EatableTexture) {
        // Reached only while the manager still holds this step's photo, so one set by another step
        // since then is kept.
        BakingPhotoManager::Instance().SetDessertPhoto(nullptr);
    }
    m_EatableTexture = nullptr;
    m_RecipeItem = nullptr;
    m_EatableParent = nullptr;
    // An Initialize still waiting for the end of its frame must not go on with the references
    // cleared above.
    StopAllRoutines();
    RecipeStepView::OnDestroy();
}
