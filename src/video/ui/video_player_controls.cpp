/*
 * Runs the film screen's controls: which are visible, when they hide, and what a press means. Show
 * and Hide fade the skip button, pause button and slider together, and two timers, advanced in
 * OnUpdate, call them after a delay. Button releases arrive through handlers tied in OnEnable and
 * leave as SkipAction, PauseAction or ResumeAction. The pause button doubles as the play button,
 * so both sets of sprites are kept here and swapped at each press.
 */
#include "video/ui/video_player_controls.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "video/ui/video_player_control.h"

namespace OrvikStudios::Videos::UI {

VideoPlayerControls::VideoPlayerControls() {
    // Both count game frames and go on through the global pause, like the film.
    m_HideDelayTimer.m_OnDone = {this, &VideoPlayerControls::Hide};
    // Show is overloaded, and the lambda picks the one without a delay; the other would only start
    // the timer again.
    m_ShowDelayTimer.m_OnDone = {this, [this] { Show(); }};
}

void VideoPlayerControls::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_FullscreenButton", m_FullscreenButton, Required);
    fields.Add("m_SkipButton", m_SkipButton, Required);
    fields.Add("m_PauseButton", m_PauseButton, Required);
    fields.Add("m_VideoSlider", m_VideoSlider, Required);
    fields.Add("m_IsFullscreenButtonEnabled", m_IsFullscreenButtonEnabled);
    fields.Add("m_IsSkipButtonEnabled", m_IsSkipButtonEnabled);
    fields.Add("m_IsPauseButtonEnabled", m_IsPauseButtonEnabled);
    fields.Add("m_IsVideoSliderEnabled", m_IsVideoSliderEnabled);
    fields.Add("m_AutoHideDelay", m_AutoHideDelay);
    fields.Add("m_PauseButtonIdleSprite", m_PauseButtonIdleSprite);
    fields.Add("m_PauseButtonPressedSprite", m_PauseButtonPressedSprite);
    fields.Add("m_PlayButtonIdleSprite", m_PlayButtonIdleSprite);
    fields.Add("m_PlayButtonPressedSprite", m_PlayButtonPressedSprite);
}

void VideoPlayerControls::OnEnable() {
    m_FullscreenButton->Released().Add(this, &VideoPlayerControls::OnFullscreenButtonReleased);
    m_SkipButton->Released().Add(this, &VideoPlayerControls::OnSkipButtonReleased);
    m_PauseButton->Released().Add(this, &VideoPlayerControls::OnPauseButtonReleased);
}

// Mirrors OnEnable line for line; a handler added there must be removed here.
void VideoPlayerControls::OnDisable() {
    m_FullscreenButton->Released().Remove(this, &VideoPlayerControls::OnFullscreenButtonReleased);
    m_SkipButton->Released().Remove(this, &VideoPlayerControls::OnSkipButtonReleased);
    m_PauseButton->Released().Remove(this, &VideoPlayerControls::OnPauseButtonReleased);
}

// The hide timer goes first, so a countdown started by a delayed Show in this frame loses no time
// until the next one. If both run out in the same frame, the controls end up shown.
void VideoPlayerControls::OnUpdate() {
    UpdateHideDelayTimer();
    UpdateShowDelayTimer();
}

void VideoPlayerControls::SetSliderRatio(float ratio) {
    m_VideoSlider->SetValue(ratio);
}

void VideoPlayerControls::SetSkipButtonIdleSprite(const Sprite& sprite) {
    m_SkipButton->SetIdleSprite(sprite);
}

void VideoPlayerControls::SetSkipButtonPressedSprite(const Sprite& sprite) {
    m_SkipButton->SetPressedSprite(sprite);
}

// A copy is kept because the button's own idle sprite is overwritten by the play look while
// paused; OnPauseButtonReleased puts this copy back on resume.
void VideoPlayerControls::SetPauseButtonIdleSprite(const Sprite& sprite) {
    m_PauseButtonIdleSprite = sprite;
    m_PauseButton->SetIdleSprite(sprite);
}

void VideoPlayerControls::SetPauseButtonPressedSprite(const Sprite& sprite) {
    m_PauseButtonPressedSprite = sprite;
    m_PauseButton->SetPressedSprite(sprite);
}

void VideoPlayerControls::SetSliderHandleSprite(const Sprite& sprite) {
    m_VideoSlider->SetHandleSprite(sprite);
}

