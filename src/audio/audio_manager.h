#pragma once

#include "audio/mixer/looping_sfx.h"
#include "audio/mixer/positional_audio_player.h"
#include "core/timing/stoppable_routine.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <map>
#include <optional>
#include <set>

class AudioSource;

/// The game's one sound mixer. Sounds are named by clip or by resource path; a path that names nothing is logged as
/// an error and plays nothing. Music, effects and loops each have their own source file under mixer/.
class AudioManager : public Component {
public:
    static constexpr std::string_view DEFAULT_MUSIC_PATH = "Audio/Music/";
    static constexpr std::string_view DEFAULT_SFX_PATH = "Audio/SFX/";
    static constexpr std::string_view DEFAULT_VO_PATH = "Audio/VO/";
    static constexpr std::string_view PAYOFF_MUSIC_PATH = "Music_PayOff";
    static constexpr std::string_view SHORT_PAYOFF_MUSIC_PATH = "Music_ShortPayOff";
    static constexpr float DELAY_AFTER_PAYOFF = 1.0f;

    using SFXCompleteDelegate = Callback<>;
    using VOSFXCompleteDelegate = Callback<>;
    using BakingSFXCompleteDelegate = Callback<>;
    using LoopingSFX = ::LoopingSFX;

    struct AudioFadeParams {
        /// The loop's tag; none for music.
        std::optional<std::string> Tag;
        Ref<AudioSource> Source;
        float InitialVolume = 0.0f;
        float EndVolume = 0.0f;
        /// A fade-out stops its source instead of pausing it; a fade-in plays its clip as a one-shot.
        bool StopOnEnd = false;
    };

    struct DuckMusicParams {
        float InitialVolume = 0.0f;
        float TransitionTime = 0.0f;
        float DuckedTime = 0.0f;
        float DuckedVolume = 0.0f;
        float VolumeChangePerSecond = 0.0f;
    };

    /// True when the group has just been muted.
    Event<bool> OnMusicStatusChanged;
    Event<bool> OnSFXStatusChanged;

    /// Made on first use. Throws once the game has quit: code that runs that late asks IsInstanceNull first.
    static AudioManager& Instance();
    static bool IsInstanceNull();

    [[nodiscard]] AudioSource* NarratorAudioSource() const { return m_NarratorAudioSource; }
    [[nodiscard]] AudioSource* VideoAudioSource() const { return m_VideoAudioSource; }
    static bool IsAudioSourcePlaying(const AudioSource* source);

    // Volumes apply to what is played from then on, or to everything after ResetVolume.
    [[nodiscard]] float MusicVolume() const { return m_MusicVolume; }
    [[nodiscard]] float SFXVolume() const { return m_SFXVolume; }
    [[nodiscard]] float VOSFXVolume() const { return m_VOSFXVolume; }
    [[nodiscard]] float FadeTime() const { return m_FadeTime; }
    void SetDefaultMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SetVOSFXVolume(float volume);
    void SetFadeTime(float seconds);
    void ResetVolume();
    void ResetFadeTime() { m_FadeTime = m_defaultFadeTime; }

    // Switches
    /// Takes the flags from the user's preferences without applying them to any source.
    void Initialize();
    void MuteMusic(bool mute);
    void MuteSFX(bool mute);
    void EnableVO(bool enable);
    [[nodiscard]] bool IsMusicMuted() const { return m_IsMusicMuted; }
    [[nodiscard]] bool IsSFXMuted() const { return m_IsSFXMuted; }
    [[nodiscard]] bool IsVOEnabled() const { return m_IsVOEnabled; }
    [[nodiscard]] bool UseLocalizedVO() const { return m_UseLocalizedVO; }
    void SetUseLocalizedVO(bool useLocalized) { m_UseLocalizedVO = useLocalized; }
    [[nodiscard]] bool ShouldHandleFocusChange() const { return m_ShouldHandleFocusChange; }
    void SetShouldHandleFocusChange(bool shouldHandle) { m_ShouldHandleFocusChange = shouldHandle; }

