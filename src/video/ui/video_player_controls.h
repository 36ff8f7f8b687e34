/*
 * Declares the component that gathers the film screen's buttons and slider behind one interface.
 * Its owner sets the flags, sprites and delays, calls Show, and listens to the three public
 * events; the component itself plays nothing. Flags and delays are plain stored values that Show
 * reads, so they should be set before it is called.
 */
#pragma once

#include "core/timing/timer.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace OrvikStudios::Videos::UI {

// Declaring the names is enough here, as the class only holds Refs and returns a reference; code
// that calls a control's methods includes video_player_control.h.
class VideoPlayerButton;
class VideoPlayerSlider;

/// The film screen's controls: a tap on the picture shows them, they hide again after a while, and their presses
/// become three plain actions for the screen to pass to its player.
class VideoPlayerControls : public Component {
public:
    // In seconds.
    static constexpr float DEFAULT_AUTO_HIDE_DELAY = 3.0f;

    VideoPlayerControls();

    void Describe(Fields& fields) override;

    // Raised by the skip button, and by the fullscreen button when its flag is set and the tap was
    // not used to show the controls.
    Event<> SkipAction;
    // PauseAction and ResumeAction take turns, as m_IsPaused decides which one a press raises.
    Event<> PauseAction;
    Event<> ResumeAction;

    [[nodiscard]] bool IsFullscreenButtonEnabled() const { return m_IsFullscreenButtonEnabled; }
    // Decides whether a tap on the picture may skip; it neither shows nor hides the button, which
    // is the work of SetFullscreenButtonActive.
    void SetIsFullscreenButtonEnabled(bool isEnabled) { m_IsFullscreenButtonEnabled = isEnabled; }
    [[nodiscard]] bool IsSkipButtonEnabled() const { return m_IsSkipButtonEnabled; }
    void SetIsSkipButtonEnabled(bool isEnabled) { m_IsSkipButtonEnabled = isEnabled; }
    [[nodiscard]] bool IsPauseButtonEnabled() const { return m_IsPauseButtonEnabled; }
    void SetIsPauseButtonEnabled(bool isEnabled) { m_IsPauseButtonEnabled = isEnabled; }
    [[nodiscard]] bool IsVideoSliderEnabled() const { return m_IsVideoSliderEnabled; }
    void SetIsVideoSliderEnabled(bool isEnabled) { m_IsVideoSliderEnabled = isEnabled; }
    /// 0 or less: once shown, the controls stay.
    [[nodiscard]] float AutoHideDelay() const { return m_AutoHideDelay; }
    // Used at the next Show; a countdown already running keeps its length.
    void SetAutoHideDelay(float seconds) { m_AutoHideDelay = seconds; }
    // Dereferences the slider without a check, so m_VideoSlider must be set.
    [[nodiscard]] VideoPlayerSlider& VideoSlider() const { return *m_VideoSlider; }
    // True as soon as Show has run, even if the fade is still under way.
    [[nodiscard]] bool AreControlsVisible() const { return m_AreControlsVisible; }
    // Follows presses of the pause button alone; pausing the film by other means does not change
    // it.
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }

    // Moves the handle without raising the slider's ValueUpdated.
    void SetSliderRatio(float ratio);
    void SetSkipButtonIdleSprite(const Sprite& sprite);
    void SetSkipButtonPressedSprite(const Sprite& sprite);
    void SetPauseButtonIdleSprite(const Sprite& sprite);
    void SetPauseButtonPressedSprite(const Sprite& sprite);
    // Only stored, and put on the button at the next press that pauses.
    void SetPlayButtonIdleSprite(const Sprite& sprite) { m_PlayButtonIdleSprite = sprite; }
    void SetPlayButtonPressedSprite(const Sprite& sprite) { m_PlayButtonPressedSprite = sprite; }
    void SetSliderHandleSprite(const Sprite& sprite);
    void SetSliderBackgroundSprite(const Sprite& sprite);
    void SetSliderFillSprite(const Sprite& sprite);

    // May be called while the controls are visible, which restarts the hide countdown if there is
    // a delay.
    void Show();
    /// Shows after the delay, or at once for none.
    void Show(float delay);
    void Hide();
    void PauseHideDelayTimer();
    /// A countdown that has finished starts again from its full length.
    void ResumeHideDelayTimer();
    // OnUpdate already calls both update methods, so calling them from elsewhere as well would
    // advance the timers twice in a frame.
    void UpdateHideDelayTimer();
    void UpdateShowDelayTimer();
    void SetFullscreenButtonActive(bool isActive);
    [[nodiscard]] bool ShouldShowControls() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static void SetButtonActive(VideoPlayerButton* button, bool isActive);
    void OnFullscreenButtonReleased();
    void OnSkipButtonReleased();
    void OnPauseButtonReleased();

    Ref<VideoPlayerButton> m_FullscreenButton;
    Ref<VideoPlayerButton> m_SkipButton;
    Ref<VideoPlayerButton> m_PauseButton;
    Ref<VideoPlayerSlider> m_VideoSlider;
    // All four start as false, so Show brings in nothing until content or code enables a control.
    bool m_IsFullscreenButtonEnabled = false;
    bool m_IsSkipButtonEnabled = false;
    bool m_IsPauseButtonEnabled = false;
    bool m_IsVideoSliderEnabled = false;
    float m_AutoHideDelay = DEFAULT_AUTO_HIDE_DELAY;
    Timer m_HideDelayTimer;
    // Runs only between Show with a positive delay and the moment the controls appear.
    Timer m_ShowDelayTimer;
    bool m_AreControlsVisible = false;
    bool m_IsPaused = false;
    // The two looks of the one pause button: the first pair while the film plays, the second while
    // it is paused.
    Sprite m_PauseButtonIdleSprite;
    Sprite m_PauseButtonPressedSprite;
    Sprite m_PlayButtonIdleSprite;
    Sprite m_PlayButtonPressedSprite;
};

} // namespace OrvikStudios::Videos::UI
