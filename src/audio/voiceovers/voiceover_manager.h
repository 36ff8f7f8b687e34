#pragma once

#include "audio/voiceovers/managed_voiceover.h"
#include "core/singletons/singleton_component.h"

class Scene;
enum class eSceneLoadMode;

namespace OrvikStudios::Voiceovers {

/// Speaks voice-overs one at a time. A submission waits for its delay, on the audio clock, and then starts, queues,
/// interrupts or is ignored, as its resource says. One that is ignored still reports its start and its end.
class VoiceoverManager : public SingletonComponent<VoiceoverManager> {
public:
    /// Raised before the voice-over's own callbacks.
    Event<ManagedVoiceover&> VoiceoverStarted;
    Event<ManagedVoiceover&> VoiceoverEnded;
    Event<> OnQueueEmpty;

    /// With no source it plays on the mixer's narrator channel. A resource that is null, or equal to one still
    /// pending, is dropped without any callback.
    void Play(const VoiceoverResourcePtr& resource, const VoiceoverCallbacks& callbacks = {},
              AudioSource* audioSource = nullptr, const std::string& localeOverride = {});

    /// Discards everything. Only a cached voice-over still gets its end callback.
    void Stop();
    /// Removes every equal voice-over, without callbacks.
    void Stop(const VoiceoverResourcePtr& resource);
    /// Ends the current one with its callbacks; the queue goes on.
    void StopCurrent();
    void Cancel(const VoiceoverResourcePtr& resource);
    void CancelDelayed(const VoiceoverResourcePtr& resource);
    void CancelQueued(const VoiceoverResourcePtr& resource);
    void ClearDelayed() { Clear(m_PendingVoiceovers); }
    void ClearQueued() { Clear(m_QueuedVoiceovers); }
    void ClearCached();
    void ClearSpecificVOFromCache(const VoiceoverResourcePtr& resource);
    void UnloadAllVoiceovers(bool unloadUnusedAssets = false);

    void Pause();
    void Resume();

    /// When no such clip is playing, pending or queued, `onEnd` is called at once with no resource.
    void AddCallback(std::string_view clipName, const VoiceoverCallbacks& callbacks);
    void RemoveCallback(std::string_view clipName, const VoiceoverCallbacks& callbacks);
    void ClearCallbacks(const VoiceoverResource& resource);

    /// Switched off, it runs every voice-over through its start and end without sound.
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    [[nodiscard]] bool IsPlaying() const;

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override { FollowApplication(!hasFocus); }
    void OnApplicationPause(bool isPaused) override { FollowApplication(isPaused); }

private:
    /// Shared, and passed by value: any callback may drop an entry from every list.
    using Entry = std::shared_ptr<ManagedVoiceover>;
    using List = std::vector<Entry>;

    void UpdateActive(float step);
    void UpdateDisabled(float step);
    void UpdatePending(float step);
    void FollowApplication(bool isAway);
    void OnSceneLoaded(Scene& scene, eSceneLoadMode mode);

    void ProcessVoiceover(Entry voiceover);
    void Start(Entry voiceover);
    void Ignore(Entry voiceover);
    void Interrupt(Entry interrupter);
    void ReportStarted(Entry voiceover);
    void BlockRepeats(Entry voiceover);
    void OnVoiceoverEnded(Entry voiceover, bool isStopRequested);
    bool ContinueSequence(Entry voiceover, bool isStopRequested);
    void AdvanceQueue();

    void Clear(List& list);
    [[nodiscard]] ManagedVoiceover* FindByClipName(std::string_view clipName) const;

    Ref<AudioSource> m_DefaultAudioSource;
    /// Collections, which keep their position between submissions, and whatever is blocked against repeats.
    List m_CachedVoiceovers;
    List m_ActiveVoiceovers;
    List m_PendingVoiceovers;
    List m_DisabledVoiceovers;
    List m_QueuedVoiceovers;
    Entry m_CurrentVoiceover;
    bool m_IsEnabled = true;
    bool m_IsPaused = false;
    bool m_IsPausedOnAction = false;
    double m_PreviousDspTime = 0.0;
    float m_PostPlaybackDelay = 0.0f;
    int m_PreviousQueuedVoiceoversCount = 0;
};

} // namespace OrvikStudios::Voiceovers
