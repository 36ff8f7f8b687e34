/*
 * Holds one film's settings as an asset, most of them plain values behind a getter and, where they
 * may change, a setter. The views read them when they load, start and close a film; the controls
 * get theirs in VideoPlayerView::ConfigureControls. The clip is tied to other state: its name
 * stands in for the resource's own, and setting it also brings in its sound tracks. The view count
 * is not a member but is reached through a key, so it outlives the object.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "video/video_resources/video_audio_track_data.h"
#include "video/video_resources/video_enums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
class VideoClip;

namespace OrvikStudios::Videos::VideoResources {

namespace ErrorCodes {
/// No sound track has that language.
inline constexpr uint16_t INDEX_NOT_FOUND = 65535;
} // namespace ErrorCodes

/// One film for the video module: where its picture comes from, how it plays, its sound tracks, the look of the
/// full-screen view's controls, and how often it must be watched to the end before it may be skipped. Those complete
/// viewings are counted in the preferences.
class VideoResource : public Asset {
public:
    // Filling {0} with `Intro` gives `Intro_ViewCount`. Changing this text changes the key, and
    // counts stored under the old key would no longer be found.
    static constexpr std::string_view VIEW_COUNT_KEY_FORMAT = "{0}_ViewCount";

    // Each control has a bit of its own, so a mask is their sum: 5 means the fullscreen and pause
    // buttons (1 + 4). The enum is unscoped and based on int, so a mask passes straight into
    // VideoPlayerView::IsFlagSet, which takes ints.
    enum eUIControlFlags : int {
        // Stands for an empty mask and can't be tested like the others: IsFlagSet(mask, None)
        // compares 0 with 0 and is true for every mask.
        None = 0,
        // This bit and SkipButton are needed but not enough: ConfigureControls also wants the view
        // count to have reached ViewsBeforeSkipEnabled. The pause button and the slider depend on
        // their bits alone.
        FullscreenButton = 1,
        SkipButton = 2,
        PauseButton = 4,
        Slider = 8,
    };

    void Describe(Fields& fields) override;

    /// The clip's name when there is a clip, else the resource's own.
    [[nodiscard]] std::string Name() const;
    /// Renames the clip too.
    void SetName(std::string name);

    [[nodiscard]] std::string ViewCountKey() const;
    // Passes the same default of 0 as ConfigureControls does, so both work from the same number.
    [[nodiscard]] int ViewCount() const { return GetViewCount(0); }
    [[nodiscard]] int GetViewCount(int defaultValue) const;
    /// Stored and written to disk at once.
    void SetViewCount(int count);
    [[nodiscard]] bool IsSkippable() const;

    /// The clip to play for the source `Clip`.
    [[nodiscard]] virtual std::shared_ptr<VideoClip> GetVideoClip();
    // Goes through the virtual GetVideoClip, so a subclass that overrides it decides what comes
    // back. Reading m_Clip directly would miss that.
    [[nodiscard]] std::shared_ptr<VideoClip> Clip() { return GetVideoClip(); }
    /// Takes the clip's sound tracks, each at full volume.
    void SetClip(std::shared_ptr<VideoClip> clip);
    void UpdateAudioTracksData();

    // The not-found value, 65535, is the largest uint16_t, so it fits the return type like a real
    // index. Rule it out before indexing with the result.
    [[nodiscard]] uint16_t GetAudioLanguageIndex(std::string_view language) const;
    /// The last track of that language, ignoring case; INDEX_NOT_FOUND for none, no clip or no language.
    [[nodiscard]] static uint16_t GetAudioLanguageIndex(const VideoClip* clip, std::string_view language);
    [[nodiscard]] static std::vector<VideoAudioTrackData> GetAudioTracksData(const VideoClip* clip);

    [[nodiscard]] const std::vector<VideoAudioTrackData>& AudioTracks() const { return m_AudioTracks; }
    // The leading :: is needed because this method hides the global class of the same name inside
    // VideoResource. The returned reference follows later SetAudioClip calls; copy the pointer to
    // hold on to one clip.
    [[nodiscard]] const std::shared_ptr<::AudioClip>& AudioClip() const { return m_AudioClip; }
    void SetAudioClip(std::shared_ptr<::AudioClip> clip) { m_AudioClip = std::move(clip); }
    // The count is kept as an int and narrowed here, so only 0 to 65535 come through unchanged.
    [[nodiscard]] uint16_t ControlledAudioTrackCount() const {
        return static_cast<uint16_t>(m_ControlledAudioTrackCount);
    }
    [[nodiscard]] eScalingMode AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(eScalingMode mode) { m_AspectRatio = mode; }
    // VideoView reads this in OnViewLoaded, before the film is started, and then sets the camera
    // clear colour to ClearOnLoadColor.
    [[nodiscard]] bool GLClearOnLoad() const { return m_GLClearOnLoad; }
    [[nodiscard]] const Color& ClearOnLoadColor() const { return m_ClearOnLoadColor; }
    // The counterpart for VideoView::OnViewClosed, which uses ClearOnCloseColor. The two switches
    // are independent, so a film may ask for either one alone.
    [[nodiscard]] bool GLClearOnClose() const { return m_GLClearOnClose; }
    [[nodiscard]] const Color& ClearOnCloseColor() const { return m_ClearOnCloseColor; }
    [[nodiscard]] bool IsLooping() const { return m_IsLooping; }
    void SetIsLooping(bool isLooping) { m_IsLooping = isLooping; }
    [[nodiscard]] bool SendFrameReadyEvents() const { return m_SendFrameReadyEvents; }
    [[nodiscard]] bool SkipOnDrop() const { return m_SkipOnDrop; }
    void SetSkipOnDrop(bool skips) { m_SkipOnDrop = skips; }
    [[nodiscard]] bool WaitForFirstFrame() const { return m_WaitForFirstFrame; }
    [[nodiscard]] eVideoSource Source() const { return m_Source; }
    void SetSource(eVideoSource source) { m_Source = source; }
    [[nodiscard]] const std::string& Url() const { return m_Url; }
    void SetUrl(std::string url) { m_Url = std::move(url); }
    [[nodiscard]] float PlaybackSpeed() const { return m_PlaybackSpeed; }
    [[nodiscard]] double StartTime() const { return m_StartTime; }
    [[nodiscard]] eVideoTimeSource TimeSource() const { return m_TimeSource; }
    [[nodiscard]] const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }
    // When false, ConfigureControls sets the controls up but doesn't call Show.
    [[nodiscard]] bool IsUIVisibleOnPlaybackStart() const { return m_IsUIVisibleOnPlaybackStart; }
    void SetIsUIVisibleOnPlaybackStart(bool isVisible) { m_IsUIVisibleOnPlaybackStart = isVisible; }

    [[nodiscard]] const Sprite& SkipButtonSprite() const { return m_SkipButtonSprite; }
    // The sprite setters take their argument by value and move it into the member, so a caller
    // that is done with its sprite can hand it over with std::move.
    void SetSkipButtonSprite(Sprite sprite) { m_SkipButtonSprite = std::move(sprite); }
    [[nodiscard]] const Sprite& SkipButtonSpriteOnPress() const { return m_SkipButtonSpriteOnPress; }
    void SetSkipButtonSpriteOnPress(Sprite sprite) { m_SkipButtonSpriteOnPress = std::move(sprite); }
    [[nodiscard]] const Sprite& PauseButtonSprite() const { return m_PauseButtonSprite; }
    void SetPauseButtonSprite(Sprite sprite) { m_PauseButtonSprite = std::move(sprite); }
    [[nodiscard]] const Sprite& PauseButtonSpriteOnPress() const { return m_PauseButtonSpriteOnPress; }
    void SetPauseButtonSpriteOnPress(Sprite sprite) { m_PauseButtonSpriteOnPress = std::move(sprite); }
    [[nodiscard]] const Sprite& PlayButtonSprite() const { return m_PlayButtonSprite; }
    void SetPlayButtonSprite(Sprite sprite) { m_PlayButtonSprite = std::move(sprite); }
    [[nodiscard]] const Sprite& PlayButtonSpriteOnPress() const { return m_PlayButtonSpriteOnPress; }
    void SetPlayButtonSpriteOnPress(Sprite sprite) { m_PlayButtonSpriteOnPress = std::move(sprite); }
    [[nodiscard]] const Sprite& SliderHandleSprite() const { return m_SliderHandleSprite; }
    void SetSliderHandleSprite(Sprite sprite) { m_SliderHandleSprite = std::move(sprite); }
    [[nodiscard]] const Sprite& SliderBackgroundSprite() const { return m_SliderBackgroundSprite; }
    void SetSliderBackgroundSprite(Sprite sprite) { m_SliderBackgroundSprite = std::move(sprite); }
    [[nodiscard]] const Sprite& SliderFillSprite() const { return m_SliderFillSprite; }
    void SetSliderFillSprite(Sprite sprite) { m_SliderFillSprite = std::move(sprite); }

    [[nodiscard]] eUIControlFlags UIControlsMask() const { return m_UIControlsMask; }
    // The mask is read when ConfigureControls runs, which Play does for each film it starts. A
    // change made during playback needs another ConfigureControls call to reach the controls.
    void SetUIControlsMask(eUIControlFlags mask) { m_UIControlsMask = mask; }
    [[nodiscard]] float UIControlsHideDelay() const { return m_UIControlsHideDelay; }
    // Passed to Show, and so used by ConfigureControls only when IsUIVisibleOnPlaybackStart is
    // true.
    [[nodiscard]] float UIControlsShowDelay() const { return m_UIControlsShowDelay; }
    // The count needed, not the count after which one more is needed: 0 allows skipping on the
    // first viewing, as a count of 0 already meets it.
    [[nodiscard]] int ViewsBeforeSkipEnabled() const { return m_ViewsBeforeSkipEnabled; }
    void SetViewsBeforeSkipEnabled(int views) { m_ViewsBeforeSkipEnabled = views; }

protected:
    // Null until a clip is set. It is protected so that a subclass with its own GetVideoClip can
    // reach it.
    std::shared_ptr<VideoClip> m_Clip;

private:
    std::vector<VideoAudioTrackData> m_AudioTracks;
    std::shared_ptr<::AudioClip> m_AudioClip;
    int m_ControlledAudioTrackCount = 1;
    eScalingMode m_AspectRatio = eScalingMode::FitInside;
    bool m_GLClearOnLoad = true;
    Color m_ClearOnLoadColor = Color::WHITE;
    bool m_GLClearOnClose = true;
    Color m_ClearOnCloseColor = Color::CLEAR;
    bool m_IsLooping = false;
    bool m_SendFrameReadyEvents = false;
    bool m_SkipOnDrop = false;
    bool m_WaitForFirstFrame = true;
    eVideoSource m_Source = eVideoSource::Clip;
    std::string m_Url;
    float m_PlaybackSpeed = 1.0f;
    double m_StartTime = 0.0;
    eVideoTimeSource m_TimeSource = eVideoTimeSource::AudioClock;
    Color m_BackgroundColor = Color::CLEAR;
    bool m_IsUIVisibleOnPlaybackStart = false;
    Sprite m_SkipButtonSprite;
    Sprite m_SkipButtonSpriteOnPress;
    Sprite m_PauseButtonSprite;
    Sprite m_PauseButtonSpriteOnPress;
    Sprite m_PlayButtonSprite;
    Sprite m_PlayButtonSpriteOnPress;
    Sprite m_SliderHandleSprite;
    Sprite m_SliderBackgroundSprite;
    Sprite m_SliderFillSprite;
    // 1 | 2 gives 3, so the pause button and the slider are off unless asked for. The | yields an
    // int, hence the cast back to the enum.
    eUIControlFlags m_UIControlsMask = static_cast<eUIControlFlags>(FullscreenButton | SkipButton);
    float m_UIControlsHideDelay = 3.0f;
    float m_UIControlsShowDelay = 3.0f;
    // With 1, a film with a stored count of 0 can't be skipped through the controls; a count of 1
    // unlocks the skip and fullscreen buttons.
    int m_ViewsBeforeSkipEnabled = 1;
    int m_ClipInstanceId = 0;
};

} // namespace OrvikStudios::Videos::VideoResources
