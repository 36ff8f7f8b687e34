// How a recipe step closes: confetti or a check mark for a step done, then its items leave.

#include "audio/audio_manager.h"
#include "flow/presentation/effects/confetti_maker.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/scene_helpers/baking_common_functions.h"

namespace {

constexpr const char* CONFETTI_TEMPLATE = "ConfettiMaker";
constexpr const char* CONFETTI_FOLDER = "Confetti";

} // namespace

// Closing, confetti and payoff.

void RecipeStepView::StartClosingSequence() {
    RecipeManager::Instance().OnStepClosing();
    CloseTray();
    switch (m_StepState) {
    case eStepState::GOING_TO_PREVIOUS:
        HideItems(false);
        break;
    case eStepState::GOING_TO_NEXT:
        if (m_RecipeStep && m_RecipeStep->PlayConfettiOnSuccess() && !m_HasPlayedConfetti) {
            PlayConfetti();
        } else if (m_RecipeStep && m_RecipeStep->ShowCheckmarkOnSuccess()) {
            BakingCommonFunctions::Instance().ShowCheckmark(Vector3(0.0f), {this, &RecipeStepView::OnPayoffEnded});
        } else {
            OnPayoffEnded();
        }
        break;
    case eStepState::EXITING:
        View::StartClosingSequence();
        break;
    default:
        // Another action closes the view while it plays: it goes as a quit would, or the flow would wait for ever.
        m_StepState = eStepState::EXITING;
        View::StartClosingSequence();
        break;
    }
}

void RecipeStepView::PlayConfetti() {
    CloseTray();
    ConfettiMaker* confetti = RecipeAssetsLoader::LoadAssetItem<ConfettiMaker>(CONFETTI_TEMPLATE, CONFETTI_FOLDER);
    if (confetti == nullptr) {
        OnPayoffEnded();
        return;
    }
    m_Confetti = confetti;
    confetti->Owner().SetParent(&Owner());
    confetti->Begin();
    AudioManager::Instance().PlayShortPayoffSFX(m_RecipeStep && m_RecipeStep->MuteMusicForConfetti());
    m_Timer = 0.0f;
    m_HasPlayedConfetti = true;
    m_IsPlayingConfetti = true;
}

void RecipeStepView::OnPayoffEnded() {
    if (m_Confetti) {
        m_Confetti->End();
    }
    m_IsPlayingConfetti = false;
    // During the outro the confetti ends nothing: the closing that follows it does.
    if (State() != eStateId::CLOSING || m_HasEndedPayoff) {
        return;
    }
    m_HasEndedPayoff = true;
    HideItems(true);
}
