/*
 * Runs the views that close a recipe: one shows the item with confetti, one plays a payoff
 * sequence around it, and one shows a line of text. The first two find their item through a tag on
 * the step while loading, and use it once the step starts. In the confetti view a single
 * countdown, m_Timer, is advanced by OnUpdate and ends in OnTimerEnded. The sequence view passes
 * its finishing method along as a callback, so the end of the sequence ends the step.
 */
#include "steps_finishing/payoff/payoff_step_views.h"

#include "activities_party/payoff/minigame_payoff_sequence.h"
#include "audio/audio_manager.h"
#include "core/interpolation/interpolation_animation.h"
#include "core/pause/pause_manager.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/text/text_renderer.h"
#include "flow/presentation/effects/confetti_maker.h"
#include "goals/special_orders/special_order.h"
#include "goals/special_orders/special_order_item.h"
#include "recipe_engine/pause/baking_pause_panel_controller.h"
#include "recipe_engine/photos/baking_photo_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"

namespace {

// The lookup takes two hops: the step turns the tag into a component id, and the recipe manager
// turns the id into an item. A null step or an empty id gives null, so callers test the result.
RecipeItem* TaggedSceneItem(const RecipeStep* step, std::string_view tag) {
    if (step == nullptr) {
        return nullptr;
    }
    const std::string id = step->RetrieveComponentIDByTag(tag);
    return id.empty() ? nullptr : RecipeManager::Instance().GetRecipeItem(id);
}

} // namespace

void PayoffStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_SpecialOrderItem", m_SpecialOrderItem);
    fields.Add("m_MainAnchor", m_MainAnchor);
    fields.Add("m_ConfettiMaker", m_ConfettiMaker);
    fields.Add("m_SpecialOrderAnchor", m_SpecialOrderAnchor);
    fields.Add("m_SpecialOrderClip", m_SpecialOrderClip);
}

void PayoffStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    m_SceneItem = TaggedSceneItem(GetStep(), PAYOFF_SCENE_ITEM);
    if (m_SceneItem && m_MainAnchor) {
        RegisterRecipeItem(*m_SceneItem, m_MainAnchor->Position(), m_MainAnchor->LocalScale(), true, true);
    }
}

void PayoffStepView::OnViewOpened() {
    const PayoffRecipeStep* step = Step();
    // The photo is taken ahead of the base class's opening work, and only if the step's setting,
    // on by default, has not been turned off.
    if (step != nullptr && step->TakeRecipePhotoInPayoff()) {
        BakingPhotoManager::Instance().TakeRecipePhoto();
    }
    RecipeStepView::OnViewOpened();
}

void PayoffStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    // Nothing else in this step shows Next, and without it the recipe could not end.
    ShowNextButton();
    // The finished treat is celebrated as it arrives, not only once the child has moved on.
    StartConfetti();
}

void PayoffStepView::OnTimerEnded() {
    // The shower stops after its while; the pieces already falling land.
    if (m_ConfettiMaker) {
        m_ConfettiMaker->End();
    }
}

void PayoffStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    PayoffRecipeStep* step = Step();
    if (SpecialOrder* order = step != nullptr ? step->CompletedSpecialOrder() : nullptr) {
        order->SetIsCompleted(false);
        // Forgetting the name means that going back again will not reopen the same order.
        step->SetCompletedSpecialOrder(nullptr);
    }
}

void PayoffStepView::OnUpdate() {
    RecipeStepView::OnUpdate();
    // Zero means no countdown is running. A pause holds the time where it is.
    if (PauseManager::IsPaused() || m_Timer <= 0.0f) {
        return;
    }
    m_Timer -= Time::Delta();
    if (m_Timer <= 0.0f) {
        // Pinning the time to zero makes the check above stop later frames, so OnTimerEnded runs
        // once for each countdown.
        m_Timer = 0.0f;
        OnTimerEnded();
    }
}

void PayoffStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    if (dynamic_cast<ConfettiMaker*>(&sender) != nullptr) {
        OnConfettiEnded();
    }
}

void PayoffStepView::StartConfetti() {
    if (m_ConfettiMaker) {
        m_ConfettiMaker->Begin();
    }
    AudioManager::Instance().PlayPayoffSFX(false);
    // The countdown starts, and the sound plays, even when there is no confetti maker. The order
    // card uses the same m_Timer, so whichever sets it last decides when OnTimerEnded runs.
    m_Timer = CONFETTI_DURATION;
}

