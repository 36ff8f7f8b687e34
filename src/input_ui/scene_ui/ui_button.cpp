/*
 * Turns the touch callbacks of a button into sprites, sounds, icon movement, response events and
 * observer notifications. OnCreate builds the controller, which holds the current ButtonState and
 * the touch handler; the fields here are the settings copied into it. Each callback stores its
 * state, raises its response event and then notifies the observers, after which the state falls
 * back to idle. Code reached from a response or an observer may call back into the button, so the
 * order of steps inside the callbacks matters.
 */
#include "input_ui/scene_ui/ui_button.h"

#include "audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/telemetry_context.h"

void UIButton::Describe(Fields& fields) {
    BaseTouchable::Describe(fields);
    fields.Add("m_Sprite", m_Sprite);
    fields.Add("m_IconSprite", m_IconSprite);
    fields.Add("m_IconObject", m_IconObject);
    fields.Add("m_IsEnabled", m_IsEnabled);
    fields.Add("m_UIButtonID", m_UIButtonID);
    fields.Add("m_ButtonFireSFX", m_ButtonFireSFX);
    fields.Add("m_ButtonDownSFX", m_ButtonDownSFX);
    fields.Add("m_IsPlaySFXOneShot", m_IsPlaySFXOneShot);
    fields.Add("m_TelemetryEnabled", m_TelemetryEnabled);
    fields.Add("m_MuteSFX", m_MuteSFX);
    fields.Add("m_ButtonUpSpriteName", m_ButtonUpSpriteName);
    fields.Add("m_ButtonDownSpriteName", m_ButtonDownSpriteName);
    fields.Add("m_ButtonDisableSpriteName", m_ButtonDisableSpriteName);
    fields.Add("m_IconEnableSpriteName", m_IconEnableSpriteName);
    fields.Add("m_IconDisableSpriteName", m_IconDisableSpriteName);
    fields.Add("m_IconObjectDownOffset", m_IconObjectDownOffset);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowsTouches", m_SwallowsTouches);
    fields.Add("m_UseMultiTouches", m_UseMultiTouches);
    fields.Add("m_CancelPreviousTouches", m_CancelPreviousTouches);
    fields.Add("m_CancelThreshold", m_CancelThreshold);
    fields.Add("m_ActionKey", m_ActionKey);
}

void UIButton::OnCreate() {
    BaseTouchable::OnCreate();
    buttonCtrl = std::make_unique<ButtonComponent>(*this);
    // The handler takes its settings from the fields here, once. Later changes must go through the
    // setters, which write both the field and the handler.
    buttonCtrl->RegisterTouchComponent(m_TouchPriority);
    buttonCtrl->m_CancelThreshold = m_CancelThreshold;

    TouchHandler& handler = buttonCtrl->getTouchHandler();
    handler.m_swallowsTouches = m_SwallowsTouches;
    handler.m_HandleMultipleTouch = m_UseMultiTouches;
    handler.m_CancelPreviousTouches = m_CancelPreviousTouches;
}

void UIButton::OnStart() {
    if (m_IconObject) {
        // MoveIcon adds its offsets to this position, so it has to be read before the first press
        // moves the icon.
        m_IconObjectInitialPosition = m_IconObject->LocalPosition();
    }
    RefreshVisualStartState();
}

void UIButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    // From here on State() reads idle and GetTouchHandler() returns null.
    buttonCtrl = nullptr;
}

void UIButton::NotifyObservers(const Boxed& args) {
    // A payload of another type passes through untouched. For an empty argument or a ButtonState,
    // what goes out is the stored state and not the argument, so callers must set the state first.
    if (!args.IsNull() && !args.Is<ButtonState>()) {
        BaseTouchable::NotifyObservers(args);
    } else if (buttonCtrl) {
        BaseTouchable::NotifyObservers(State());
        // Each state is announced once; afterwards the button reads idle again, even while a
        // finger still rests on it.
        SetState(ButtonState::ButtonIdle);
    }
}

bool UIButton::IsFired(const ISubject& subject, const Boxed& args) const {
    return IsOwn(subject, args, ButtonState::ButtonFire);
}

bool UIButton::IsDown(const ISubject& subject, const Boxed& args) const {
    return IsOwn(subject, args, ButtonState::ButtonDown);
}

bool UIButton::IsUp(const ISubject& subject, const Boxed& args) const {
    return IsOwn(subject, args, ButtonState::ButtonUp);
}

bool UIButton::IsCanceled(const ISubject& subject, const Boxed& args) const {
    return IsOwn(subject, args, ButtonState::ButtonCancel);
}

bool UIButton::IsOwn(const ISubject& subject, const Boxed& args, ButtonState state) const {
    // The sender is compared by address, so an observer of several buttons can tell them apart.
    return &subject == this && args == state;
}

UIButton::ButtonState UIButton::State() const {
    return buttonCtrl ? buttonCtrl->m_ButtonState : ButtonState::ButtonIdle;
}

void UIButton::SetState(ButtonState state) {
    if (buttonCtrl) {
        buttonCtrl->m_ButtonState = state;
    }
}

void UIButton::Announce(ButtonState state) {
    // A response may have cancelled the button meanwhile, which leaves it idle.
    SetState(state);
    // NotifyObservers sends the stored state, so without the line above a cancel inside a response
    // would make observers hear idle.
    NotifyObservers(state);
}

void UIButton::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    ShowRestingLook();
}

void UIButton::RefreshVisualStartState() {
    // A sprite assigned in content wins; the search through the children is just the fallback.
    if (!m_Sprite) {
        m_Sprite = Owner().GetComponentInChildren<OrvikSprite>();
    }
    ShowRestingLook();
}

