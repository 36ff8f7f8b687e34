/*
 * Counts time while the add animation runs and throws the bursts one after another.
 * OnAddAnimationStarted and OnAddAnimationEnded open and close the pouring window, OnUpdate
 * measures the wait inside it, and DropPowder accounts for each burst and plays its effects.
 */
#include "cooking/ingredients/animations/powder_animation.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "recipe_engine/scene_helpers/sparkle_manager.h"

void PowderAnimation::Describe(Fields& fields) {
    GenericDropIngredientAnimation::Describe(fields);
    fields.Add("m_AddPowderSFX", m_AddPowderSFX);
    fields.Add("m_FirstDropTime", m_FirstDropTime);
    fields.Add("m_TimeBetweenDrops", m_TimeBetweenDrops);
    fields.Add("m_NbOfDrops", m_NbOfDrops);
    fields.Add("m_Sparkles", m_Sparkles);
}

void PowderAnimation::OnUpdate() {
    GenericDropIngredientAnimation::OnUpdate();
    if (PauseManager::IsPaused() || !m_IsPouring || m_CurrentDropIndex >= m_NbOfDrops) {
        return;
    }
    // The first burst has its own delay. The time is compared before this frame's delta is added,
    // so a frame throws at most one burst.
    const float wait = m_CurrentDropIndex == 0 ? m_FirstDropTime : m_TimeBetweenDrops;
    if (m_Timer >= wait) {
        DropPowder(wait);
    }
    m_Timer += Time::Delta();
}

void PowderAnimation::OnAddAnimationStarted() {
    GenericDropIngredientAnimation::OnAddAnimationStarted();
    m_IsPouring = true;
}

void PowderAnimation::OnAddAnimationEnded() {
    GenericDropIngredientAnimation::OnAddAnimationEnded();
    m_IsPouring = false;
}

// Subtracting the wait instead of zeroing the timer carries the overshoot into the next interval:
// a timer at 0.6 with a wait of 0.5 keeps 0.1.
void PowderAnimation::DropPowder(float wait) {
    m_Timer -= wait;
    ++m_CurrentDropIndex;
    if (m_Sparkles) {
        m_Sparkles->Play();
    }
    if (m_AddPowderSFX) {
        AudioManager::Instance().PlaySFX(m_AddPowderSFX);
    }
}