void PayoffStepView::DisplaySpecialOrder() {
    if (!m_SpecialOrderItem || !m_SpecialOrderAnchor) {
        return;
    }
    // An earlier move is stopped first, so that two animations do not pull the same card at once.
    if (m_CurrentAnimation) {
        m_CurrentAnimation->StopAnimation();
    }
    InterpolationAnimation& move = InterpolationAnimation::InterpolateObject(
        m_SpecialOrderItem->Owner(), m_SpecialOrderAnchor->Position(), m_SpecialOrderAnchor->EulerAngles(),
        Vector3(1.0f), SPECIAL_ORDER_ANIMATION_DURATION, InterpolationAnimation::Quad,
        {this, &PayoffStepView::OnSpecialOrderDisplayed}, true);
    // The target comes from the anchor's Position, not from a local one, so the move must not be
    // read as relative to the card's parent. This is set before the start.
    move.SetIsLocal(false);
    move.StartAnimation();
    m_CurrentAnimation = &move;
}

void PayoffStepView::OnSpecialOrderDisplayed(SceneObject& animatedObject) {
    // The move is over, so the reference is dropped and OnDestroy will not try to stop it.
    m_CurrentAnimation = nullptr;
    m_Timer = SPECIAL_ORDER_DELAY;
    if (m_SpecialOrderClip) {
        AudioManager::Instance().PlaySFX(m_SpecialOrderClip);
    }
}

void PayoffStepView::OnDestroy() {
    // The move calls back into this view when it arrives, so it is stopped before the view goes
    // away.
    if (m_CurrentAnimation) {
        m_CurrentAnimation->StopAnimation();
        m_CurrentAnimation = nullptr;
    }
    RecipeStepView::OnDestroy();
}

void CustomPayoffSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_PayoffAnchor", m_PayoffAnchor, Required);
    fields.Add("m_SceneItemAnchor", m_SceneItemAnchor, Required);
}

void CustomPayoffStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_PayoffSequence", m_PayoffSequence);
}

// Gives null when the scene has no setup or one of another type; both callers check for that.
CustomPayoffSceneSetup* CustomPayoffStepView::CustomSceneSetup() const {
    return dynamic_cast<CustomPayoffSceneSetup*>(GetSceneSetup());
}

void CustomPayoffStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    InitializeSceneItem();
}

// The item is first placed at the scene item anchor. The payoff anchor comes into play only when
// the sequence starts, which also needs the m_SceneItem found here.
void CustomPayoffStepView::InitializeSceneItem() {
    m_SceneItem = TaggedSceneItem(GetStep(), PAYOFF_SCENE_ITEM);
    const CustomPayoffSceneSetup* setup = CustomSceneSetup();
    Transform* anchor = setup != nullptr ? setup->SceneItemAnchor() : nullptr;
    if (m_SceneItem && anchor != nullptr) {
        RegisterRecipeItem(*m_SceneItem, anchor->Position(), anchor->LocalScale(), true, true);
    }
}

void CustomPayoffStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    // The pause panel is optional here, so it is hidden only when an instance exists.
    if (!BakingPausePanelController::IsInstanceNull()) {
        BakingPausePanelController::Instance().Hide();
    }
    PlayPayoffSequence({this, &CustomPayoffStepView::OnStepFinish});
}

void CustomPayoffStepView::PlayPayoffSequence(Callback<> onComplete) {
    const CustomPayoffSceneSetup* setup = CustomSceneSetup();
    if (!m_PayoffSequence || !m_SceneItem || setup == nullptr || setup->PayoffAnchor() == nullptr) {
        Log::Warning("{}: m_PayoffSequence is null.", Owner().Path());
        // The callback runs even though nothing was played, because it is what finishes the step;
        // without it the recipe would stay here.
        onComplete();
        return;
    }
    // The sequence gets its anchor and centerpiece before Play, which takes over the callback.
    m_PayoffSequence->SetAnchor(*setup->PayoffAnchor());
    m_PayoffSequence->SetCenterpiece(m_SceneItem->GetTransform());
    m_PayoffSequence->Play(std::move(onComplete));
}

void EmptyStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_TextMesh", m_TextMesh);
}

void EmptyStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const EmptyRecipeStep* step = Step();
    if (m_TextMesh && step != nullptr) {
        m_TextMesh->SetText(step->SceneText());
    }
    // Next is shown even if the text could not be set, so the step can still be left.
    ShowNextButton();
}
