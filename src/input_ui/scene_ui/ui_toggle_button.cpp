/*
 * Turns the presses reported by a ButtonComponent into an on/off value, its look, its sounds and
 * its notifications. Down, up and cancel change the look through ShowPreview alone; a fire flips
 * the value through SetButtonOn. All four then go through Announce, which stores the state in the
 * ButtonComponent and notifies the observers. The ButtonComponent exists from Initialize until
 * OnDestroy, and without it nothing is announced.
 */
#include "input_ui/scene_ui/ui_toggle_button.h"

#include "audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "flow/animation/sprite_sheet/orvik_animated_sprite.h"

void UIToggleButton::Describe(Fields& fields) {
    BaseTouchable::Describe(fields);
    fields.Add("m_UIButtonID", m_UIButtonID);
    fields.Add("m_ButtonFireSFX", m_ButtonFireSFX);
    fields.Add("m_ButtonIsDownSFX", m_ButtonIsDownSFX);
    fields.Add("m_ButtonOnAnimationId", m_ButtonOnAnimationId);
    fields.Add("m_ButtonOffAnimationId", m_ButtonOffAnimationId);
    fields.Add("m_ButtonOnSpriteName", m_ButtonOnSpriteName);
    fields.Add("m_ButtonOffSpriteName", m_ButtonOffSpriteName);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowsTouches", m_SwallowsTouches);
    fields.Add("m_UseMultiTouches", m_UseMultiTouches);
    fields.Add("m_ButtonOn", m_ButtonOn);
    fields.Add("m_IconSprite", m_IconSprite);
    fields.Add("m_ButtonOnIconSpriteName", m_ButtonOnIconSpriteName);
    fields.Add("m_ButtonOffIconSpriteName", m_ButtonOffIconSpriteName);
    fields.Add("m_UseButtonPressState", m_UseButtonPressState);
    fields.Add("m_SwitchIconOnButtonPress", m_SwitchIconOnButtonPress);
    fields.Add("m_Sprite", m_Sprite);
}

void UIToggleButton::OnStart() {
    // A value set before the first frame has already initialized the button and drawn its look.
    if (!m_Initialized) {
        SetButtonOn(m_ButtonOn);
    }
}

void UIToggleButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    // Dropping it unregisters the button from touches. m_Initialized stays true, so setting the
    // value later does not build it again.
    buttonCtrl = nullptr;
}

void UIToggleButton::Initialize() {
    if (m_Initialized) {
        return;
    }
    m_Initialized = true;
    buttonCtrl = std::make_unique<ButtonComponent>(*this);
    buttonCtrl->RegisterTouchComponent(m_TouchPriority);
    // The ButtonComponent starts out swallowing touches, so the button's own setting has to be
    // applied over that.
    buttonCtrl->getTouchHandler().m_swallowsTouches = m_SwallowsTouches;
    buttonCtrl->getTouchHandler().m_HandleMultipleTouch = m_UseMultiTouches;

    m_AnimatedSprite = GetComponent<OrvikAnimatedSprite>();
    // A sprite that is already assigned is kept.
    if (!m_Sprite) {
        m_Sprite = GetComponent<OrvikSprite>();
    }
}

void UIToggleButton::SetButtonOn(bool isOn) {
    // Comes first, since ShowFace needs the sprites that Initialize looks up.
    Initialize();
    m_ButtonOn = isOn;
    ShowFace(isOn);
    ShowIcon(isOn);
}

void UIToggleButton::CancelButton() {
    if (buttonCtrl) {
        // Forgetting drops the fingers without a word to the receiver, so the cancel is sent by
        // hand, once however many fingers were held.
        buttonCtrl->getTouchHandler().ForgetTouches();
        OnButtonCancel();
    }
}

void UIToggleButton::NotifyObservers(const Boxed& args) {
    BaseTouchable::NotifyObservers(args);
    if (buttonCtrl) {
        // Idle returns only after the observers have run, so they can read the announced state
        // during the call.
        buttonCtrl->m_ButtonState = ButtonState::ButtonIdle;
    }
}

bool UIToggleButton::OnButtonDown() {
    if (!IsActive()) {
        return false;
    }
    ShowPreview(true);
    Announce(ButtonState::ButtonDown, true);
    return true;
}

void UIToggleButton::OnButtonUp() {
    ShowPreview(false);
    // Passes the lock back unchanged: sliding off the button neither sets nor clears it.
    Announce(ButtonState::ButtonUp, m_IsTouchLocked);
}

void UIToggleButton::OnButtonFire() {
    // Chosen before the flip: a button that is on is about to go off and so takes
    // m_ButtonIsDownSFX. A null clip plays nothing.
    if (const AudioClipPtr& clip = m_ButtonOn ? m_ButtonIsDownSFX : m_ButtonFireSFX) {
        AudioManager::Instance().PlayUISFX(clip, true);
    }
    SetButtonOn(!m_ButtonOn);
    Announce(ButtonState::ButtonFire, false);
}

void UIToggleButton::OnButtonCancel() {
    ShowPreview(false);
    Announce(ButtonState::ButtonCancel, false);
}

void UIToggleButton::ShowPreview(bool isPressed) {
    // A button that is on keeps its on look while held. One that is off shows on when pressed, and
    // off again if the finger slides away or the press is cancelled.
    if (!m_UseButtonPressState || m_ButtonOn) {
        return;
    }
    ShowFace(isPressed);
    if (m_SwitchIconOnButtonPress) {
        ShowIcon(isPressed);
    }
}

void UIToggleButton::ShowFace(bool isOn) {
    const std::string& spriteName = isOn ? m_ButtonOnSpriteName : m_ButtonOffSpriteName;
    // An animated sprite takes precedence, and the sprite names are then unused. An empty name
    // leaves the present picture.
    if (m_AnimatedSprite) {
        m_AnimatedSprite->Play(isOn ? m_ButtonOnAnimationId : m_ButtonOffAnimationId);
    } else if (m_Sprite && !spriteName.empty()) {
        m_Sprite->SwitchSprite(spriteName);
    }
}

void UIToggleButton::ShowIcon(bool isOn) {
    const std::string& spriteName = isOn ? m_ButtonOnIconSpriteName : m_ButtonOffIconSpriteName;
    if (m_IconSprite && !spriteName.empty()) {
        m_IconSprite->SwitchSprite(spriteName);
    }
}

void UIToggleButton::Announce(ButtonState state, bool isLocked) {
    if (buttonCtrl) {
        buttonCtrl->m_ButtonState = state;
        m_IsTouchLocked = isLocked;
        NotifyObservers(state);
    }
}
