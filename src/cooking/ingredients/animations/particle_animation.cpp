/*
 * Pours with a particle emitter and a looping sound that both follow the ADDING state.
 * BowlParticleAnimation adds pieces that drift left across a bowl while the add clip plays;
 * TappableIngredientParticleAnimation lets notifications from its container start the bursts in
 * place of the tip's end. In all three, OnAddAnimationStarted and OnAddAnimationEnded form the
 * pair that switches the effects on and off.
 */
#include "cooking/ingredients/animations/particle_animation.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/ingredients/step_bowl.h"
#include "cooking/ingredients/tappable_ingredient_object.h"
#include "core/pause/pause_manager.h"
#include "engine/base/log.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

#include <cmath>

using enum IngredientAnimation::eAddIngredientState;

namespace {

const std::string POURING_TAG{ParticleAnimation::POURING_SFX_TAG};

} // namespace

void ParticleAnimation::Describe(Fields& fields) {
    IngredientAnimation::Describe(fields);
    fields.Add("m_Particles", m_Particles);
    fields.Add("m_AddAnimationSFXStart", m_AddAnimationSFXStart);
    fields.Add("m_AddAnimationSFXLoop", m_AddAnimationSFXLoop);
    fields.Add("m_AddAnimationSFXEnd", m_AddAnimationSFXEnd);
    fields.AddMethod("CalculateParticleLifeTime", this, &ParticleAnimation::CalculateParticleLifeTime);
}

void ParticleAnimation::StartAnimation() {
    UpdateToNextState(PREPARE_ADDING);
}

void ParticleAnimation::StartNextAnimation() {
    // A request during the tip turns the container back before anything has poured; in IDLE or
    // BACK_TO_IDLE it does nothing.
    if (m_CurrentState == PREPARE_ADDING || m_CurrentState == ADDING) {
        UpdateToNextState(BACK_TO_IDLE);
    }
}

void ParticleAnimation::StopAnimation() {
    if (m_Particles) {
        m_Particles->Stop();
    }
    // Entering BACK_TO_IDLE from here runs OnAddAnimationEnded, which stops the looping sound.
    StartNextAnimation();
}

void ParticleAnimation::OnAddAnimationStarted() {
    IngredientAnimation::OnAddAnimationStarted();
    if (!m_Particles) {
        Log::Warning("{}: no m_Particles to pour.", Owner().Path());
        return;
    }
    m_Particles->SetEmitting(true);
    m_Particles->Play();
    if (m_AddAnimationSFXLoop) {
        AudioManager::Instance().PlayLoopingSFX(POURING_TAG, m_AddAnimationSFXStart, m_AddAnimationSFXLoop,
                                                m_AddAnimationSFXEnd, 1.0f, false);
    }
}

void ParticleAnimation::OnAddAnimationEnded() {
    IngredientAnimation::OnAddAnimationEnded();
    // Mirrors the start: without particles the sound was not started either, so there is none to
    // stop.
    if (!m_Particles) {
        return;
    }
    m_Particles->Stop();
    if (m_AddAnimationSFXLoop) {
        AudioManager::Instance().StopLoopingSFX(POURING_TAG, false);
    }
}

void ParticleAnimation::OnDestroy() {
    IngredientAnimation::OnDestroy();
    if (m_Particles) {
        m_Particles->Stop();
    }
    // The audio manager can go before this object when everything is torn down, so it is asked for
    // only while it exists.
    if (m_AddAnimationSFXLoop && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().RemoveLoopingSFX(POURING_TAG);
    }
}

Vector3 ParticleAnimation::GetLowestPointInBowl() const {
    // Outside a recipe step, the bowl the container was given.
    const Bowl* bowl = FindCurrentStepBowl();
    if (bowl == nullptr) {
        bowl = m_Bowl.Get();
    }
    const BowlContentController* controller = bowl != nullptr ? bowl->GetBowlContentController() : nullptr;
    const BowlContent* content = controller != nullptr ? controller->CurrentBowlContent() : nullptr;
    return content != nullptr ? content->GetBottomPosition() : Vector3{};
}

void ParticleAnimation::CalculateParticleLifeTime() {
    const Vector3 bottom = GetLowestPointInBowl();
    // GetLowestPointInBowl returns the zero vector when there is no bowl content, so zero is read
    // here as no bowl and the lifetimes stay as they are.
    if (!m_Particles || bottom == Vector3{}) {
        return;
    }
    const float height = std::abs(m_Particles->GetTransform().Position().y - bottom.y);
    const float speed = m_Particles->StartSpeed();
    const float gravity = m_Particles->Settings().gravity;
    // Checked because the lifetime below divides by gravity.
    if (gravity == 0.0f) {
        return;
    }
    const float lifetime = std::abs(std::sqrt(std::abs(speed + 2.0f * gravity * height)) / gravity);
    for (ParticleEmitter* emitter : m_Particles->Owner().GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->SetStartLifetime(lifetime);
    }
}

