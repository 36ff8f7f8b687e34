/*
 * Reads the device's tilt on each frame and begins or pauses the item accordingly, while a hint
 * and a button are made on request to help the player. The tilt is ignored while the game is
 * paused, the component is inactive or there is no item. The button works through a link back to
 * this object, and once it has fired, levelling no longer pauses. DestroyTilt clears the
 * references, so a later ActivateHint builds both anew.
 */
#include "cooking/gestures/pouring_tilt.h"

#include "cooking/gestures/tilt_button.h"
#include "core/logging/deorvik.h"
#include "core/pause/pause_manager.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/tilt_hint.h"

void PouringTilt::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_IsActive", m_IsActive);
    fields.Add("m_TiltContainer", m_TiltContainer, Required);
    fields.Add("m_OneTimePour", m_OneTimePour);
}

TiltHint* PouringTilt::GetTiltHint() const {
    return m_TiltHint.Get();
}

TiltButton* PouringTilt::GetTiltButton() const {
    return m_TiltButton.Get();
}

void PouringTilt::SetIsActive(bool isActive) {
    // Only the change to inactive hides them; becoming active does not by itself show them again.
    if (m_IsActive && !isActive) {
        DisableHint();
        EnableTiltButton(false);
    }
    m_IsActive = isActive;
}

void PouringTilt::OnUpdate() {
    if (PauseManager::IsPaused() || !m_IsActive || !m_PouringItem) {
        return;
    }
    // The trigger itself counts as tilted: -0.4 pours, -0.39 is level. Levelling pauses only a
    // repeatable pour whose button exists and has not fired; otherwise the pour is left as it is.
    if (Input::Acceleration().x <= POURING_TILT_TRIGGER) {
        m_PouringItem->BeginPouring();
    } else if (!m_OneTimePour && m_TiltButton && !m_TiltButton->ButtonFired()) {
        m_PouringItem->PausePouring();
        EnableTiltButton(true);
    }
}

void PouringTilt::OnDestroy() {
    m_PouringItem = nullptr;
    DestroyTilt();
}

void PouringTilt::ActivateHint() {
    if (!m_TiltHintObject) {
        CreateTiltHintObject();
    }
    // The button does not depend on the hint: on a machine that cannot tilt it is the only way to pour.
    if (m_TiltContainer && !m_TiltContainerObject) {
        CreateTiltButton();
    }
    // A machine that cannot tilt shows the button alone, and the button shows itself.
    if (m_TiltHint && Input::CanTilt()) {
        m_TiltHint->StartAnimation();
    }
}

void PouringTilt::DisableHint() {
    if (m_TiltHint) {
        m_TiltHint->StopAnimation();
    }
}

void PouringTilt::EnableTiltButton(bool isShown) {
    if (m_TiltButton) {
        m_TiltButton->Owner().SetActive(isShown);
    }
}

void PouringTilt::DestroyTilt() {
    Destroy(m_TiltHintObject.Get());
    m_TiltHintObject = nullptr;
    m_TiltHint = nullptr;
    Destroy(m_TiltContainerObject.Get());
    m_TiltContainerObject = nullptr;
    m_TiltButton = nullptr;
}

void PouringTilt::CreateTiltHintObject() {
    const SceneObject* original = Assets::LoadTemplate(TILT_HINT_PATH);
    if (original == nullptr) {
        Deorvik::LogError(fmt::format("The tilt hint's template is missing: {}", TILT_HINT_PATH));
        // The hint stays empty, so the next ActivateHint tries again, and the button is still
        // made.
        return;
    }
    m_TiltHintObject = Instantiate(*original);
    m_TiltHint = m_TiltHintObject->GetComponentInChildren<TiltHint>(true);
    if (m_TiltHint) {
        Transform& hint = m_TiltHint->GetTransform();
        // Moved to zero on x and y, with its depth kept.
        hint.SetPosition({0.0f, 0.0f, hint.Position().z});
    }
}

void PouringTilt::CreateTiltButton() {
    m_TiltContainerObject = Instantiate(*m_TiltContainer);
    m_TiltButton = m_TiltContainerObject->GetComponentInChildren<TiltButton>(true);
    if (m_TiltButton) {
        // Without this link StartPour returns at once and the button starts no pour.
        m_TiltButton->SetPouringTilt(this);
    }
}