void VideoPlayerControls::SetSliderBackgroundSprite(const Sprite& sprite) {
    m_VideoSlider->SetBackgroundSprite(sprite);
}

void VideoPlayerControls::SetSliderFillSprite(const Sprite& sprite) {
    m_VideoSlider->SetFillSprite(sprite);
}

void VideoPlayerControls::Show() {
    m_AreControlsVisible = true;
    // The flags are read here, so a change to one shows at the next Show. A control whose flag is
    // false is faded out, not skipped.
    m_SkipButton->SetIsEnabled(m_IsSkipButtonEnabled);
    m_PauseButton->SetIsEnabled(m_IsPauseButtonEnabled);
    m_VideoSlider->SetIsEnabled(m_IsVideoSliderEnabled);
    // With the default of 3 seconds the countdown starts anew at each call; with 0 none is
    // started.
    if (m_AutoHideDelay > 0.0f) {
        m_HideDelayTimer.Start(m_AutoHideDelay);
    }
}

// Show(0.5f) leaves the controls as they are for half a second; Show(0.0f) shows them now.
void VideoPlayerControls::Show(float delay) {
    if (delay > 0.0f) {
        m_ShowDelayTimer.Start(delay);
        return;
    }
    Show();
}

// The fullscreen button is left out, so it can still take the tap that brings the others back.
void VideoPlayerControls::Hide() {
    m_AreControlsVisible = false;
    m_SkipButton->SetIsEnabled(false);
    m_PauseButton->SetIsEnabled(false);
    m_VideoSlider->SetIsEnabled(false);
}

void VideoPlayerControls::PauseHideDelayTimer() {
    m_HideDelayTimer.Pause();
}

void VideoPlayerControls::ResumeHideDelayTimer() {
    // A countdown that was never started stays so: controls that were never shown, or that stay, must not hide.
    if (m_HideDelayTimer.IsDone()) {
        m_HideDelayTimer.Start();
    } else if (m_HideDelayTimer.IsStarted()) {
        m_HideDelayTimer.Resume();
    }
}

void VideoPlayerControls::UpdateHideDelayTimer() {
    m_HideDelayTimer.Update();
}

void VideoPlayerControls::UpdateShowDelayTimer() {
    m_ShowDelayTimer.Update();
}

void VideoPlayerControls::SetFullscreenButtonActive(bool isActive) {
    SetButtonActive(m_FullscreenButton.Get(), isActive);
}

// Switches the button's whole scene object, unlike SetIsEnabled, which only fades.
void VideoPlayerControls::SetButtonActive(VideoPlayerButton* button, bool isActive) {
    if (button != nullptr) {
        button->Owner().SetActive(isActive);
    }
}

// The fullscreen flag does not count, since that button is not among the controls that Show brings
// in.
bool VideoPlayerControls::ShouldShowControls() const {
    return m_IsSkipButtonEnabled || m_IsPauseButtonEnabled || m_IsVideoSliderEnabled;
}

void VideoPlayerControls::OnFullscreenButtonReleased() {
    // With the skip button enabled and the controls hidden, the first tap shows them and a second,
    // while they are visible, skips if the fullscreen flag is set. With none of the three enabled,
    // the first tap already skips.
    if (!m_AreControlsVisible && ShouldShowControls()) {
        // A delayed show still waiting would otherwise call Show later and restart the hide
        // countdown.
        m_ShowDelayTimer.Stop();
        Show();
        return;
    }
    if (m_IsFullscreenButtonEnabled) {
        SkipAction.Raise();
    }
}

void VideoPlayerControls::OnSkipButtonReleased() {
    SkipAction.Raise();
}

void VideoPlayerControls::OnPauseButtonReleased() {
    if (m_IsPaused) {
        m_PauseButton->SetIdleSprite(m_PauseButtonIdleSprite);
        m_PauseButton->SetPressedSprite(m_PauseButtonPressedSprite);
        ResumeAction.Raise();
    } else {
        // The button now offers to play. SetIdleSprite and SetPressedSprite ignore empty sprites,
        // so without play sprites the pause look stays.
        m_PauseButton->SetIdleSprite(m_PlayButtonIdleSprite);
        m_PauseButton->SetPressedSprite(m_PlayButtonPressedSprite);
        PauseAction.Raise();
    }
    // Flipped after the event, so a listener that asks IsPaused during PauseAction still gets
    // false.
    m_IsPaused = !m_IsPaused;
}

} // namespace OrvikStudios::Videos::UI
