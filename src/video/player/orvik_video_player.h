#pragma once

#include "engine/scene/component.h"
#include "video/player/video_event.h"
#include "video/player/video_player_callbacks.h"

#include <cstdint>
#include <string>

class VideoClip;
class VideoPlayer;

namespace OrvikStudios::Videos {

namespace Output::Audio {
class AudioTarget;
}
namespace Output::Video {
class VideoTarget;
}

/// Plays one video resource at a time through the engine's player: it applies the resource's settings, sends the
/// picture to its video target and the sound to its audio target in the user's language, counts complete viewings,
/// fits the target to the first frame, and raises the engine player's events with the resource.
class OrvikVideoPlayer : public Component {
public:
    using eErrorType = eVideoErrorType;

    static constexpr std::string_view PLAY_VIDEO_ACTION = "PLAY_VIDEO";
    static constexpr std::string_view CALLBACKS_PARAMETER = "CALLBACKS";
    static constexpr std::string_view RESOURCE_PARAMETER = "RESOURCE";

    VideoEvent<VideoResourcePtr, eErrorType> ErrorReceived;
    VideoEvent<VideoResourcePtr, int64_t> FrameReady;
    VideoEvent<VideoResourcePtr> FrameDropped;
    VideoEvent<VideoResourcePtr> PlaybackCompleted;
    VideoEvent<VideoResourcePtr> PlaybackLooped;
    VideoEvent<VideoResourcePtr> PlaybackSkipped;
    VideoEvent<VideoResourcePtr> PlaybackStarted;
    VideoEvent<VideoResourcePtr> PrepareCompleted;
    VideoEvent<VideoResourcePtr> SeekCompleted;

    void Describe(Fields& fields) override;

    /// Configures and plays; the engine player prepares first when it must.
    void Play(VideoResourcePtr resource);
    void Prepare(VideoResourcePtr resource);
    void Pause();
    void Resume();
    void Stop();
    /// Stops, then raises `PlaybackSkipped`.
    void Skip();

    [[nodiscard]] bool IsPaused() const;
    [[nodiscard]] bool VideoPlaying() const;
    [[nodiscard]] bool IsPrepared() const;
    [[nodiscard]] int64_t Frame() const;
    /// The position as a fraction of the clip's length; 0 without a clip.
    [[nodiscard]] float NormalizedTime() const;
    void SetNormalizedTime(float ratio);

    [[nodiscard]] const VideoResourcePtr& Resource() const { return m_Resource; }
    [[nodiscard]] VideoPlayer* Player() const { return m_Player.Get(); }
    [[nodiscard]] Output::Audio::AudioTarget* GetAudioTarget() const { return m_AudioTarget.Get(); }
    [[nodiscard]] Output::Video::VideoTarget* GetVideoTarget() const { return m_VideoTarget.Get(); }

    /// Opens the full-screen view with "PLAY_VIDEO".
    static void TriggerVideoView(VideoResourcePtr resource, VideoPlayerCallbacks callbacks);
    /// The track of the first of the user's languages that the clip has, else the default.
    [[nodiscard]] static uint16_t GetLocalizedAudioTrackIndex(const VideoResourcePtr& resource, uint16_t defaultIndex);
    /// In seconds; 0 without a clip.
    [[nodiscard]] static double GetDuration(const VideoClip* clip);
    [[nodiscard]] static eErrorType ErrorMessageToType(std::string_view message);
    template <class Handler, class Argument>
    static void SafeInvoke(const Handler& handler, const Argument& argument) {
        if (handler) {
            handler(argument);
        }
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    /// Pauses on losing focus and resumes on gaining it.
    virtual void OnFocusChanged(bool hasFocus);

    void RegisterDelegates(VideoPlayer* player, Output::Audio::AudioTarget* audioTarget,
                           Output::Video::VideoTarget* videoTarget);
    void UnregisterDelegates(VideoPlayer* player, Output::Audio::AudioTarget* audioTarget,
                             Output::Video::VideoTarget* videoTarget);

private:
    static void ConfigurePlayer(VideoPlayer* player, const VideoResourcePtr& resource);
    static void ConfigureAudioOutput(VideoPlayer* player, Output::Audio::AudioTarget* audioTarget,
                                     const VideoResourcePtr& resource);
    static void ConfigureVideoOutput(VideoPlayer* player, Output::Video::VideoTarget* videoTarget);
    void Configure(VideoResourcePtr resource);
    void ResizeVideoTarget(VideoPlayer* player, Output::Video::VideoTarget* target);

    void OnPrepareCompleted();
    void OnStarted();
    void OnFrameReady(int64_t frame);
    void OnFrameDropped();
    void OnErrorReceived(std::string message);
    void OnSeekCompleted();
    void OnClockResyncOccurred(double seconds);
    void OnLoopPointReached();
    void OnAudioTargetModified(Output::Audio::AudioTarget& target);
    void OnVideoTargetModified(Output::Video::VideoTarget& target);

    Ref<Output::Audio::AudioTarget> m_AudioTarget;
    Ref<Output::Video::VideoTarget> m_VideoTarget;
    Ref<VideoPlayer> m_Player;
    bool m_ReleaseVideoTextureOnDestroy = false;
    VideoResourcePtr m_Resource;
};

} // namespace OrvikStudios::Videos
