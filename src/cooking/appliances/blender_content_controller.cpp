/*
 * Shows in the jug what the blender above it is doing. BlenderBase calls UpdateBlendingAnimation
 * while the blades turn, and speed and timer become mixing progress, tint, swirl and hidden
 * layers. The swirl goes from a start clip into a cycle clip; an end clip or a fade closes it.
 * ResetBlendingStep undoes all of this for a new attempt, and two flags remember between updates
 * whether the swirl has started and whether it has been settled.
 */
#include "cooking/appliances/blender_content_controller.h"

#include "cooking/appliances/blender_layer.h"
#include "cooking/appliances/blender_layer_controller.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"

#include <algorithm>

void BlenderContentController::Describe(Fields& fields) {
    BowlContentController::Describe(fields);
    fields.Add("m_BlenderLayerController", m_BlenderLayerController, Required);
    fields.Add("m_BlenderAnimation", m_BlenderAnimation);
    fields.Add("m_BlenderStartAnimationName", m_BlenderStartAnimationName);
    fields.Add("m_BlenderEndAnimationName", m_BlenderEndAnimationName);
    fields.Add("m_BlenderCycleAnimationName", m_BlenderCycleAnimationName);
    fields.Add("m_LayerFadeOutDuration", m_LayerFadeOutDuration);
    fields.Add("m_ForceExplosionColor", m_ForceExplosionColor);
    fields.Add("m_ExplosionColor", m_ExplosionColor);
    fields.Add("m_UseContentExplosionColor", m_UseContentExplosionColor);
    fields.Add("m_FadeBlenderAnimationEnd", m_FadeBlenderAnimationEnd);
    fields.Add("m_FadeBlenderAnimationEndDuration", m_FadeBlenderAnimationEndDuration);
}

void BlenderContentController::OnStart() {
    BowlContentController::OnStart();
    // Leaves the jug ready for a first blend through the same path that a failed one takes.
    ResetBlendingStep();
}

void BlenderContentController::OnDestroy() {
    BowlContentController::OnDestroy();
    m_BlenderAnimation = nullptr;
}

// Runs at the start and after a failure. Layers are shown and unmixed, the bowl's tint and state
// renewed, and the swirl returned to its first frame.
void BlenderContentController::ResetBlendingStep() {
    m_BlenderLayerController->ShowLayers();
    for (const Ref<BlenderLayer>& layer : m_BlenderLayerController->Layers()) {
        if (layer) {
            layer->SetMixedRatio(0.0f);
        }
    }
    // Looked up now: the bowl may not have found its controller yet when this one starts.
    if (Bowl* bowl = Owner().GetComponent<Bowl>()) {
        bowl->UpdateAverageTint();
        bowl->Reset();
    }
    // Both flags have to go: the first would keep the start clip from being played again, the
    // second would keep the blades' speed from reaching the swirl.
    m_BlenderAnimationStarted = false;
    m_IsSettled = false;
    ResetAnimation();
}

void BlenderContentController::UpdateBlendingAnimation(float speed, float timer, float duration) {
    // Not capped: 6 seconds of 4.5 give 1.33. A duration of zero counts as fully blended and
    // avoids the division.
    const float ratio = duration > 0.0f ? timer / duration : 1.0f;
    BowlContentController::OnMixingAction(ratio);
    ShowBlendedPieces(ratio);
    if (m_BlenderAnimation) {
        if (!m_BlenderAnimationStarted) {
            m_BlenderAnimationStarted = true;
            StartBlenderAnimation();
        }
        // BlenderBase keeps calling while the blades run down after a success. Without this check
        // those calls would set a settled cycle clip moving again.
        if (!m_IsSettled) {
            SetBlenderAnimationSpeed(speed);
        }
    }
    const bool isFading = m_LayerFadeOutDuration > 0.0f && timer < m_LayerFadeOutDuration;
    HideLayers(isFading ? timer / m_LayerFadeOutDuration : 0.0f);
}

