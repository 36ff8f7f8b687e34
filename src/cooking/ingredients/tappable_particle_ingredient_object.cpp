/*
 * Paces the taps by the particle animation. An accepted tap closes m_TapEnabled, and the
 * animation's AddAnimationEnded notice either opens it again or, after the last tap, leaves
 * through Exit. The ingredient is added on the last tap without waiting for its burst, while the
 * drop sounds run beside the burst as a routine.
 */
#include "cooking/ingredients/tappable_particle_ingredient_object.h"

#include "audio/audio_manager.h"
#include "cooking/ingredients/animations/ingredient_animation.h"
#include "cooking/ingredients/animations/particle_animation.h"
#include "core/timing/stoppable_routine.h"
#include "engine/scene/fields.h"

#include <algorithm>

void TappableParticleIngredientObject::Describe(Fields& fields) {
    TappableIngredientObject::Describe(fields);
    fields.Add("m_NumberOfParticlesPerTap", m_NumberOfParticlesPerTap);
    fields.Add("m_SFXDelayBeforeFirstParticle", m_SFXDelayBeforeFirstParticle);
    fields.Add("m_SFXDelayBetweenParticles", m_SFXDelayBetweenParticles);
    fields.Add("m_ParticleOrderedDropSFX", m_ParticleOrderedDropSFX);
}

void TappableParticleIngredientObject::OnNotify(ISubject& sender, const Boxed& args) {
    using Action = TappableIngredientParticleAnimation::eTappableIngredientParticleAnimationAction;
    TappableIngredientObject::OnNotify(sender, args);
    // Notices with other argument types also arrive here; TryAs gives null for them and they stop
    // at the next test.
    const auto* action = args.TryAs<Action>();
    if (action == nullptr || *action != Action::AddAnimationEnded) {
        return;
    }
    // After the last burst the gate stays closed, so no tap is accepted during the exit.
    if (IsAllTapDone()) {
        Exit();
    } else {
        m_TapEnabled = true;
    }
}

void TappableParticleIngredientObject::OnIngredientTapped() {
    if (!m_TapEnabled) {
        return;
    }
    // Closed before the base call, which runs the tap hooks and notifies observers; closing it
    // afterwards could overwrite a reopening that happened during that call.
    m_TapEnabled = false;
    TappableIngredientObject::OnIngredientTapped();
    if (!m_ParticleOrderedDropSFX.empty()) {
        BehaviourExtensions::StartStoppableRoutine(*this, PlayOrderedDropSounds());
    }
}

Routine TappableParticleIngredientObject::PlayOrderedDropSounds() {
    for (int i = 0; i < m_NumberOfParticlesPerTap; ++i) {
        // With 3 particles, 0.2 s before the first and 0.1 s between them, the sounds come about
        // 0.2, 0.3 and 0.4 s after the tap. If there are fewer clips than particles, the last clip
        // repeats.
        const float delay = i == 0 ? m_SFXDelayBeforeFirstParticle : m_SFXDelayBetweenParticles;
        if (delay > 0.0f) {
            co_await Seconds(delay);
        }
        const auto index = std::min<size_t>(m_ParticleOrderedDropSFX.size() - 1, static_cast<size_t>(i));
        if (m_ParticleOrderedDropSFX[index]) {
            AudioManager::Instance().PlaySFX(m_ParticleOrderedDropSFX[index]);
        }
    }
}

// Unlike the base version this does not call Exit, because the last burst is still to end;
// OnNotify leaves when it does.
void TappableParticleIngredientObject::OnAllIngredientTapped() {
    SetIsActive(false);
    AddIngredientToContainer(false);
    StopPulsing();
}

void TappableParticleIngredientObject::OnIngredientsAdded() {
    if (IngredientAnimation* animation = GetIngredientAnimation()) {
        animation->SetIsAddingCompleted(true);
    }
}