    // All channels at once
    void PauseAll();
    void ResumeAll();
    void PauseAllSFX(bool isPaused);
    /// Voices, UI effects and video play on.
    void StopAllAudio();

    // Music
    void PlayMusic(const AudioClipPtr& clip, bool crossFade, float volume, bool playOneShot, int timeSamples);
    void PlayMusic(const AudioClipPtr& clip, bool crossFade = true);
    void PlayMusic(const AudioClipPtr& clip, float volume);
    void PlayMusic(std::string_view path, bool crossFade = true);
    void PlayMusic(std::string_view path, float volume);
    void PlayMusic(std::string_view path, bool crossFade, float volume);
    void PlayMusicAtTime(std::string_view path, float time);
    void PlayMusicInSync(const AudioClipPtr& clip, bool crossFade);
    void StopMusic(bool fadeOut = true);
    void PauseMusic();
    /// Resumes.
    void PlayMusic();
    [[nodiscard]] bool MusicPaused() const { return m_IsMusicPaused; }
    void SetMusicPaused(bool isPaused) { m_IsMusicPaused = isPaused; }
    void SetMusicAsLooping(bool loop);
    /// Of the music now playing.
    void SetMusicVolume(float volume);
    void FadeMusicVolume(float initialVolume, float fadeVolume);
    [[nodiscard]] bool IsPlayingMusic() const;
    [[nodiscard]] AudioSource& PlayingMusicAudioSource() const;
    [[nodiscard]] AudioClipPtr PlayingMusicClip() const;
    [[nodiscard]] std::string PlayingMusicClipName() const;

    // UI music
    void PlayUIMusic(const AudioClipPtr& clip, bool fadeIn = true);
    void PlayUIMusic(std::string_view path, bool fadeIn = true);
    void StopUIMusic(bool fadeOut = true);
    void PauseUIMusic();
    /// Resumes.
    void PlayUIMusic();
    void SetUIMusicVolume(float volume);
    [[nodiscard]] bool IsUIPlayingMusic() const;

    // Video sound
    void PlayVideoSource(const AudioClipPtr& clip, bool looping);
    void StopVideoSource();
    void PauseVideoSource();
    void ResumeVideoSource();

    // Ducking
    void DuckMusic(float duckedVolume, float duckingInterval, float volumeChangePerSecond);
    void DuckMusic(const DuckMusicParams& duckingParams);
    void CancelMusicDuckingRoutine();
    void PlaySFXWithMusicDucking(const AudioClipPtr& clip, float duckedVolume, float volumeChangePerSecond);

