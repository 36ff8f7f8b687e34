/*
 * Runs a shower of falling pieces from particle emitters, a looping sound and a timer. Init has to
 * come before StartDropping, since it works out how long the drop lasts. OnUpdate then counts the
 * unpaused time up to that length, stops the shower and sends the observers a notification without
 * a value.
 */
#include "steps_preparation/cutting/droppable_ingredient.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

#include <cmath>

void DroppableIngredient::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_ParticleSystems", m_ParticleSystems);
    fields.Add("velocity", m_Velocity);
    fields.Add("m_DropSFX", m_DropSFX);
    fields.Add("m_DelaySFX", m_DelaySFX);
}

void DroppableIngredient::OnCreate() {
    Subject::OnCreate();
    // Two showers whose objects share a name share this tag too, and the second then finds the
    // loop playing and starts none.
    m_IngredientTagSFX = Owner().Name() + "DroppableIngredient";
}

void DroppableIngredient::OnDestroy() {
    for (const Ref<ParticleEmitter>& emitter : m_ParticleSystems) {
        if (emitter) {
            emitter->Stop();
        }
    }
    // The audio manager may be gone before this object at shutdown, so it is tested before it is
    // used.
    if (!AudioManager::IsInstanceNull() && AudioManager::Instance().IsLoopingSFXPlaying(m_IngredientTagSFX)) {
        AudioManager::Instance().StopLoopingSFX(m_IngredientTagSFX, false);
    }
    Subject::OnDestroy();
}

void DroppableIngredient::Init(Vector3 target, float width) {
    const auto count = static_cast<float>(m_ParticleSystems.size());
    // A fall of 600 at a velocity of 300 gives a lifetime of 2 seconds; a velocity of 0 gives 0
    // instead of a division by zero.
    const float lifetime = m_Velocity > 0.0f ? std::abs(GetTransform().Position().y - target.y) / m_Velocity : 0.0f;
    for (size_t index = 0; index < m_ParticleSystems.size(); ++index) {
        if (ParticleEmitter* emitter = m_ParticleSystems.at(index)) {
            // Spreads the starts over one second: three emitters begin at 0, 0.33 and 0.67.
            emitter->Settings().delay = static_cast<float>(index) / count;
            emitter->SetStartLifetime(lifetime);
            emitter->SetStartSpeed(m_Velocity);
        }
    }
    const ParticleEmitter* first = m_ParticleSystems.empty() ? nullptr : m_ParticleSystems.front().Get();
    // The last piece leaves at the end of the duration and needs one lifetime more to land.
    // Without a first emitter the time is 0, and the next unpaused update ends the drop.
    m_DropTime = first != nullptr ? first->StartLifetime() + first->Duration() : 0.0f;
    SetParticleSystemWidth(width);
}

// Pieces of 40 in a width of 300 give a scale of 260; a width of 40 or less gives the default.
void DroppableIngredient::SetParticleSystemWidth(float maxWidth) {
    const ParticleEmitter* first = m_ParticleSystems.empty() ? nullptr : m_ParticleSystems.front().Get();
    const float pieceSize = first != nullptr ? first->StartSize() : 0.0f;
    // A mouth narrower than one piece would squeeze the shower into a thread.
    const float width = maxWidth - pieceSize > 0.0f ? maxWidth - pieceSize : DEFAULT_SHOWER_WIDTH;
    for (const Ref<ParticleEmitter>& emitter : m_ParticleSystems) {
        if (emitter) {
            emitter->GetTransform().SetLocalScale({width, 1.0f, 1.0f});
        }
    }
}

void DroppableIngredient::StartDropping() {
    for (const Ref<ParticleEmitter>& emitter : m_ParticleSystems) {
        if (emitter) {
            emitter->Play();
        }
    }
    StartRoutine(PlayDropSFX());
    m_Timer = 0.0f;
    m_IsDropping = true;
}

Routine DroppableIngredient::PlayDropSFX() {
    if (m_DelaySFX > 0.0f) {
        co_await Seconds(m_DelaySFX);
    }
    AudioManager& audio = AudioManager::Instance();
    if (m_DropSFX && !audio.IsLoopingSFXPlaying(m_IngredientTagSFX)) {
        audio.PlayLoopingSFX(m_IngredientTagSFX, m_DropSFX, 1.0f, false);
    }
}

void DroppableIngredient::StopDropping() {
    for (const Ref<ParticleEmitter>& emitter : m_ParticleSystems) {
        if (emitter) {
            emitter->Stop();
        }
    }
    // Cancels a sound still waiting out its delay, which would otherwise start its loop after the
    // shower has ended.
    StopAllRoutines();
    if (m_DropSFX && AudioManager::Instance().IsLoopingSFXPlaying(m_IngredientTagSFX)) {
        AudioManager::Instance().StopLoopingSFX(m_IngredientTagSFX, true);
    }
    m_IsDropping = false;
}

void DroppableIngredient::OnUpdate() {
    if (PauseManager::IsPaused() || !m_IsDropping) {
        return;
    }
    m_Timer += Time::Delta();
    if (m_Timer >= m_DropTime) {
        OnDropCompleted();
    }
}

void DroppableIngredient::OnDropCompleted() {
    // Stopping comes first, so that observers find IsDropping already false.
    StopDropping();
    NotifyObservers();
}