void UIButton::ShowRestingLook() {
    SwitchSprite(m_IsEnabled ? m_ButtonUpSpriteName : m_ButtonDisableSpriteName);
    SwitchIconSprite(m_IsEnabled ? m_IconEnableSpriteName : m_IconDisableSpriteName);
}

void UIButton::SwitchSprite(std::string_view name) {
    // An empty name means that look is not defined, and the sprite stays as it is.
    if (m_Sprite && !name.empty()) {
        m_Sprite->SwitchSprite(name);
    }
}

void UIButton::SwitchIconSprite(std::string_view name) {
    if (m_IconSprite && !name.empty()) {
        m_IconSprite->SwitchSprite(name);
    }
}

TouchHandler* UIButton::GetTouchHandler() const {
    return buttonCtrl ? &buttonCtrl->getTouchHandler() : nullptr;
}

void UIButton::SetTouchPriority(TouchHandler::Priority priority) {
    // Kept even without a controller, so a priority set before creation is used when OnCreate
    // registers the touch component.
    m_TouchPriority = priority;
    if (buttonCtrl) {
        buttonCtrl->getTouchHandler().SetPriority(priority);
    }
}

void UIButton::SetCancelThreshold(float pixels) {
    m_CancelThreshold = pixels;
    if (buttonCtrl) {
        buttonCtrl->m_CancelThreshold = pixels;
    }
}

void UIButton::SetSwallowsTouches(bool swallowsTouches) {
    if (buttonCtrl) {
        m_SwallowsTouches = swallowsTouches;
        buttonCtrl->getTouchHandler().m_swallowsTouches = swallowsTouches;
    }
}

void UIButton::CancelButton() {
    if (buttonCtrl) {
        // The touches are dropped before the cancel is announced, so responses already find the
        // handler without them.
        buttonCtrl->getTouchHandler().ForgetTouches();
        OnButtonCancel();
    }
}

bool UIButton::OnButtonDown() {
    // Returning false refuses the press: no state, sprite, sound or event changes.
    if (!IsActive() || !m_IsEnabled) {
        return false;
    }
    SetState(ButtonState::ButtonDown);
    m_State = BaseTouchableState::isActive;
    SwitchSprite(m_ButtonDownSpriteName);
    PlaySound(m_ButtonDownSFX);
    ButtonDownResponse.Raise();
    // Sends whatever state is stored after the response has run, which is ButtonDown unless the
    // response changed it.
    NotifyObservers();
    MoveIcon(m_IconObjectDownOffset);
    return true;
}

// The response runs before the icon returns to rest, and observers are told last.
void UIButton::OnButtonUp() {
    SetState(ButtonState::ButtonUp);
    SwitchSprite(m_ButtonUpSpriteName);
    ButtonUpResponse.Raise();
    MoveIcon({});
    Announce(ButtonState::ButtonUp);
}

void UIButton::OnButtonFire() {
    SwitchSprite(m_ButtonUpSpriteName);
    if (m_TelemetryEnabled) {
        LogTap();
    }
    // Without a controller nobody is told of the tap, yet the sound and the icon below still
    // follow.
    if (buttonCtrl) {
        SetState(ButtonState::ButtonFire);
        // Set before the response and the observers run, so they already find the button released.
        m_State = BaseTouchableState::isDeactive;
        ButtonFiredResponse.Raise();
        Announce(ButtonState::ButtonFire);
    }
    PlayButtonFireSFX();
    MoveIcon({});
}

void UIButton::OnButtonCancel() {
    SetState(ButtonState::ButtonCancel);
    m_State = BaseTouchableState::isDeactive;
    // A button disabled in mid-press keeps the disabled sprite that SetEnabled gave it.
    if (m_IsEnabled) {
        SwitchSprite(m_ButtonUpSpriteName);
    }
    ButtonCancelResponse.Raise();
    MoveIcon({});
    Announce(ButtonState::ButtonCancel);
}

void UIButton::PlayButtonFireSFX() {
    PlaySound(m_ButtonFireSFX);
}

void UIButton::PlaySound(const AudioClipPtr& clip) const {
    if (clip && !m_MuteSFX) {
        AudioManager::Instance().PlayUISFX(clip, m_IsPlaySFXOneShot);
    }
}

void UIButton::MoveIcon(Vector3 offset) {
    if (m_IconObject) {
        // The offset counts from the rest position and not from the present one, so repeated
        // presses do not add up. With rest at y = 5 and an offset of -2, every press gives 3, and
        // an empty offset gives 5 again.
        m_IconObject->SetLocalPosition(m_IconObjectInitialPosition + offset);
    }
}

void UIButton::LogTap() const {
    const std::shared_ptr<TelemetryContext> context = OrvikTelemetry::GetCurrentContext();
    const std::string prefix = context ? context->ContextName() + "." : "";
    // A button named Play in a context named Shop logs "Shop.Play_Tapped"; with no context it logs
    // "Play_Tapped".
    OrvikTelemetry::LogEvent(prefix + Owner().Name() + "_Tapped");
}

bool UIButtonExtensions::IsFired(const UIButton* button, const ISubject& subject, const Boxed& args) {
    return button != nullptr && button->IsFired(subject, args);
}

bool UIButtonExtensions::IsDown(const UIButton* button, const ISubject& subject, const Boxed& args) {
    return button != nullptr && button->IsDown(subject, args);
}

bool UIButtonExtensions::IsUp(const UIButton* button, const ISubject& subject, const Boxed& args) {
    return button != nullptr && button->IsUp(subject, args);
}

bool UIButtonExtensions::IsCanceled(const UIButton* button, const ISubject& subject, const Boxed& args) {
    return button != nullptr && button->IsCanceled(subject, args);
}
