/*
 * Holds the sources for music, UI music, voice, UI effects, narrator and video, and applies
 * volumes, mutes, pauses and fades to them. Instance finds or creates the scene object, and
 * OnCreate then registers the component and builds its sources, which the mute and reset methods
 * rely on. Volume setters only store a value; ResetVolume carries it to the sources. FadeIn and
 * FadeOut both run through RampVolume, which rereads the mute flags every frame. Retire ends the
 * registration, after which Instance throws.
 */
#include "audio/audio_manager.h"

#include "audio/user_preferences.h"
#include "core/pause/pause_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/per_app.h"
#include "engine/math/math.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

#include <stdexcept>

using OrvikStudios::Settings::Configurations::UserPreferences;

namespace {

constexpr std::string_view OBJECT_NAME = "AudioManager";

// An empty m_Instance can mean "not made yet" or "gone"; m_IsDestroyed tells them apart, so that
// late callers do not create a new manager during shutdown.
struct Registration {
    Ref<AudioManager> m_Instance;
    bool m_IsDestroyed = false;
};

bool IsVolume(float value) {
    return value >= 0.0f && value <= 1.0f;
}

} // namespace

AudioManager& AudioManager::Instance() {
    Registration& registration = PerApp<Registration>::Get();
    if (registration.m_IsDestroyed) {
        throw std::logic_error("The AudioManager is gone; test IsInstanceNull first.");
    }
    if (!registration.m_Instance) {
        // An object of this name already in the scene is reused, so the manager is not doubled.
        SceneObject* found = Scenes::FindObject(OBJECT_NAME);
        SceneObject& object = found != nullptr ? *found : SceneObject::Create(std::string(OBJECT_NAME));
        return object.GetOrAddComponent<AudioManager>();
    }
    return *registration.m_Instance;
}

bool AudioManager::IsInstanceNull() {
    return !PerApp<Registration>::Get().m_Instance;
}

bool AudioManager::IsAudioSourcePlaying(const AudioSource* source) {
    if (source == nullptr) {
        return false;
    }
    // A source halted partway still counts as playing: at sample 500 of 1000 the result is true,
    // at 0 or 1000 it depends on IsPlaying alone. The clip is read only for a silent source at a
    // non-zero position, which must then have one.
    const int position = source->PositionSamples();
    return source->IsPlaying() || (position != 0 && position != source->Clip()->SampleCount());
}

void AudioManager::SetDefaultMusicVolume(float volume) {
    // An out-of-range volume is ignored, not clamped: 1.2 leaves both values as they were, whereas
    // SetVOSFXVolume would turn it into 1.0.
    if (IsVolume(volume)) {
        m_MusicVolume = volume;
        m_VideoAudioVolume = volume;
    }
}

void AudioManager::SetSFXVolume(float volume) {
    if (IsVolume(volume)) {
        m_SFXVolume = volume;
    }
}

void AudioManager::SetVOSFXVolume(float volume) {
    m_VOSFXVolume = Math::Clamp01(volume);
}

void AudioManager::SetFadeTime(float seconds) {
    // RampVolume divides by the fade time, so zero and negative values are dropped.
    if (seconds > 0.0f) {
        m_FadeTime = seconds;
    }
}

void AudioManager::ResetVolume() {
    // Sources of a muted group are skipped, as setting them here would make them audible despite
    // the mute.
    if (!m_IsMusicMuted) {
        m_MusicAudioSource1->SetVolume(m_MusicVolume);
        m_MusicAudioSource2->SetVolume(m_MusicVolume);
        m_UIMusicAudioSource->SetVolume(m_UIMusicVolume);
    }
    if (!m_IsSFXMuted) {
        SetEffectVolumes(m_VOSFXVolume, m_SFXVolume, m_SFXVolume);
    }
    m_NarratorAudioSource->SetVolume(m_SFXVolume);
    m_VideoAudioVolume = m_MusicVolume;
}

void AudioManager::Initialize() {
    m_IsMusicMuted = !UserPreferences::MusicEnabled();
    m_IsSFXMuted = !UserPreferences::SoundEffectsEnabled();
    m_IsVOEnabled = UserPreferences::VoiceoversEnabled();
    m_UseLocalizedVO = true;
}

void AudioManager::MuteMusic(bool mute) {
    // Stores the new flag and compares it with the old one, so a repeated call neither touches the
    // volumes nor raises the event.
    if (std::exchange(m_IsMusicMuted, mute) == mute) {
        return;
    }
    const float volume = mute ? 0.0f : CurrentMusicVolume();
    m_MusicAudioSource1->SetVolume(volume);
    m_MusicAudioSource2->SetVolume(volume);
    m_UIMusicAudioSource->SetVolume(volume);
    OnMusicStatusChanged.Raise(mute);
}

void AudioManager::MuteSFX(bool mute) {
    if (std::exchange(m_IsSFXMuted, mute) == mute) {
        return;
    }
    if (mute) {
        SetEffectVolumes(0.0f, 0.0f, 0.0f);
    } else {
        SetEffectVolumes(m_VOSFXVolume, m_CurrentUISFXVolume, m_SFXVolume);
    }
    // Loops are outside SetEffectVolumes; each one restores its own volume.
    for (auto& [tag, loop] : m_LoopingSFXs) {
        mute ? loop.Mute() : loop.RestoreVolume();
    }
    OnSFXStatusChanged.Raise(mute);
}

void AudioManager::EnableVO(bool enable) {
    if (std::exchange(m_IsVOEnabled, enable) == enable) {
        return;
    }
    if (!enable) {
        StopVOSFX();
    }
    m_VOSFXAudioSource->SetVolume(enable ? m_VOSFXVolume : 0.0f);
}

