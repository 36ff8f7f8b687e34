/*
 * Turns taps and button presses during a film into a skip, an action, or a change in the button's
 * visibility. The base component registers for taps on creation, stretches its collider to the
 * screen at start and unregisters on destruction, while its two subclasses react when their button
 * fires. The action component runs the view's hook; the skip component counts a timer down and
 * after that sends "OnMovieSkipped" to the object named by CALLBACK_OBJECT_NAME. Taps are acted on
 * only while the component is enabled and a film is playing.
 */
#include "video/movie_player/native_movie_player_components.h"

#include "engine/base/log.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "video/movie_player/native_movie_player.h"
#include "video/movie_player/native_movie_player_skip_button.h"
#include "video/movie_player/native_movie_player_view.h"

namespace {

// The sender is matched by address, after a cast to ISubject because the subject part of a button
// need not lie at the button's own address. A missing button matches nothing, and ButtonFire is
// the only state that counts.
bool IsFiredBy(const ISubject& sender, const Boxed& args, const UIButton* button) {
    return button != nullptr && &sender == static_cast<const ISubject*>(button) &&
           args == UIButton::ButtonState::ButtonFire;
}

} // namespace

void NativeMoviePlayerComponent::Describe(Fields& fields) {
    Observer::Describe(fields);
    fields.Add("m_Button", m_Button);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_IsButtonAlwaysVisible", m_IsButtonAlwaysVisible);
    fields.Add("m_ShowButtonAtStart", m_ShowButtonAtStart);
    fields.Add("m_UseSkipButton", m_UseSkipButton);
    fields.Add("m_UseFullScreenTransparentButton", m_UseFullScreenTransparentButton);
}

void NativeMoviePlayerComponent::OnCreate() {
    Observer::OnCreate();
    if (!m_TappableComponent) {
        m_TappableComponent = std::make_unique<TappableComponent>(*this);
        m_TappableComponent->RegisterTouchComponent(m_TouchPriority);
    }
}

void NativeMoviePlayerComponent::OnStart() {
    Observer::OnStart();
    if (auto* collider = Owner().GetComponent<BoxCollider>()) {
        collider->SetSize({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 1.0f});
    }
    if (m_Button) {
        SetButtonVisiblility(m_ShowButtonAtStart);
    }
}

void NativeMoviePlayerComponent::OnUpdate() {
    // Repeated on every update, so an always-visible button comes back even if something else hid
    // it.
    if (m_IsButtonAlwaysVisible) {
        SetButtonVisiblility(true);
    }
}

void NativeMoviePlayerComponent::OnDestroy() {
    Observer::OnDestroy();
    // Has to run before the pointer is cleared, since unregistering goes through it.
    UnregisterTouches();
    m_TappableComponent = nullptr;
}

void NativeMoviePlayerComponent::SetShowButtonAtStart(bool value) {
    m_ShowButtonAtStart = value;
    if (m_Button) {
        SetButtonVisiblility(value);
    }
}

void NativeMoviePlayerComponent::SetButtonVisiblility(bool visible) {
    if (m_Button) {
        m_Button->Owner().SetActive(visible);
    }
}

bool NativeMoviePlayerComponent::IsButtonShown() const {
    return m_Button && m_Button->Owner().IsActiveSelf();
}

void NativeMoviePlayerComponent::ToggleButton() {
    if (!m_IsButtonAlwaysVisible) {
        SetButtonVisiblility(!IsButtonShown());
    }
}

void NativeMoviePlayerComponent::InitSkipButton() {
    // The cast gives null for a missing button and for a plain UIButton, and both are left as they
    // are. Init shows the button only if it is always visible; m_ShowButtonAtStart plays no part
    // here.
    if (auto* skipButton = dynamic_cast<NativeMoviePlayerSkipButton*>(m_Button.Get())) {
        skipButton->Init(m_IsButtonAlwaysVisible);
    }
}

