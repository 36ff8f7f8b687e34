/*
 * Shows ice turning to water as the blender runs. Init measures the cube layer once, and each
 * update turns the blending time into a ratio from 0 to 1 that drives the mixture, the sinking
 * layer and the processing animation. A reset returns these to the start, while leaving the step
 * forwards hides the ice and adds ice water to the bowl.
 */
#include "steps_finishing/ice_processor/ice_blender_content_controller.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/mixtures/dynamic_mixture.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/ice_processor/ice_cube_layer_ingredient.h"

#include <cmath>

void IceBlenderContentController::Describe(Fields& fields) {
    BlenderContentController::Describe(fields);
    fields.Add("m_IceCube", m_IceCube);
    fields.Add("m_IceProcessingAnimation", m_IceProcessingAnimation, Required);
}

void IceBlenderContentController::Init() {
    if (!m_IceCube) {
        m_IceCube = Owner().GetComponentInChildren<IceCubeLayerIngredient>(true);
    }
    // Without a layer the controller stays uninitialized, so the next blending update looks for
    // one again.
    if (!m_IceCube) {
        return;
    }
    // Heights are world positions. With the layer at 7, its highest cube at 10 and the clip line
    // at 4, the target height is 7 - (10 - 4) = 1.
    const Vector3 layer = m_IceCube->GetTransform().Position();
    m_BottomPosition = {layer.x, m_IceCube->GetLowestIceCubeHeight() + CLIP_LINE_RAISE, layer.z};
    m_IceCubeStartingPosition = layer;
    m_HighestCubePosition = {layer.x, m_IceCube->GetHighestIceCubePosition(), layer.z};
    // At full blending the top of the highest cube reaches the clip line.
    m_TargetPosition = {layer.x, layer.y - (m_HighestCubePosition.y - m_BottomPosition.y), layer.z};
    m_IsInitialized = true;
}

void IceBlenderContentController::SetMixtureRatio(float ratio) {
    if (auto* mixture = dynamic_cast<DynamicMixture*>(CurrentBowlContent())) {
        mixture->SetMixtureRatio(ratio);
    }
}

void IceBlenderContentController::UpdateBlendingAnimation(float speed, float timer, float duration) {
    // A layer placed in the template is measured too, once, where it stands when blending begins.
    if (!m_IsInitialized) {
        Init();
    }
    // A timer of 3 in a duration of 4 gives 0.75, and 5 in 4 is held at 1. A duration of zero
    // counts as fully blended, which also avoids the division.
    m_CurrentRatio = duration > 0.0f ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
    OnMixingAction(m_CurrentRatio);
    SetMixtureRatio(m_CurrentRatio);
    // At ratio 0 the clip line is left alone, so cubes made whole by a reset are not cut before
    // blending advances.
    if (m_CurrentRatio > 0.0f && m_IceCube) {
        m_IceCube->SetBottom(m_BottomPosition);
    }
    UpdateIceCubePosition(m_CurrentRatio);
    if (speed > PROCESSING_MIN_SPEED && m_CurrentRatio < PROCESSING_MAX_RATIO) {
        UpdateIceProcessingAnimation();
    }
}

void IceBlenderContentController::UpdateIceProcessingAnimation() {
    m_IceProcessingAnimation->Owner().SetActive(true);
    // Updates come repeatedly during a blend; starting only a stopped clip lets it play through.
    if (!m_IceProcessingAnimation->IsPlaying()) {
        m_IceProcessingAnimation->Play();
    }
}

void IceBlenderContentController::StopProcessingAnimation() {
    if (m_IceProcessingAnimation->IsPlaying()) {
        m_IceProcessingAnimation->Stop();
    }
}

float IceBlenderContentController::GetShakeOffset(float ratio) {
    // For ratios from 0 to 1 the sine's argument climbs from 0 towards 1 radian in each period.
    // The offset thus rises from 0 to just under 0.84 of the amplitude, then drops back to 0.
    return SHAKE_AMPLITUDE * std::sin(std::fmod(ratio, SHAKE_PERIOD) / SHAKE_PERIOD);
}

void IceBlenderContentController::UpdateIceCubePosition(float ratio) {
    if (!m_IceCube || !m_IsInitialized) {
        return;
    }
    if (ratio < 1.0f) {
        m_IceCube->Show();
    } else {
        m_IceCube->Hide(0.0f);
    }
    // With heights 7 at the start and 1 at the target, a ratio of 0.5 puts the layer at 4.
    Vector3 position = m_IceCubeStartingPosition + (m_TargetPosition - m_IceCubeStartingPosition) * ratio;
    position.x += GetShakeOffset(ratio);
    // The layer keeps its present depth instead of going back to the measured one.
    position.z = m_IceCube->GetTransform().Position().z;
    m_IceCube->GetTransform().SetPosition(position);
}

void IceBlenderContentController::ResetBlendingStep() {
    BlenderContentController::ResetBlendingStep();
    StopProcessingAnimation();
    m_CurrentRatio = 0.0f;
    if (m_IceCube) {
        m_IceCube->SetBottom({0.0f, ALL_CUBES_DRAWN, 0.0f});
    }
    SetMixtureRatio(0.0f);
    // An unmeasured layer has no starting position to return to, so it stays where it is.
    if (m_IceCube && m_IsInitialized) {
        m_IceCube->GetTransform().SetPosition(m_IceCubeStartingPosition);
    }
}

// Changes the mixture only; the ice layer and the animation are left as they are.
void IceBlenderContentController::SetRatio(float ratio) {
    m_CurrentRatio = ratio;
    SetMixtureRatio(ratio);
}

void IceBlenderContentController::UpdateContentAverageTint(float liquidRatio, float solidRatio,
                                                           const Color& averageTint) {
    // Until the step has been left forwards, blending progress stands in for the liquid ratio in
    // the tint.
    BlenderContentController::UpdateContentAverageTint(m_IsBlendingFinished ? liquidRatio : m_CurrentRatio, solidRatio,
                                                       averageTint);
}

void IceBlenderContentController::OnStepChanged() {
    BlenderContentController::OnStepChanged();
    // The step view sets this flag before the change. It serves for one change only: going back
    // adds no water and leaves the ice as it is.
    if (m_IsLeavingBackwards) {
        m_IsLeavingBackwards = false;
        return;
    }
    // Does nothing for an unmeasured layer, which is why the layer is looked up and hidden
    // separately below.
    UpdateIceCubePosition(1.0f);
    // Ice that was never blended is gone all the same once the jug holds ice water.
    if (!m_IceCube) {
        m_IceCube = Owner().GetComponentInChildren<IceCubeLayerIngredient>(true);
    }
    if (m_IceCube) {
        m_IceCube->Hide(0.0f);
    }
    if (Bowl* bowl = Owner().GetComponent<Bowl>()) {
        if (!RecipeManager::IsInstanceNull()) {
            RecipeManager::Instance().AddIngredientToRecipe(ICE_WATER, ICE_WATER_QUANTITY,
                                                            BakingEnums::eIngredientUnit::ML);
        }
        bowl->AddIngredient(ICE_WATER, ICE_WATER_QUANTITY, false);
    }
    // From here on the tint follows the liquid ratio passed in.
    m_IsBlendingFinished = true;
    m_IceProcessingAnimation->Owner().SetActive(false);
}
