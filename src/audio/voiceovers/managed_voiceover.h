#pragma once

#include "audio/voiceovers/voiceover_resource.h"
#include "engine/base/event.h"

class AudioSource;

namespace OrvikStudios::Voiceovers {

/// What a caller wants to hear of its line. Each is given the submission's own copy of the resource, and can be named:
/// `Play(line, {.onEnd = {this, &Tutorial::OnLineEnded}})`.
struct VoiceoverCallbacks {
    using Handler = Callback<VoiceoverResource*>;

    Handler onStart;
    Handler onEnd;
    Handler onPause;
    Handler onResume;
    Handler onInterrupt;
    Handler onIgnore;
};

/// One submission of one resource, of which it plays a private copy.
class ManagedVoiceover {
public:
    ManagedVoiceover(VoiceoverResource& resource, std::string localeOverride);

    /// Null once it is destroyed.
    [[nodiscard]] VoiceoverResourcePtr Resource() const { return m_Resource; }
    [[nodiscard]] bool Plays(const VoiceoverResource* resource) const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] float DelayDuration() const;
    [[nodiscard]] float DisableDuration() const;
    [[nodiscard]] float PlaybackDuration() const;
    [[nodiscard]] float PostPlaybackDelayDuration() const;
    [[nodiscard]] AudioSource* GetAudioSource() const;
    void SetAudioSource(AudioSource* source);

    void Play();
    void Stop();
    void Pause();
    void Resume();

    void OnStarted();
    void OnEnded();
    void OnInterrupted();
    void OnIgnored();

    void SetCallbacks(const VoiceoverCallbacks& callbacks);
    void AddCallbacks(const VoiceoverCallbacks& callbacks);
    void RemoveCallbacks(const VoiceoverCallbacks& callbacks);
    /// All but the ignore callback.
    void ClearCallbacks();
    /// Sets the three times back to 0.
    void Reset();
    void Destroy();

    /// Seconds of the audio clock spent pending, blocked against repeats, and active.
    float DelayTime = 0.0f;
    float DisableTime = 0.0f;
    float PlaybackTime = 0.0f;

private:
    using ResourceEvent = Event<VoiceoverResource*>;
    using Pairing = std::pair<ResourceEvent*, VoiceoverCallbacks::Handler>;

    std::vector<Pairing> PairWithEvents(const VoiceoverCallbacks& callbacks);
    void ScheduleEnd();
    /// Gives the resource, which a handler may have taken from this voice-over.
    VoiceoverResourcePtr Report(const ResourceEvent& event) const;

    VoiceoverResourcePtr m_Resource;
    Ref<AudioSource> m_AudioSource;
    ResourceEvent m_OnStart;
    ResourceEvent m_OnEnd;
    ResourceEvent m_OnPause;
    ResourceEvent m_OnResume;
    ResourceEvent m_OnInterrupt;
    ResourceEvent m_OnIgnore;
};

} // namespace OrvikStudios::Voiceovers