void BlenderContentController::ShowBlendedPieces(float ratio) {
    // The jug's mixture counts liquid and powder alone; fruit or ice pieces, blended, would leave it empty.
    Bowl* bowl = FindBowl();
    BowlContent* content = CurrentBowlContent();
    if (bowl == nullptr || content == nullptr || GetSpecialIngredients().empty()) {
        return;
    }
    const float liquid = bowl->GetRatio(BakingEnums::eIngredientCategory::LIQUID);
    const float powder = (1.0f - liquid) * bowl->GetRatio(BakingEnums::eIngredientCategory::POWDER);
    // The powder share rises with the blend but never falls below what the bowl holds. With liquid
    // 0.4 and a powder ratio of 0.5 it is 0.6 * 0.5 = 0.3; at a blend ratio of 0.8 it becomes 0.8.
    // The clamp keeps blending past the duration at 1.
    content->UpdateContentAverageTint(liquid, std::max(powder, Math::Clamp01(ratio)), bowl->GetAverageTint());
}

void BlenderContentController::SettleBlend() {
    // A swirl stopped where the crank stopped could leave the mixture edge-on, and the jug would look empty.
    if (!m_BlenderAnimation) {
        return;
    }
    m_IsSettled = true;
    if (ClipState* start =
            m_BlenderStartAnimationName.empty() ? nullptr : m_BlenderAnimation->Find(m_BlenderStartAnimationName)) {
        // A start clip still under way runs on to its end at normal speed, no longer tied to the
        // blades.
        start->SetSpeed(1.0f);
    }
    if (ClipState* cycle =
            m_BlenderCycleAnimationName.empty() ? nullptr : m_BlenderAnimation->Find(m_BlenderCycleAnimationName)) {
        // The cycle is held on its first frame, a fixed pose instead of wherever it happened to
        // be.
        cycle->SetSpeed(0.0f);
        m_BlenderAnimation->Rewind(m_BlenderCycleAnimationName);
    }
}

void BlenderContentController::StartBlenderAnimation() {
    if (m_BlenderAnimation && !m_BlenderStartAnimationName.empty()) {
        m_BlenderAnimation->Play(m_BlenderStartAnimationName);
    }
}

void BlenderContentController::SetBlenderAnimationSpeed(float speed) {
    if (!m_BlenderAnimation) {
        return;
    }
    // While the start clip plays it takes the speed and the cycle has to wait. The cycle begins at
    // the first call after the start clip has ended.
    if (!m_BlenderStartAnimationName.empty() && m_BlenderAnimation->IsPlaying(m_BlenderStartAnimationName)) {
        if (ClipState* start = m_BlenderAnimation->Find(m_BlenderStartAnimationName)) {
            start->SetSpeed(speed);
        }
        return;
    }
    if (m_BlenderCycleAnimationName.empty()) {
        return;
    }
    if (!m_BlenderAnimation->IsPlaying(m_BlenderCycleAnimationName)) {
        m_BlenderAnimation->Play(m_BlenderCycleAnimationName);
    }
    if (ClipState* cycle = m_BlenderAnimation->Find(m_BlenderCycleAnimationName)) {
        cycle->SetSpeed(speed);
    }
}

void BlenderContentController::ResetAnimation() {
    if (!m_BlenderAnimation) {
        return;
    }
    // Pointers to the fields, so that the branches below tell the clips apart by their role and
    // not by the text of their names.
    for (const std::string* name :
         {&m_BlenderStartAnimationName, &m_BlenderCycleAnimationName, &m_BlenderEndAnimationName}) {
        if (name->empty()) {
            continue;
        }
        ClipState* clip = m_BlenderAnimation->Find(*name);
        if (!clip) {
            // A clip that is named but not found ends the reset here: the names after it and the
            // fade are not dealt with.
            Log::Error("{}: m_BlenderAnimation is missing clip: {}", Owner().Path(), *name);
            return;
        }
        if (name == &m_BlenderStartAnimationName) {
            // The mixture rests on the start clip's first frame.
            clip->SetSpeed(0.0f);
            m_BlenderAnimation->Rewind(*name);
            m_BlenderAnimation->Play(*name);
        } else if (name == &m_BlenderCycleAnimationName) {
            clip->SetSpeed(0.0f);
        } else {
            m_BlenderAnimation->Stop(*name);
        }
    }
    // A jug that was faded out at the end has to be made visible again before the next blend.
    ResetFadedBlenderAnimation();
}

