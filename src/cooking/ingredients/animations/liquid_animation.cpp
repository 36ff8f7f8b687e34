/*
 * Runs the tip, pour and tip back with a cycle animation as the stream beside the clips.
 * StartNextAnimation and StopAnimation turn the container back from the tip or from the pour, and
 * PlayAnimationClip carries the angle over when one tip interrupts the other. The stream plays
 * from the start of ADDING until the tip back begins.
 */
#include "cooking/ingredients/animations/liquid_animation.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "flow/animation/components/cycle_animation.h"

using enum IngredientAnimation::eAddIngredientState;

void LiquidAnimation::Describe(Fields& fields) {
    IngredientAnimation::Describe(fields);
    fields.Add("m_LiquidColor", m_LiquidColor);
    fields.Add("m_LiquidCycleAnimation", m_LiquidCycleAnimation);
}

void LiquidAnimation::OnStart() {
    IngredientAnimation::OnStart();
    if (!m_LiquidCycleAnimation) {
        m_LiquidCycleAnimation = Owner().GetComponentInChildren<CycleAnimation>(true);
    }
    if (m_LiquidCycleAnimation) {
        SetLiquidColor(m_LiquidCycleAnimation->Owner(), m_LiquidColor);
    }
}

void LiquidAnimation::SetLiquidColor(SceneObject& object, Color color) {
    for (Renderer* renderer : object.GetComponents<Renderer>()) {
        if (Material* material = renderer->OwnMaterial()) {
            material->SetMainColor(color);
        }
    }
    for (SceneObject* child : object.Children()) {
        SetLiquidColor(*child, color);
    }
}

void LiquidAnimation::StartAnimation() {
    UpdateToNextState(PREPARE_ADDING);
}

void LiquidAnimation::StartNextAnimation() {
    if (m_CurrentState == PREPARE_ADDING || m_CurrentState == ADDING) {
        UpdateToNextState(BACK_TO_IDLE);
    }
}

void LiquidAnimation::StopAnimation() {
    if (m_LiquidCycleAnimation) {
        m_LiquidCycleAnimation->Stop();
    }
    StartNextAnimation();
}

void LiquidAnimation::OnAddAnimationStarted() {
    IngredientAnimation::OnAddAnimationStarted();
    if (m_LiquidCycleAnimation) {
        m_LiquidCycleAnimation->Play();
        // Hidden until now, the stream's sprites make their renderers as it shows, with the sheet's own white.
        SetLiquidColor(m_LiquidCycleAnimation->Owner(), m_LiquidColor);
    }
}

void LiquidAnimation::OnAddAnimationEnded() {
    IngredientAnimation::OnAddAnimationEnded();
    if (m_LiquidCycleAnimation) {
        // Also covers the ways into BACK_TO_IDLE that do not pass through StopAnimation, such as
        // the end of the add clip.
        m_LiquidCycleAnimation->Stop();
    }
}

void LiquidAnimation::PlayAnimationClip(const std::string& name) {
    // Tipping back half-way through the tip starts the other clip at the mirrored fraction, so the jug never jumps.
    const bool isReversal = (m_CurrentAnimationName == m_InAnimationName && name == m_BackToIdleAnimationName) ||
                            (m_CurrentAnimationName == m_BackToIdleAnimationName && name == m_InAnimationName);
    float fraction = 0.0f;
    if (isReversal) {
        const float length = ClipLength(m_CurrentAnimationName);
        // A tip at 0.3 s of 1 s gives 0.7, so a tip back of 0.8 s starts at 0.56 s; as a fraction
        // it holds for clips of unequal length. It is computed before the base call, which
        // overwrites m_CurrentAnimationName.
        fraction = length > 0.0f ? 1.0f - ClipTime(m_CurrentAnimationName) / length : 0.0f;
    }
    IngredientAnimation::PlayAnimationClip(name);
    // The name differs if the clip is missing or the tip back still waits for the add loop; then
    // there is no time to set. Outside a reversal the fraction is 0 and the clip starts from its
    // beginning.
    if (m_CurrentAnimationName == name) {
        SetClipTime(name, fraction * ClipLength(name));
    }
}