void BowlParticleAnimation::Describe(Fields& fields) {
    ParticleAnimation::Describe(fields);
    fields.Add("m_Content", m_Content);
    fields.Add("m_Left", m_Left, Required);
    fields.Add("m_BowlAsset", m_BowlAsset, Required);
}

void BowlParticleAnimation::OnStart() {
    ParticleAnimation::OnStart();
    // The base OnStart has to run first, as it finds the animator that ClipLength reads. A bowl
    // 400 wide and a 2 s clip give an m_XSpeed of 200.
    const float length = ClipLength(m_AddAnimationName);
    if (m_BowlAsset && length > 0.0f) {
        m_XSpeed = m_BowlAsset->WorldBounds().size.x / length;
    }
}

void BowlParticleAnimation::OnUpdate() {
    if (PauseManager::IsPaused()) {
        return;
    }
    // This update replaces the base one, so clip ends have to be looked for here. If the add clip
    // ends in this call, the flag below is already false and the pieces stay put this frame.
    DetectClipEnd();
    if (!m_AddAnimationIsPlaying) {
        return;
    }
    for (const Ref<Renderer>& piece : m_Content) {
        if (!piece) {
            continue;
        }
        Transform& transform = piece->GetTransform();
        Vector3 position = transform.LocalPosition();
        position.x -= m_XSpeed * Time::Delta();
        transform.SetLocalPosition(position);
        // A piece 2 wide at scale 30 has a half width of 30; at x 20 its left edge is at -10, and
        // it is hidden once that edge is below m_Left's x. Both are local positions, so the
        // comparison needs the piece and m_Left in the same parent space.
        const float halfWidth = piece->LocalBounds().size.x * transform.LocalScale().x * 0.5f;
        if (m_Left && position.x - halfWidth < m_Left->GetTransform().LocalPosition().x) {
            piece->Owner().SetActive(false);
        }
    }
}

void BowlParticleAnimation::OnAddAnimationStarted() {
    ParticleAnimation::OnAddAnimationStarted();
    m_AddAnimationIsPlaying = true;
}

void BowlParticleAnimation::OnAddAnimationEnded() {
    ParticleAnimation::OnAddAnimationEnded();
    m_AddAnimationIsPlaying = false;
}

void BowlParticleAnimation::OnDestroy() {
    ParticleAnimation::OnDestroy();
    m_Content.clear();
}

void TappableIngredientParticleAnimation::Describe(Fields& fields) {
    ParticleAnimation::Describe(fields);
}

void TappableIngredientParticleAnimation::OnStart() {
    ParticleAnimation::OnStart();
    // Its taps come from the container it pours from, unless the content names another.
    if (m_SubjectsList.empty()) {
        if (auto* container = Owner().GetComponentInParent<TappableIngredientObject>(true)) {
            container->RegisterObserver(*this);
        }
    }
}

void TappableIngredientParticleAnimation::OnNotify(ISubject& sender, const Boxed& args) {
    using enum TappableIngredientObject::eTappableIngredientAction;
    const auto* action = args.TryAs<TappableIngredientObject::eTappableIngredientAction>();
    if (action == nullptr) {
        return;
    }
    // Any action of this type pours, the final one included. m_AllTapDone then lets the end of the
    // add clip lead on to the tip back.
    UpdateToNextState(ADDING);
    if (*action == AllIngredientTapped) {
        m_AllTapDone = true;
    }
}

void TappableIngredientParticleAnimation::UpdateToNextState(eAddIngredientState next) {
    // Every tap pours one more burst.
    if (next == ADDING && m_CurrentState == ADDING) {
        // The base ignores a request for the current state, so the handler is called directly;
        // this raises the started event and plays the particles again.
        OnStateChanged(ADDING);
        return;
    }
    ParticleAnimation::UpdateToNextState(next);
}

void TappableIngredientParticleAnimation::OnAnimationClipEnd(std::string name) {
    using enum eTappableIngredientParticleAnimationAction;
    m_CurrentAnimationName.clear();
    // The end of the tip leads nowhere here, as ADDING comes from the taps. While taps remain, the
    // end of the add clip notifies the observers but leaves the state at ADDING, ready for the
    // next burst.
    if (name == m_AddAnimationName) {
        NotifyObservers(AddAnimationEnded);
        if (m_AllTapDone) {
            UpdateToNextState(BACK_TO_IDLE);
        }
    } else if (name == m_BackToIdleAnimationName) {
        UpdateToNextState(IDLE);
    }
}