void BlenderContentController::PlayEndBlenderAnimation() {
    if (!m_BlenderAnimation) {
        return;
    }
    // An end clip takes precedence over the fade, and with neither set the swirl stays as it is.
    if (!m_BlenderEndAnimationName.empty()) {
        if (ClipState* end = m_BlenderAnimation->Find(m_BlenderEndAnimationName)) {
            end->SetSpeed(1.0f);
        }
        m_BlenderAnimation->Play(m_BlenderEndAnimationName);
    } else if (m_FadeBlenderAnimationEnd) {
        FadeBlenderAnimation();
    }
}

void BlenderContentController::OnStepChanged() {
    if (!m_BlenderAnimation) {
        return;
    }
    if (!m_BlenderEndAnimationName.empty()) {
        // Unlike PlayEndBlenderAnimation, this leaves an end clip that is already playing alone,
        // so a step change does not disturb it.
        if (!m_BlenderAnimation->IsPlaying(m_BlenderEndAnimationName)) {
            m_BlenderAnimation->Play(m_BlenderEndAnimationName);
        }
    } else if (m_FadeBlenderAnimationEnd) {
        FadeBlenderAnimation();
    }
}

// Uses m_BlenderAnimation unchecked, so callers have to test it first, as both do.
void BlenderContentController::FadeBlenderAnimation() {
    for (MeshRenderer* renderer : m_BlenderAnimation->Owner().GetComponentsInChildren<MeshRenderer>()) {
        if (Material* material = renderer->OwnMaterial()) {
            Tween::Fade(*material, FADE_OUT_VALUE, m_FadeBlenderAnimationEndDuration);
        }
    }
}

void BlenderContentController::ResetFadedBlenderAnimation() {
    for (MeshRenderer* renderer : m_BlenderAnimation->Owner().GetComponentsInChildren<MeshRenderer>()) {
        if (Material* material = renderer->OwnMaterial()) {
            // A fade still running would go on changing the alpha after it is restored, so it is
            // ended first.
            Tween::KillAll(*material);
            Color color = material->MainColor();
            // Only the alpha is put back, to full; the colour itself is kept.
            color.a = 1.0f;
            material->SetMainColor(color);
        }
    }
}

void BlenderContentController::HideLayers(float ratio) {
    m_BlenderLayerController->HideLayers(ratio);
}

Vector3 BlenderContentController::GetBottomPosition() const {
    return m_BlenderLayerController->GetLastLayerPosition();
}

SpecialIngredient* BlenderContentController::LoadSpecialIngredient(const std::string& ingredientType) {
    // A jug of its own kind may keep its layers elsewhere.
    return RecipeAssetsLoader::LoadAssetItem<SpecialIngredient>(
        ingredientType, m_LayerPath.empty() ? std::string(LAYER_PATH) : m_LayerPath);
}

void BlenderContentController::OnSpecialIngredientAdded(SpecialIngredient& piece) {
    BowlContentController::OnSpecialIngredientAdded(piece);
    // Base class and layer controller both have to hear of each piece, here and on removal, or the
    // layers would no longer match the bowl's contents.
    m_BlenderLayerController->OnSpecialIngredientAdded(piece);
}

void BlenderContentController::OnSpecialIngredientRemoved(SpecialIngredient& piece) {
    BowlContentController::OnSpecialIngredientRemoved(piece);
    if (m_BlenderLayerController) {
        m_BlenderLayerController->OnSpecialIngredientRemoved(piece);
    }
}
