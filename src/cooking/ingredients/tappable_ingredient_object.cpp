/*
 * Turns taps on a container at the bowl into an ingredient add, with pulsing hints between taps. A
 * touch that ends in ADD_INGREDIENTS goes to OnIngredientTapped, which counts it, runs OnTap and,
 * on the last tap, OnAllIngredientTapped; subclasses change the behaviour by overriding these
 * hooks. m_PulseTimer links the tap path to the update path: OnTap sets it, and OnUpdate counts it
 * down until StartPulsing is due.
 */
#include "cooking/ingredients/tappable_ingredient_object.h"

#include "audio/audio_manager.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/hint_animation.h"
#include "flow/animation/hints/pulse_hint.h"

#include <algorithm>

using enum IngredientObject::eIngredientObjectState;

void TappableIngredientObject::ShowPart(const Component* part, bool isShown) const {
    // A part that sits on the container itself is played, never hidden with the container.
    const bool isContainer = part != nullptr && (&part->Owner() == &Owner() ||
                                                 (m_TouchableObject && &part->Owner() == &m_TouchableObject->Owner()));
    if (part != nullptr && !isContainer) {
        part->Owner().SetActive(isShown);
    }
}

void TappableIngredientObject::Describe(Fields& fields) {
    IngredientObject::Describe(fields);
    fields.Add("m_NumberOfTap", m_NumberOfTap);
    fields.Add("m_PulseAnimation", m_PulseAnimation);
    fields.Add("m_PulseHint", m_PulseHint);
    fields.Add("m_PulsingAnimation", m_PulsingAnimation);
    fields.Add("m_TapSFX", m_TapSFX);
    fields.Add("m_TapSFXDelay", m_TapSFXDelay);
}

void TappableIngredientObject::OnStart() {
    IngredientObject::OnStart();
    ShowPart(m_PulseAnimation.Get(), false);
    ShowPart(m_PulseHint.Get(), false);
    ShowPart(m_PulsingAnimation.Get(), false);
}

void TappableIngredientObject::OnDestroy() {
    IngredientObject::OnDestroy();
    m_PulseAnimation = nullptr;
    m_PulseHint = nullptr;
    m_PulsingAnimation = nullptr;
}

void TappableIngredientObject::OnUpdate() {
    IngredientObject::OnUpdate();
    // Zero or less means that no countdown is running, so the pulse starts once, in the update
    // that crosses zero. From 1.5 s with updates of 0.5 s, that is the third one; paused updates
    // do not count.
    if (PauseManager::IsPaused() || m_PulseTimer <= 0.0f) {
        return;
    }
    m_PulseTimer -= Time::Delta();
    if (m_PulseTimer <= 0.0f) {
        StartPulsing();
    }
}

// A drag can begin only from IDLE. At the bowl a touch just silences the pulse, and the tap itself
// counts on release, in OnTouchEnd.
void TappableIngredientObject::OnValidTouchBegan() {
    if (CurrentState() == IDLE) {
        IngredientObject::OnValidTouchBegan();
    } else if (CurrentState() == ADD_INGREDIENTS) {
        StopPulsing();
    }
}

void TappableIngredientObject::OnTouchEnd() {
    if (CurrentState() == DRAGGED) {
        IngredientObject::OnTouchEnd();
    } else if (CurrentState() == ADD_INGREDIENTS) {
        OnIngredientTapped();
    }
}

void TappableIngredientObject::OnDraggedInsideZone() {
    IngredientObject::OnDraggedInsideZone();
    SetIsActive(true);
    // From here on the container is tapped where it stands, so dragging is switched off.
    if (m_TouchableObject) {
        m_TouchableObject->SetIsDraggable(false);
    }
}

void TappableIngredientObject::OnMovedToContainerAnchor(SceneObject& object) {
    SetIsActive(true);
    if (m_TouchableObject) {
        m_TouchableObject->SetIsDraggable(false);
    }
    IngredientObject::OnMovedToContainerAnchor(object);
    StartPulsing();
}

void TappableIngredientObject::OnIngredientTapped() {
    ++m_TapCount;
    // Taps beyond the last still raise the count but do nothing else: with m_NumberOfTap at 3, a
    // fourth tap makes it 4 and fails both this test and the one for equality below.
    if (m_TapCount <= m_NumberOfTap) {
        OnTap();
        NotifyObservers(eTappableIngredientAction::Tapped);
        if (!m_TapSFX.empty()) {
            // Tap n plays clip n, and the last clip repeats once the list runs out: with 2 clips,
            // taps 1 to 4 use indices 0, 1, 1, 1.
            const auto index = std::min<size_t>(m_TapSFX.size() - 1, static_cast<size_t>(m_TapCount - 1));
            if (m_TapSFX[index]) {
                AudioManager::Instance().PlaySFX(m_TapSFX[index], m_TapSFXDelay);
            }
        }
    }
    // The last tap passes through OnTap first and then ends the add, so observers get Tapped
    // before AllIngredientTapped. m_NumberOfTap must be at least 1, since the count is already 1
    // when it is first compared.
    if (m_TapCount == m_NumberOfTap) {
        OnAllIngredientTapped();
        NotifyObservers(eTappableIngredientAction::AllIngredientTapped);
    }
}

void TappableIngredientObject::OnTap() {
    StopPulsing();
    // Set after StopPulsing, which can zero the timer; in the other order the pulse might not come
    // back.
    m_PulseTimer = TIME_BEFORE_PULSE;
}

// Each of the three hints is optional and independent. A part is shown before it starts and, in
// StopPulsing, stopped before it is hidden, so it is started and stopped while its object is
// active.
void TappableIngredientObject::StartPulsing() {
    if (m_PulseAnimation) {
        ShowPart(m_PulseAnimation.Get(), true);
        m_PulseAnimation->Play();
    }
    if (m_PulseHint) {
        ShowPart(m_PulseHint.Get(), true);
        m_PulseHint->StartPulsing(false, false);
    }
    if (m_PulsingAnimation) {
        ShowPart(m_PulsingAnimation.Get(), true);
        m_PulsingAnimation->StartAnimation();
    }
}

void TappableIngredientObject::StopPulsing() {
    if (m_PulseAnimation) {
        m_PulseAnimation->Stop();
        ShowPart(m_PulseAnimation.Get(), false);
        m_PulseTimer = 0.0f;
    }
    if (m_PulseHint) {
        m_PulseHint->StopPulsing(false, false, nullptr);
        ShowPart(m_PulseHint.Get(), false);
    }
    if (m_PulsingAnimation) {
        m_PulsingAnimation->StopAnimation();
        ShowPart(m_PulsingAnimation.Get(), false);
    }
}

void TappableIngredientObject::Exit() {
    UpdateToNextState(MarkedAsHiding() ? NONE : EXIT);
}

// Closes the add within the last tap's own call. A subclass that has to wait for an animation
// overrides this without Exit and calls Exit later, as TappableParticleIngredientObject does.
void TappableIngredientObject::OnAllIngredientTapped() {
    SetIsActive(false);
    Exit();
    AddIngredientToContainer(false);
    StopPulsing();
}
