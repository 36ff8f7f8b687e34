/*
 * Slides a panel between its displayed position and that position plus a fixed offset. Show and
 * Hide first make sure that the displayed position is recorded, then set the hidden flag and pass
 * the target to Animate, which stops a running slide and either places the panel or starts an
 * interpolation. When that completes, the delegate gets the hidden flag.
 */
#include "input_ui/scene_ui/panels/ui_panel.h"

#include "audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_button.h"

void UIPanel::Describe(Fields& fields) {
    Observer::Describe(fields);
    fields.Add("m_HiddenPositionDiff", m_HiddenPositionDiff);
    fields.Add("m_AnimationDuration", m_AnimationDuration);
    fields.Add("m_IsLocal", m_IsLocal);
    fields.Add(HIDE_ON_START, m_HideOnStart);
    fields.Add(HIDDEN_AT_START, m_HiddenAtStart);
    fields.Add("m_SFXShow", m_SFXShow);
    fields.Add("m_SFXHide", m_SFXHide);
    fields.Add("m_EaseType", m_EaseType);
    fields.Add("m_Buttons", m_Buttons);
}

void UIPanel::OnStart() {
    Observer::OnStart();
    for (UIButton* button : m_Buttons) {
        if (button != nullptr) {
            button->RegisterObserver(this);
        }
    }
    // Does nothing if a Show or Hide came before the start and has initialized the panel already.
    Initialize();
}

void UIPanel::Initialize() {
    if (m_IsInitialized) {
        return;
    }
    // Set before the Hide below, which calls Initialize again and would otherwise recurse without
    // end.
    m_IsInitialized = true;
    // Has to be read before the first slide, or a shifted position would be taken for the
    // displayed one.
    m_DisplayedPosition = m_IsLocal ? GetTransform().LocalPosition() : GetTransform().Position();
    if (m_HiddenAtStart) {
        // Here the panel was laid out at its hidden place: at y -500 with an offset of -500, the
        // displayed y is 0. This setting wins over m_HideOnStart.
        m_DisplayedPosition -= m_HiddenPositionDiff;
        m_IsHidden = true;
    } else if (m_HideOnStart) {
        // A duration of 0 puts the panel away at once, without a sound.
        Hide(0.0f, false, true, false);
    }
}

void UIPanel::Show(bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    if (playSFX && m_SFXShow) {
        AudioManager::Instance().PlaySFX(m_SFXShow);
    }
    m_IsHidden = false;
    Animate(m_DisplayedPosition, m_AnimationDuration, canPause, useUnscaledTime);
}

void UIPanel::Hide(bool playSFX, bool canPause, bool useUnscaledTime) {
    Hide(m_AnimationDuration, playSFX, canPause, useUnscaledTime);
}

void UIPanel::Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    // Hiding still works with no audio manager present; only the sound is left out.
    if (playSFX && m_SFXHide && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(m_SFXHide);
    }
    m_IsHidden = true;
    Animate(m_DisplayedPosition + m_HiddenPositionDiff, duration, canPause, useUnscaledTime);
}

void UIPanel::HideImmediate(bool stopAnimation) {
    Initialize();
    if (stopAnimation && m_CurrentAnimation) {
        m_CurrentAnimation->StopAnimation();
        m_CurrentAnimation = nullptr;
    }
    PlaceAt(m_DisplayedPosition + m_HiddenPositionDiff);
    m_IsHidden = true;
}

void UIPanel::Toggle(bool display) {
    Initialize();
    if (display) {
        Show();
    } else {
        Hide();
    }
}

void UIPanel::Animate(Vector3 target, float duration, bool canPause, bool useUnscaledTime) {
    StopSlide();
    // No interpolation starts here, so this move brings no completion call of its own.
    if (duration <= 0.0f) {
        PlaceAt(target);
        return;
    }
    const Transform& transform = GetTransform();
    // The angles must be in the same space as the target, the one that SetIsLocal names before the
    // start.
    const Vector3 angles = m_IsLocal ? transform.LocalEulerAngles() : transform.EulerAngles();
    m_CurrentAnimation = &InterpolationAnimation::InterpolateObject(
        Owner(), target, angles, transform.LocalScale(), duration, m_EaseType,
        {this, &UIPanel::InterpolationCompleteDelegate}, canPause, useUnscaledTime);
    m_CurrentAnimation->SetIsLocal(m_IsLocal);
    m_CurrentAnimation->StartAnimation();
}

void UIPanel::InterpolationCompleteDelegate(SceneObject&) {
    // Cleared before the delegate runs, because the delegate may start a new slide whose animation
    // must not be wiped afterwards.
    m_CurrentAnimation = nullptr;
    // The local copy stays valid even if the delegate replaces PanelAnimationComplete while it
    // runs.
    if (const PanelAnimationCompleteDelegate onComplete = PanelAnimationComplete) {
        onComplete(m_IsHidden);
    }
}

void UIPanel::StopSlide() {
    if (m_CurrentAnimation) {
        m_CurrentAnimation->StopAnimation(true);
    }
}

void UIPanel::PlaceAt(Vector3 position) {
    if (m_IsLocal) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}
