// What a recipe step says: its intro, the prompt that comes back while the child waits, and its outro.

#include "audio/audio_manager.h"
#include "audio/narrators/baking_vo_controller.h"
#include "core/pause/pause_manager.h"
#include "engine/platform/random.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/pulse_next_button_animation.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/photos/recipe_gallery_saver.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_view.h"

namespace {

// Plays one line picked at random; the variants in a group are alternatives, and an empty group
// stays silent.
void PlayOneOf(const RecipeStep::VOGroup& group) {
    if (group.empty()) {
        return;
    }
    BakingVOController::Instance().PlayVO(group[Random::Index(group.size())], {}, false, false);
}

// Requests one line from each group in order: three groups of two variants give three lines, not
// six.
void PlayEach(const RecipeStep::VOGroups& groups) {
    for (const RecipeStep::VOGroup& group : groups) {
        PlayOneOf(group);
    }
}

} // namespace

// Voice-overs and the prompt countdown.

bool RecipeStepView::PlayFTUXIntroVOs() {
    // True tells PlayIntroVOs that the first-time lines replace the usual intro.
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    if (recipe == nullptr || !recipe->IsFirstTimeUserExperience() || !m_RecipeStep ||
        m_RecipeStep->FTUXIntroVOs().empty()) {
        return false;
    }
    PlayEach(m_RecipeStep->FTUXIntroVOs());
    return true;
}

void RecipeStepView::PlayIntroVOs() {
    if (PlayFTUXIntroVOs() || !m_RecipeStep) {
        return;
    }
    PlayEach(m_RecipeStep->IntroVOs());
}

bool RecipeStepView::PlayCustomVO(const std::string& key) {
    if (!m_RecipeStep || !m_RecipeStep->CustomVOs().contains(key)) {
        return false;
    }
    PlayOneOf(m_RecipeStep->CustomVOs().at(key));
    return true;
}

// False means only that the key is unknown. A known key with an empty group gives true, though
// nothing is said.
bool RecipeStepView::PlayPromptVO(const std::string& key) {
    if (!m_RecipeStep || !m_RecipeStep->PromptVOs().contains(key)) {
        return false;
    }
    RecipeStep::VOGroup& group = m_RecipeStep->PromptVOs().at(key);
    if (group.empty()) {
        return true;
    }
    // Held by reference, so the increment below is kept in the step's own data; a copy would lose
    // it.
    BakingVOController::sVOInfo& line = group[Random::Index(group.size())];
    BakingVOController::Instance().PlayVO(line, {}, false, false);
    ++line.m_CurrentTimeIndex;
    return true;
}

// Zero switches the countdown off, because UpdatePromptCountdown does nothing at zero or below.
void RecipeStepView::ResumePrompt() {
    m_CurrentTimeRemainingToPlayVOPrompt =
        m_RecipeStep && !m_RecipeStep->CurrentPromptKey().empty() ? m_RecipeStep->CurrentPromptTime() : 0.0f;
}

void RecipeStepView::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    UpdatePromptCountdown();
    UpdateOutroGuard();
    UpdateConfettiTime();
}

void RecipeStepView::UpdatePromptCountdown() {
    if (State() != eStateId::OPENED || m_SpecialOrderHint || !m_RecipeStep ||
        m_RecipeStep->CurrentPromptKey().empty() || m_CurrentTimeRemainingToPlayVOPrompt <= 0.0f) {
        return;
    }
    // While the narrator cannot take a line, the wait starts afresh. With a prompt time of 8
    // seconds and 3 left, it goes back to 8, so the full silence passes before the prompt.
    if (!BakingVOController::Instance().CanPlayVO()) {
        m_CurrentTimeRemainingToPlayVOPrompt = m_RecipeStep->CurrentPromptTime();
        return;
    }
    m_CurrentTimeRemainingToPlayVOPrompt -= Time::Delta();
    if (m_CurrentTimeRemainingToPlayVOPrompt <= 0.0f) {
        m_CurrentTimeRemainingToPlayVOPrompt = m_RecipeStep->CurrentPromptTime();
        PlayPromptVO(m_RecipeStep->CurrentPromptKey());
    }
}

void RecipeStepView::UpdateOutroGuard() {
    // The narrator calls back only when it has played a line: one that it dropped would hold the step for ever.
    if (m_PlayingOutroVOs && BakingVOController::Instance().CanPlayVO() &&
        !BakingVOController::Instance().IsVOPlaying()) {
        OnOutroVOsEnded();
    }
}

// The timer runs on during the outro, but the payoff cannot end until m_PlayingOutroVOs is
// cleared.
void RecipeStepView::UpdateConfettiTime() {
    if (!m_IsPlayingConfetti) {
        return;
    }
    m_Timer += Time::Delta();
    if (m_Timer >= CONFETTI_DURATION && !m_PlayingOutroVOs) {
        OnPayoffEnded();
    }
}

// Finishing the step.

void RecipeStepView::OnStepFinish() {
    m_StepState = eStepState::STEP_CLOSING;
    OnFinish();
    // The requests must be refreshed before the status below, which reads what they have
    // accomplished.
    UpdateSpecialOrderRequests();
    // The order is complete once a step ends with all it asked for.
    UpdateSpecialOrderStatus();
    InactivityManager::Instance().StopAllInactivityObjects();
    InactivityManager::Instance().ClearList();
    ExecuteActions(RecipeAction::eActionTime::END);
    // With a photo to take, the outro waits for the saver's callback; otherwise it begins at once.
    if (m_RecipeStep && m_RecipeStep->TakeRecipePhoto()) {
        RecipeGallerySaver::Instance().SaveToGallery(*this, {this, &RecipeStepView::OnOutro});
    } else {
        OnOutro();
    }
}

void RecipeStepView::OnOutro() {
    if (!m_RecipeStep || m_RecipeStep->OutroVOs().empty()) {
        OnNextStep();
        return;
    }
    HideNextButton();
    // With voices off the confetti is left to StartClosingSequence, which still plays it because
    // m_HasPlayedConfetti stays false.
    if (m_RecipeStep->PlayConfettiOnSuccess() && !m_HasPlayedConfetti && AudioManager::Instance().IsVOEnabled()) {
        PlayConfetti();
    }
    PlayOutroVOs();
}

void RecipeStepView::PlayOutroVOs() {
    PlayEach(m_RecipeStep->OutroVOs());
    m_PlayingOutroVOs = !m_RecipeStep->OutroVOs().empty();
    // After the lines, since every request clears the narrator's callback.
    BakingVOController::Instance().m_OnQueuedVOsEnded.Add(this, &RecipeStepView::OnOutroVOsEnded);
}

// Reached from the narrator's callback or from UpdateOutroGuard, whichever comes first. The flag
// is cleared before OnNextStep, so the second arrival returns early and the step advances once.
void RecipeStepView::OnOutroVOsEnded() {
    if (!m_PlayingOutroVOs) {
        return;
    }
    m_PlayingOutroVOs = false;
    if (!BakingVOController::IsInstanceNull()) {
        BakingVOController::Instance().m_OnQueuedVOsEnded.Remove(this, &RecipeStepView::OnOutroVOsEnded);
    }
    OnNextStep();
}