    // Background music; a volume given as text throws when it is no number.
    void PlayBackgroundMusic(std::string_view musicName, float volume, float volumeAdjustmentPercentage);
    void PlayBackgroundMusic(std::string_view musicName, std::string_view volumeAdjustmentPercentage);
    void PlayBackgroundMusic(std::string_view musicName);
    void ResetBackgroundMusic(std::string_view musicName);
    void PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop);
    void PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                std::string_view onceVolume, std::string_view loopVolume);
    void PlayTwoBackgroundMusicPercentAdjust(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                             std::string_view oncePercent, std::string_view loopPercent);
    void PlayBackgroundMusicOnce(std::string_view musicPlayOnce);
    void PlayBackgroundTheme(std::string_view audioClipName, bool crossFade);

    // Payoff jingles; one that silences the music hands back to the in-game music afterwards.
    void PlayPayoffSFX(bool useShortVersion);
    void PlayShortPayoffSFX(bool muteInGameMusic);
    void PlaySFXMuteMusic(const AudioClipPtr& clip);
    void PlaySFXMuteMusic(std::string_view path);

    // Clip lookup: the locale folders if asked, then the usual folder, then the path as it stands.
    static AudioClipPtr LoadSFXClip(std::string_view path, bool isLocalized);
    static AudioClipPtr FindSFX(std::string_view path);
    static AudioClipPtr FindVO(std::string_view path, bool isLocalized);
    static std::vector<std::string> GetFallbackLocaleIdentifiers();

    /// The first along the locale's fallback chain; "{0}" stands for the locale.
    template <class T>
    static std::shared_ptr<T> LoadLocalizedResource(std::string_view pathFormat) {
        for (const std::string& path : LocalizedPaths(pathFormat)) {
            if (auto resource = Assets::Load<T>(path)) {
                return resource;
            }
        }
        return nullptr;
    }

    // Effects
    void PlaySFX(const AudioClipPtr& clip, float delay, float volume);
    void PlaySFX(const AudioClipPtr& clip, float delay = 0.0f);
    void PlaySFX(std::string_view path, bool localized = false, float delay = 0.0f, float volume = 1.0f);
    /// One of them, at random.
    void PlaySFX(const std::vector<AudioClipPtr>& clips) { PlayRandomSFX(clips); }
    void PlaySFXatVolume(const AudioClipPtr& clip, float volume) { PlaySFX(clip, 0.0f, volume); }
    void PlaySFXWithCallback(const AudioClipPtr& clip, float volume, const SFXCompleteDelegate& onComplete);
    void PlaySFXOnAudioSource(const AudioClipPtr& clip, float volume);
    void PlayRandomSFX(const std::vector<AudioClipPtr>& clips, const BakingSFXCompleteDelegate& onComplete = {});
    void PlayRandomSFX(const std::vector<std::string>& paths, bool localized, float delay);
    void StopRandomSFX();
    void StopSFX(const AudioClipPtr& clip);
    void StopSFX();
    /// Effects asked for during the pause are dropped.
    void PauseSFX();
    void ResumeSFX();
    /// Resumes.
    void PlaySFX() { ResumeSFX(); }
    [[nodiscard]] bool IsSFXPlaying(const AudioClipPtr& clip) const;
    [[nodiscard]] AudioSource* GetCurrentSFXAudioSource() const;

    // UI effects, which the global pause does not hold
    void PlayUISFX(const AudioClipPtr& clip, bool playOneShot = true);
    void PlayUISFX(std::string_view path, bool playOneShot = true);
    void StopUISFX();
    void PauseUISFX();
    void ResumeUISFX();
    [[nodiscard]] bool IsUISFXPlaying() const;

    // Voice clips. A callback runs after the clip's length, whatever becomes of the sound.
    void PlayVOSFX(const AudioClipPtr& clip, float percentVolumeAdjustment = 1.0f);
    void PlayVOSFX(std::string_view path);
    void PlayVOSFX(const AudioClipPtr& clip, const VOSFXCompleteDelegate& onComplete);
    void PlayVOSFX(std::string_view path, AudioSource* audioSource, const VOSFXCompleteDelegate& onComplete);
    AudioClipPtr PlayVOSFXWithCallback(std::string_view path, const VOSFXCompleteDelegate& onComplete);
    void PlayBakingVOSFX(const AudioClipPtr& clip, const VOSFXCompleteDelegate& onComplete);
    void PlayBakingVOSFX(std::string_view path, const VOSFXCompleteDelegate& onComplete);
    void StopVOSFX();
    /// Voice clips always stop at once.
    void StopVOSFX(bool /*fadeOut*/) { StopVOSFX(); }
    void PauseVOSFX();
    void ResumeVOSFX();
    [[nodiscard]] bool IsVOSFXPlaying() const;
    [[nodiscard]] bool IsVOSFXPaused() const { return m_IsPausedVOSFX; }

    // The map's sound players
    void RegisterWorldMapAudioPlayer(IPositionalAudioPlayer* audioPlayer);
    void UnregisterWorldMapAudioPlayer(IPositionalAudioPlayer* audioPlayer);
    void UnregisterAllWorldMapAudioPlayers();
    void PauseWorldMapSFX();
    void ResumeWorldMapSFX();

    // Tagged loops. One that fades in has no begin or end clip.
    void PlayLoopingSFX(const std::string& tag, const AudioClipPtr& beginClip, const AudioClipPtr& loopClip,
                        const AudioClipPtr& endClip, float volume, bool fadeIn);
    void PlayLoopingSFX(const std::string& tag, const AudioClipPtr& loopClip, float volume, bool fadeIn);
    void PlayLoopingSFX(const std::string& tag, std::string_view path, float volume, bool fadeIn = true);
    void PlayLoopingSFX(const std::string& tag, std::string_view beginPath, std::string_view loopPath,
                        std::string_view endPath, float volume, bool fadeIn);
    /// With a fade-out, or else with its end clip.
    void StopLoopingSFX(const std::string& tag, bool fadeOut);
    /// At once.
    void RemoveLoopingSFX(const std::string& tag);
    void PauseLoopingSFX(const std::string& tag);
    void ResumeLoopingSFX(const std::string& tag);
    /// True as long as the tag exists: also while it is paused, muted or on its way out.
    [[nodiscard]] bool IsLoopingSFXPlaying(const std::string& tag) const { return m_LoopingSFXs.contains(tag); }
    void PauseAllLoopingSFX();
    void ResumeAllLoopingSFX();
    void PlayAllLoopingSFX() { ResumeAllLoopingSFX(); }
    void StopAllLoopingSFX() { RemoveAllLoopingSFX(); }
    void RemoveAllLoopingSFX();
    /// Replaces the tag's loop at once, without a fade, and starts it from a sample of the new clip: a loop that
    /// joins others in time.
    void PlayLoopingSFXFromSample(const std::string& tag, const AudioClipPtr& loopClip, float volume, int startSample);
    /// Whether the tag's loop sounds now: neither paused nor over.
    [[nodiscard]] bool IsLoopingSFXSounding(const std::string& tag) const;
    /// Where the tag's loop is in its clip, in seconds; 0 for no loop.
    [[nodiscard]] float LoopingSFXPosition(const std::string& tag) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    /// A fade of a music source; the next of its kind replaces it.
    struct FadeSlot {
        [[nodiscard]] bool IsFading(const AudioSource& candidate) const;
        void CancelOn(const AudioSource& candidate);

        RoutineHandle routine;
        Ref<AudioSource> source;
    };

    /// Of overlapping requests only the last one's callback runs, when all their timers have run out.
    struct Completion {
        Callback<> callback;
        int pendingTimers = 0;
    };

    static AudioClipPtr FindClip(std::string_view folder, std::string_view path, bool isLocalized);
    static AudioClipPtr FindMusic(std::string_view path) { return FindClip(DEFAULT_MUSIC_PATH, path, false); }
    static std::vector<std::string> LocalizedPaths(std::string_view pathFormat);
    static AudioSource& AddSource(SceneObject& object, float volume, bool loops = false);
    static void Unload(AudioSource& source);
    void Retire();
    void SetEffectVolumes(float voiceVolume, float uiVolume, float poolVolume);

    Routine FadeIn(AudioFadeParams fade);
    Routine FadeOut(AudioFadeParams fade);
    Routine RampVolume(AudioFadeParams fade);
    void FadeInMusic(FadeSlot& slot, AudioSource& source, float from, float to, bool playOneShot = false);
    void FadeOutMusic(FadeSlot& slot, AudioSource& source, float from);

    [[nodiscard]] float CurrentMusicVolume() const;
    [[nodiscard]] bool IsSettledOn(const AudioClipPtr& clip) const;
    [[nodiscard]] bool IsOnlyFirstMusicPlaying() const;
    void CutToMusic(const AudioClipPtr& clip, float volume, bool playOneShot, int timeSamples);
    Routine DuckMusicRoutine(DuckMusicParams ducking);
    Routine RampMusicVolume(float from, float to, float seconds);
    void StartTwoBackgroundMusic(std::string_view once, std::string_view loop, float onceVolume, float loopVolume);
    Routine PlayTwoBackgroundMusicRoutine(std::string once, std::string loop, float onceVolume, float loopVolume);
    Routine PlayBackgroundMusicOnceRoutine(std::string once, float volume);
    void PlayPayoff(std::string_view name, bool muteMusic);

    AudioSource& NextSFXAudioSource();
    Routine PlaySFXAfter(AudioClipPtr clip, float delay, float volume);
    Routine ContinueRandomSFXAfter(float seconds);
    void CompleteWithClip(Completion& completion, const AudioClipPtr& clip, const Callback<>& onComplete);
    Routine CompleteAfter(Completion* completion, float seconds);
    [[nodiscard]] bool CanPlayVOSFX() const { return m_IsVOEnabled && !m_IsPausedVOSFX; }
    void ForEachWorldMapAudioPlayer(void (*action)(IPositionalAudioPlayer&)) const;

    LoopingSFX* FindLoop(const std::string& tag);
    void StartLoop(LoopingSFX& loop, float volume, bool fadeIn);
    void StartLoopingSFXRoutine(const std::string& tag, Routine routine);
    void StopLoopingSFXRoutine(const std::string& tag);
    Routine RemoveLoopingSFXObject(std::string tag);

    Ref<AudioSource> m_MusicAudioSource1;
    Ref<AudioSource> m_MusicAudioSource2;
    Ref<AudioSource> m_UIMusicAudioSource;
    Ref<AudioSource> m_UISFXAudioSource;
    Ref<AudioSource> m_VOSFXAudioSource;
    Ref<AudioSource> m_NarratorAudioSource;
    Ref<AudioSource> m_VideoAudioSource;
    std::vector<Ref<AudioSource>> m_SFXAudioSourceList;
    static constexpr int m_MaxSFXAudioSource = 10;
    int m_CurrentSFXAudioSource = -1;

    static constexpr float m_defaultFadeTime = 1.0f;
    float m_FadeTime = m_defaultFadeTime;
    float m_MusicVolume = 1.0f;
    float m_UIMusicVolume = 1.0f;
    float m_VideoAudioVolume = 1.0f;
    float m_BackgroundMusicVolume = 1.0f;
    float m_CustomMusicVolume = 1.0f;
    float m_SFXVolume = 1.0f;
    float m_CurrentUISFXVolume = 1.0f;
    float m_VOSFXVolume = 1.0f;
    bool m_IsPlayingCustomMusicVolume = false;

    bool m_IsMusicMuted = false;
    bool m_IsSFXMuted = false;
    bool m_IsVOEnabled = true;
    bool m_UseLocalizedVO = false;
    bool m_IsMusicPaused = false;
    bool m_IsPausedSFX = false;
    bool m_IsPausedUISFX = false;
    bool m_IsPausedVOSFX = false;
    bool m_IsPausedLoopingSFX = false;
    bool m_ShouldHandleFocusChange = false;
    bool m_IsHandlingApplicationPause = false;

    FadeSlot m_MusicFadeInRoutine;
    FadeSlot m_MusicFadeOutRoutine;
    FadeSlot m_UIMusicFadeInRoutine;
    FadeSlot m_UIMusicFadeOutRoutine;
    RoutineHandle m_DuckingRoutine;
    DuckMusicParams sDuckingParams;
    RoutineHandle m_TwoBackgroundMusicRoutine;
    bool m_IsPLayingPayoffMusic = false;
    float m_PayoffMusicTimer = 0.0f;

    RoutineHandle m_DelayedSFXRoutine;
    RoutineHandle m_RandomSFXTimer;
    BakingSFXCompleteDelegate m_SFXCompleteDelegate;
    Completion m_SFXCompletedDelegate;
    Completion m_VOCompletedDelegate;
    Completion m_VOSFXCompletedDelegate;
    std::vector<Ref<IPositionalAudioPlayer>> m_WorldAudioPlayer;

    std::map<std::string, LoopingSFX> m_LoopingSFXs;
    std::map<std::string, StoppableRoutine> m_LoopingSFXRoutines;
    std::set<std::string> m_FadingSFXs;
};