void NativeMoviePlayerComponent::UnregisterTouches() {
    if (m_TappableComponent) {
        m_TappableComponent->UnregisterTouchComponent();
    }
}

bool NativeMoviePlayerComponent::OnTapped(const TouchEvent&) {
    if (!IsEnabled() || !NativeMoviePlayer::IsPlaying()) {
        return false;
    }
    // With no button to toggle, the whole screen acts as one: a tap ends the film and triggers its
    // follow-up.
    if (!m_Button) {
        NativeMoviePlayer::Stop(true);
    } else {
        ToggleButton();
    }
    return true;
}

void NativeMoviePlayerActionComponent::OnNotify(ISubject& sender, const Boxed& args) {
    if (!IsFiredBy(sender, args, m_Button)) {
        return;
    }
    if (!m_IsButtonAlwaysVisible) {
        SetButtonVisiblility(false);
    }
    // The hook comes back by value, so this copy stays valid even if the hook leads to the view
    // closing and clearing the stored one.
    if (const Callback<> hook = NativeMoviePlayerView::OnActionButtonFire()) {
        hook();
    }
}

void NativeMoviePlayerSkipComponent::Describe(Fields& fields) {
    NativeMoviePlayerComponent::Describe(fields);
    fields.Add("m_LandscapeButtonAnchor", m_LandscapeButtonAnchor);
    fields.Add("m_PortraitButtonAnchor", m_PortraitButtonAnchor);
    fields.Add("m_SkipTimer", m_SkipTimer);
    fields.AddMethod("Skip", this, &NativeMoviePlayerSkipComponent::Skip);
}

void NativeMoviePlayerSkipComponent::OnStart() {
    NativeMoviePlayerComponent::OnStart();
    const Camera* camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance().GUICamera();
    // Width over height: 1080 by 1920 gives 0.5625 and takes the portrait anchor. A square view,
    // or no camera at all, takes the landscape one.
    const bool isPortrait = camera != nullptr && camera->Aspect() < 1.0f;
    Transform* anchor = isPortrait ? m_PortraitButtonAnchor.Get() : m_LandscapeButtonAnchor.Get();
    if (anchor != nullptr && m_Button) {
        m_Button->Owner().SetParent(&anchor->Owner(), false);
    }
}

void NativeMoviePlayerSkipComponent::OnUpdate() {
    NativeMoviePlayerComponent::OnUpdate();
    m_SkipTimer -= Time::Delta();
}

void NativeMoviePlayerSkipComponent::Skip() {
    // Zero still refuses. With a timer of 1.0 and updates of 0.5 seconds it reads 0.5, 0.0, then
    // -0.5, and only after the third update does a skip go through.
    if (m_SkipTimer >= 0.0f) {
        return;
    }
    SceneObject* receiver = Scenes::FindObject(CALLBACK_OBJECT_NAME);
    if (receiver == nullptr) {
        Log::Error("Could not locate callback GameObject. ({})", Owner().Path());
        return;
    }
    receiver->SendMessage("OnMovieSkipped", {});
}

void NativeMoviePlayerSkipComponent::OnNotify(ISubject& sender, const Boxed& args) {
    if (IsFiredBy(sender, args, m_Button)) {
        Skip();
    }
}

bool NativeMoviePlayerSkipComponent::OnTapped(const TouchEvent&) {
    if (!IsEnabled() || !NativeMoviePlayer::IsPlaying()) {
        return false;
    }
    // With the full-screen option on and no skip button in use, the first tap skips. With a skip
    // button in use, a tap on a hidden button shows it and the next one skips. With the option
    // off, taps only toggle the button.
    if (!m_Button) {
        NativeMoviePlayer::Stop(true);
    } else if (m_UseFullScreenTransparentButton && (!m_UseSkipButton || IsButtonShown())) {
        Skip();
    } else {
        ToggleButton();
    }
    return true;
}