void AudioManager::PauseAll() {
    PauseAllLoopingSFX();
    PauseMusic();
    PauseSFX();
    PauseUIMusic();
    PauseUISFX();
    PauseVOSFX();
}

void AudioManager::ResumeAll() {
    ResumeAllLoopingSFX();
    PlayMusic();
    ResumeSFX();
    PlayUIMusic();
    ResumeUISFX();
    ResumeVOSFX();
}

// Unlike PauseAll, leaves music and tagged loops running.
void AudioManager::PauseAllSFX(bool isPaused) {
    if (isPaused) {
        PauseSFX();
        PauseUISFX();
        PauseVOSFX();
    } else {
        ResumeSFX();
        ResumeVOSFX();
        ResumeUISFX();
    }
}

void AudioManager::StopAllAudio() {
    StopAllLoopingSFX();
    StopSFX();
    StopMusic(false);
    StopUIMusic(false);
}

void AudioManager::OnCreate() {
    // A second manager leaves here unregistered and without sources, and Retire ignores it later.
    if (!IsInstanceNull()) {
        return;
    }
    PerApp<Registration>::Get().m_Instance = this;
    m_CustomMusicVolume = m_MusicVolume;
    m_ShouldHandleFocusChange = true;

    SceneObject* found = Owner().FindChild("MusicSources");
    SceneObject& music = found != nullptr ? *found : SceneObject::Create("MusicSources", &Owner());
    m_MusicAudioSource1 = AddSource(SceneObject::Create("Music1", &music), m_MusicVolume);
    m_MusicAudioSource2 = AddSource(SceneObject::Create("Music2", &music), m_MusicVolume);
    m_UIMusicAudioSource = AddSource(SceneObject::Create("UIMusic", &music), m_UIMusicVolume, true);
    m_VOSFXAudioSource = AddSource(Owner(), m_VOSFXVolume);
    m_UISFXAudioSource = AddSource(Owner(), m_SFXVolume);
    m_NarratorAudioSource = AddSource(Owner(), m_SFXVolume);
    m_VideoAudioSource = AddSource(Owner(), m_VideoAudioVolume);
    Owner().KeepAcrossLoads();
}

void AudioManager::OnDestroy() {
    Retire();
}

void AudioManager::OnApplicationQuit() {
    Retire();
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
    if (!m_ShouldHandleFocusChange) {
        return;
    }
    // The flag records that losing focus caused the pause. If the game was already paused, it
    // stays false and regaining focus resumes nothing; the exchange below clears it, so one pause
    // is resumed only once.
    if (!hasFocus && !PauseManager::IsPaused()) {
        m_IsHandlingApplicationPause = true;
        PauseAll();
    } else if (hasFocus && std::exchange(m_IsHandlingApplicationPause, false)) {
        ResumeAll();
    }
}

AudioSource& AudioManager::AddSource(SceneObject& object, float volume, bool loops) {
    auto& source = object.AddComponent<AudioSource>();
    source.SetVolume(volume);
    source.SetLooping(loops);
    return source;
}

void AudioManager::Unload(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

void AudioManager::Retire() {
    // Both quitting and destruction lead here; the second call finds another value in m_Instance
    // and does nothing. The registration is cleared before the sounds stop, so code reached from
    // there already sees IsInstanceNull as true.
    Registration& registration = PerApp<Registration>::Get();
    if (registration.m_Instance == this) {
        registration = {.m_Instance = nullptr, .m_IsDestroyed = true};
        RemoveAllLoopingSFX();
        StopVOSFX();
    }
}

void AudioManager::SetEffectVolumes(float voiceVolume, float uiVolume, float poolVolume) {
    m_VOSFXAudioSource->SetVolume(voiceVolume);
    m_UISFXAudioSource->SetVolume(uiVolume);
    for (const Ref<AudioSource>& source : m_SFXAudioSourceList) {
        source->SetVolume(poolVolume);
    }
}

Routine AudioManager::FadeIn(AudioFadeParams fade) {
    if (!fade.Source || !fade.Source->Clip()) {
        co_return;
    }
    if (fade.StopOnEnd) {
        fade.Source->PlayOneShot(fade.Source->Clip());
    } else {
        fade.Source->Play();
    }
    co_await RampVolume(fade);
}

Routine AudioManager::FadeOut(AudioFadeParams fade) {
    if (!fade.Source || !fade.Source->Clip()) {
        co_return;
    }
    co_await RampVolume(fade);
    // The ramp spans several frames, and the source may have been destroyed meanwhile.
    if (!fade.Source) {
        co_return;
    }
    if (!fade.StopOnEnd) {
        fade.Source->Pause();
        co_return;
    }
    Unload(*fade.Source);
    // Only a stopped loop loses its tag; one that was merely paused has returned above.
    if (fade.Tag) {
        RemoveLoopingSFX(*fade.Tag);
    }
}

Routine AudioManager::RampVolume(AudioFadeParams fade) {
    // Copied once, so SetFadeTime affects later fades and not one under way.
    const float fadeTime = m_FadeTime;
    for (float elapsed = Time::Delta(); fade.Source; elapsed += Time::Delta()) {
        // A mute writes zero while the fade's clock runs on, so unmuting midway picks up at the
        // volume due by then.
        const bool isMuted = fade.Tag ? m_IsSFXMuted : m_IsMusicMuted;
        // Fading from 0 to 0.8 over 1 second gives 0.2 after 0.25 seconds. The clamp makes a late
        // last frame, say at 1.1 seconds, land exactly on EndVolume.
        const float volume = std::lerp(fade.InitialVolume, fade.EndVolume, Math::Clamp01(elapsed / fadeTime));
        fade.Source->SetVolume(isMuted ? 0.0f : volume);
        if (elapsed >= fadeTime) {
            break;
        }
        co_await NextFrame();
    }
}
