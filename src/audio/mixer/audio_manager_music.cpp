/*
 * Plays music on two sources, so that one clip can fade out while the next fades in, and keeps UI
 * music and video sound on sources of their own. Requests by path, name or volume end in the
 * five-argument PlayMusic, which either cross-fades or goes through CutToMusic. Each FadeSlot
 * holds one running fade, and a new one stops the old first. m_IsMusicPaused and m_IsMusicMuted
 * turn cross-fades into cuts. Ducking, two-part background music and the payoff timer build on
 * this and act on the same two sources.
 */
#include "audio/audio_manager.h"

#include "audio/mixer/audio_rules.h"
#include "core/pause/pause_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/math/math.h"
#include "engine/scene/frame.h"

#include <stdexcept>

namespace {

constexpr std::string_view IN_GAME_MUSIC = "Music_IG_Music";

// Throws on text that is no number. Callers parse before they touch the running music, so a bad
// value leaves it playing as it was.
float ParseVolume(std::string_view text) {
    const std::optional<float> volume = Strings::ToFloat(text);
    if (!volume) {
        throw std::invalid_argument(fmt::format("The music volume \"{}\" is not a number.", text));
    }
    return *volume;
}

// Compares names, not playback: a stopped or paused source still counts while it holds the clip.
bool HoldsClipNamed(const AudioSource& source, std::string_view name) {
    return source.Clip() && source.Clip()->Name() == name;
}

} // namespace

// The source stays set after a fade has finished, so the routine has to be checked as well.
bool AudioManager::FadeSlot::IsFading(const AudioSource& candidate) const {
    return routine.IsRunning() && source == &candidate;
}

void AudioManager::FadeSlot::CancelOn(const AudioSource& candidate) {
    if (IsFading(candidate)) {
        routine.Stop();
    }
}

void AudioManager::FadeInMusic(FadeSlot& slot, AudioSource& source, float from, float to, bool playOneShot) {
    // Stopped first, because the assignment below drops the handle by which the old fade could be
    // reached.
    slot.routine.Stop();
    slot = {StartRoutine(FadeIn({std::nullopt, source, from, to, playOneShot})), source};
}

void AudioManager::FadeOutMusic(FadeSlot& slot, AudioSource& source, float from) {
    slot.routine.Stop();
    slot = {StartRoutine(FadeOut({std::nullopt, source, from, 0.0f, true})), source};
}

void AudioManager::PlayMusic(const AudioClipPtr& clip, bool crossFade, float volume, bool playOneShot,
                             int timeSamples) {
    if (!clip) {
        return;
    }
    // Read before the fields below change, as the outgoing clip fades from the volume it was
    // requested at. With 0.5 playing and 0.8 requested, the fade-out starts at 0.5 and the fade-in
    // ends at 0.8.
    const float previousVolume = CurrentMusicVolume();
    m_IsPlayingCustomMusicVolume = volume != m_MusicVolume;
    m_CustomMusicVolume = volume;
    if (IsSettledOn(clip)) {
        return;
    }
    if (!crossFade || m_IsMusicPaused || m_IsMusicMuted) {
        CutToMusic(clip, volume, playOneShot, timeSamples);
        return;
    }

    // If only the first source plays, the second takes the new clip. In every other case the first
    // takes it, be it idle or, with both playing mid-fade, cut short so that the second can fade
    // out.
    const bool firstGoesOut = IsOnlyFirstMusicPlaying();
    AudioSource& incoming = firstGoesOut ? *m_MusicAudioSource2 : *m_MusicAudioSource1;
    AudioSource& outgoing = firstGoesOut ? *m_MusicAudioSource1 : *m_MusicAudioSource2;
    // The source about to be reused may still be on its way out from the last cross-fade, and that
    // routine would go on lowering the new clip.
    m_MusicFadeOutRoutine.CancelOn(incoming);
    Unload(incoming);
    incoming.SetClip(clip);
    incoming.SetPositionSamples(timeSamples);
    if (outgoing.IsPlaying()) {
        FadeOutMusic(m_MusicFadeOutRoutine, outgoing, previousVolume);
    } else {
        Unload(outgoing);
    }
    // The outgoing source may itself still be fading in; FadeInMusic stops that routine, so it no
    // longer pulls against the fade-out.
    FadeInMusic(m_MusicFadeInRoutine, incoming, 0.0f, volume, playOneShot);
}

void AudioManager::PlayMusic(const AudioClipPtr& clip, bool crossFade) {
    PlayMusic(clip, crossFade, m_MusicVolume, false, 0);
}

void AudioManager::PlayMusic(const AudioClipPtr& clip, float volume) {
    PlayMusic(clip, true, volume, false, 0);
}

void AudioManager::PlayMusic(std::string_view path, bool crossFade) {
    PlayMusic(path, crossFade, m_MusicVolume);
}

void AudioManager::PlayMusic(std::string_view path, float volume) {
    PlayMusic(path, true, volume);
}

void AudioManager::PlayMusic(std::string_view path, bool crossFade, float volume) {
    PlayMusic(FindMusic(path), crossFade, volume, false, 0);
}

void AudioManager::PlayMusicAtTime(std::string_view path, float time) {
    if (const AudioClipPtr clip = FindMusic(path)) {
        // Seconds become samples at the clip's own rate: 1.5 s at 44100 Hz gives 66150. A fraction
        // of a sample is dropped.
        PlayMusic(clip, false, 1.0f, false, Math::TruncateToInt(static_cast<float>(clip->Rate()) * time));
    }
}

void AudioManager::PlayMusicInSync(const AudioClipPtr& clip, bool crossFade) {
    const AudioSource& leader = m_MusicAudioSource1->IsPlaying() ? *m_MusicAudioSource1 : *m_MusicAudioSource2;
    // Read before PlayMusic, which may unload the leader.
    const float position = leader.IsPlaying() ? leader.PositionSeconds() : 0.0f;
    PlayMusic(clip, crossFade);
    for (AudioSource* source : {m_MusicAudioSource1.Get(), m_MusicAudioSource2.Get()}) {
        // A clip shorter than the position is not moved: with the leader at 12.5 s, a 60 s clip
        // joins at 12.5 s and a 10 s clip stays where PlayMusic put it.
        if (source->Clip() && source->Clip()->Length() >= position) {
            source->SetPositionSeconds(position);
        }
    }
}

void AudioManager::StopMusic(bool fadeOut) {
    // A fade-in left running would raise the volume again under the fade-out.
    m_MusicFadeInRoutine.routine.Stop();
    if (!fadeOut || m_IsMusicMuted) {
        m_MusicFadeOutRoutine.routine.Stop();
        Unload(*m_MusicAudioSource1);
        Unload(*m_MusicAudioSource2);
        return;
    }
    // Only one source fades here. If both play, the first is unloaded at once and the second fades
    // from its present volume, so a fade already under way goes on without a jump.
    const bool firstFades = IsOnlyFirstMusicPlaying();
    Unload(firstFades ? *m_MusicAudioSource2 : *m_MusicAudioSource1);
    AudioSource& fading = firstFades ? *m_MusicAudioSource1 : *m_MusicAudioSource2;
    if (fading.IsPlaying()) {
        FadeOutMusic(m_MusicFadeOutRoutine, fading, fading.Volume());
    }
}

void AudioManager::PauseMusic() {
    m_MusicAudioSource1->Pause();
    m_MusicAudioSource2->Pause();
    // Read by PlayMusic and CutToMusic, so music requested from now on is loaded but held until
    // PlayMusic() without arguments clears the flag.
    m_IsMusicPaused = true;
}

void AudioManager::PlayMusic() {
    m_MusicAudioSource1->Resume();
    m_MusicAudioSource2->Resume();
    m_IsMusicPaused = false;
}

void AudioManager::SetMusicAsLooping(bool loop) {
    m_MusicAudioSource1->SetLooping(loop);
    m_MusicAudioSource2->SetLooping(loop);
}

void AudioManager::SetMusicVolume(float volume) {
    if (!m_IsMusicMuted) {
        PlayingMusicAudioSource().SetVolume(volume);
    }
}

void AudioManager::FadeMusicVolume(float initialVolume, float fadeVolume) {
    if (!m_IsMusicMuted) {
        FadeInMusic(m_MusicFadeInRoutine, PlayingMusicAudioSource(), initialVolume, fadeVolume);
    }
}

bool AudioManager::IsPlayingMusic() const {
    return m_MusicAudioSource1->IsPlaying() || m_MusicAudioSource2->IsPlaying();
}

// Falls back to the first source when nothing plays. When both play during a cross-fade it gives
// the second, whether that one is coming or going.
AudioSource& AudioManager::PlayingMusicAudioSource() const {
    return m_MusicAudioSource2->IsPlaying() ? *m_MusicAudioSource2 : *m_MusicAudioSource1;
}

AudioClipPtr AudioManager::PlayingMusicClip() const {
    return PlayingMusicAudioSource().Clip();
}

std::string AudioManager::PlayingMusicClipName() const {
    const AudioClipPtr clip = PlayingMusicClip();
    return clip ? clip->Name() : std::string();
}

float AudioManager::CurrentMusicVolume() const {
    return m_IsPlayingCustomMusicVolume ? m_CustomMusicVolume : m_MusicVolume;
}

bool AudioManager::IsSettledOn(const AudioClipPtr& clip) const {
    const auto keepsPlaying = [&](const AudioSource& source) {
        // A source that is fading out does not count, so asking for its clip again brings it back
        // instead of letting it die away.
        return source.IsPlaying() && source.Clip() == clip && !m_MusicFadeOutRoutine.IsFading(source);
    };
    return keepsPlaying(*m_MusicAudioSource1) || keepsPlaying(*m_MusicAudioSource2);
}

bool AudioManager::IsOnlyFirstMusicPlaying() const {
    return m_MusicAudioSource1->IsPlaying() && !m_MusicAudioSource2->IsPlaying();
}

void AudioManager::CutToMusic(const AudioClipPtr& clip, float volume, bool playOneShot, int timeSamples) {
    StopMusic(false);
    AudioSource& source = *m_MusicAudioSource1;
    // With both sources unloaded, SetMusicVolume falls back to the first, the one used here; this
    // is why StopMusic comes before it.
    SetMusicVolume(volume);
    source.SetClip(clip);
    if (playOneShot) {
        source.PlayOneShot(clip);
    } else {
        source.SetPositionSamples(timeSamples);
        source.Play();
    }
    // Held at its start, music asked for during a pause is heard once the pause is over.
    if (m_IsMusicPaused) {
        source.Pause();
    }
}

void AudioManager::PlayUIMusic(const AudioClipPtr& clip, bool fadeIn) {
    if (!clip) {
        return;
    }
    AudioSource& source = *m_UIMusicAudioSource;
    // The fade-out has lowered the volume by now, so stopping the routine is not enough and the UI
    // volume is set again.
    if (m_UIMusicFadeOutRoutine.IsFading(source)) {
        m_UIMusicFadeOutRoutine.routine.Stop();
        SetUIMusicVolume(m_UIMusicVolume);
    }
    if (HoldsClipNamed(source, clip->Name())) {
        PlayUIMusic();
        return;
    }
    source.SetClip(clip);
    if (fadeIn && !m_IsMusicMuted) {
        FadeInMusic(m_UIMusicFadeInRoutine, source, 0.0f, m_UIMusicVolume);
    } else {
        source.Play();
    }
}

void AudioManager::PlayUIMusic(std::string_view path, bool fadeIn) {
    PlayUIMusic(FindMusic(path), fadeIn);
}

void AudioManager::StopUIMusic(bool fadeOut) {
    if (fadeOut) {
        FadeOutMusic(m_UIMusicFadeOutRoutine, *m_UIMusicAudioSource, m_UIMusicAudioSource->Volume());
    } else {
        Unload(*m_UIMusicAudioSource);
    }
}

void AudioManager::PauseUIMusic() {
    m_UIMusicAudioSource->Pause();
}

void AudioManager::PlayUIMusic() {
    if (!IsUIPlayingMusic()) {
        m_UIMusicAudioSource->Play();
    }
}

void AudioManager::SetUIMusicVolume(float volume) {
    if (!m_IsMusicMuted) {
        m_UIMusicAudioSource->SetVolume(volume);
    }
}

bool AudioManager::IsUIPlayingMusic() const {
    return m_UIMusicAudioSource->IsPlaying();
}

void AudioManager::PlayVideoSource(const AudioClipPtr& clip, bool looping) {
    if (!clip) {
        return;
    }
    m_VideoAudioSource->Stop();
    m_VideoAudioSource->SetClip(clip);
    m_VideoAudioSource->SetLooping(looping);
    m_VideoAudioSource->Play();
}

void AudioManager::StopVideoSource() {
    m_VideoAudioSource->Stop();
}

void AudioManager::PauseVideoSource() {
    m_VideoAudioSource->Pause();
}

void AudioManager::ResumeVideoSource() {
    m_VideoAudioSource->Resume();
}

void AudioManager::DuckMusic(float duckedVolume, float duckingInterval, float volumeChangePerSecond) {
    // Puts the volume back first if ducking is under way; otherwise the ducked volume would be
    // read below as the one to return to.
    CancelMusicDuckingRoutine();
    const float initialVolume = PlayingMusicAudioSource().Volume();
    const float drop = std::max(initialVolume - duckedVolume, 0.0f);
    const float transitionTime = volumeChangePerSecond > 0.0f ? drop / volumeChangePerSecond : 0.0f;
    // The interval covers both ramps. From 0.8 to 0.2 at 0.3 per second is a drop of 0.6, so 2 s
    // each way, and an interval of 6 s leaves 2 s at the low volume. A rate of 0 gives ramps of no
    // length.
    DuckMusic({.InitialVolume = initialVolume,
               .TransitionTime = transitionTime,
               .DuckedTime = duckingInterval - 2.0f * transitionTime,
               .DuckedVolume = duckedVolume,
               .VolumeChangePerSecond = volumeChangePerSecond});
}

void AudioManager::DuckMusic(const DuckMusicParams& duckingParams) {
    CancelMusicDuckingRoutine();
    // Kept for CancelMusicDuckingRoutine, which needs InitialVolume; the cancel above must still
    // see the old values.
    sDuckingParams = duckingParams;
    m_DuckingRoutine = StartRoutine(DuckMusicRoutine(duckingParams));
}

void AudioManager::CancelMusicDuckingRoutine() {
    if (m_DuckingRoutine.IsRunning()) {
        m_DuckingRoutine.Stop();
        SetMusicVolume(sDuckingParams.InitialVolume);
    }
}

void AudioManager::PlaySFXWithMusicDucking(const AudioClipPtr& clip, float duckedVolume, float volumeChangePerSecond) {
    if (!clip) {
        Log::Warning("Requested to play null clip!");
        return;
    }
    DuckMusic(duckedVolume, clip->Length(), volumeChangePerSecond);
    PlaySFX(clip);
}

Routine AudioManager::DuckMusicRoutine(DuckMusicParams ducking) {
    co_await RampMusicVolume(ducking.InitialVolume, ducking.DuckedVolume, ducking.TransitionTime);
    co_await Seconds(ducking.DuckedTime);
    co_await RampMusicVolume(ducking.DuckedVolume, ducking.InitialVolume, ducking.TransitionTime);
}

Routine AudioManager::RampMusicVolume(float from, float to, float seconds) {
    // Starts one frame in, so the first step already moves: 0.5 s into a 2 s ramp from 0.8 to 0.2
    // gives 0.65. With zero seconds the loop is skipped and the target is set at once; after a
    // longer ramp the same last line lands on it exactly.
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        SetMusicVolume(Math::Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    SetMusicVolume(to);
}

void AudioManager::PlayBackgroundMusic(std::string_view musicName, float volume, float volumeAdjustmentPercentage) {
    if (HoldsClipNamed(*m_MusicAudioSource1, musicName) || HoldsClipNamed(*m_MusicAudioSource2, musicName)) {
        return;
    }
    // The adjustment is a fraction, used only above 0 and up to 1: 0.6 on a volume of 0.5 gives
    // 0.3, while 0 or 60 leaves 0.5.
    const bool isAdjusted = volumeAdjustmentPercentage > 0.0f && volumeAdjustmentPercentage <= 1.0f;
    PlayMusic(musicName, true, isAdjusted ? volume * volumeAdjustmentPercentage : volume);
}

void AudioManager::PlayBackgroundMusic(std::string_view musicName, std::string_view volumeAdjustmentPercentage) {
    PlayBackgroundMusic(musicName, m_BackgroundMusicVolume, ParseVolume(volumeAdjustmentPercentage));
}

void AudioManager::PlayBackgroundMusic(std::string_view musicName) {
    PlayBackgroundMusic(musicName, m_BackgroundMusicVolume, 0.0f);
}

void AudioManager::ResetBackgroundMusic(std::string_view musicName) {
    const auto holdsOther = [&](const AudioSource& source) {
        return source.Clip() && !HoldsClipNamed(source, musicName);
    };
    const bool holdsNone = !m_MusicAudioSource1->Clip() && !m_MusicAudioSource2->Clip();
    // The music is left alone only if musicName is the sole clip held; during a cross-fade with
    // another clip it is requested again.
    if (holdsNone || holdsOther(*m_MusicAudioSource1) || holdsOther(*m_MusicAudioSource2)) {
        PlayMusic(musicName, true, m_BackgroundMusicVolume);
    }
}

void AudioManager::PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop) {
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, m_BackgroundMusicVolume, m_BackgroundMusicVolume);
}

void AudioManager::PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                          std::string_view onceVolume, std::string_view loopVolume) {
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, ParseVolume(onceVolume), ParseVolume(loopVolume));
}

void AudioManager::PlayTwoBackgroundMusicPercentAdjust(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                                       std::string_view oncePercent, std::string_view loopPercent) {
    const auto adjusted = [this](std::string_view percent) {
        // Empty text means no adjustment and is not parsed. With a background volume of 0.5, "0.8"
        // gives 0.4.
        return m_BackgroundMusicVolume * (percent.empty() ? 1.0f : ParseVolume(percent));
    };
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, adjusted(oncePercent), adjusted(loopPercent));
}

void AudioManager::PlayBackgroundMusicOnce(std::string_view musicPlayOnce) {
    // Shares its routine with StartTwoBackgroundMusic, so starting either ends the other before it
    // can switch the music. The name is copied into a string because the routine may outlive the
    // text behind the string_view.
    m_TwoBackgroundMusicRoutine.Stop();
    m_TwoBackgroundMusicRoutine =
        StartRoutine(PlayBackgroundMusicOnceRoutine(std::string(musicPlayOnce), m_BackgroundMusicVolume));
}

void AudioManager::PlayBackgroundTheme(std::string_view audioClipName, bool crossFade) {
    SetMusicAsLooping(true);
    if (m_IsMusicPaused) {
        // Paused music is resumed as it stands, without looking at audioClipName.
        PlayMusic();
    } else {
        PlayMusic(audioClipName, crossFade);
    }
}

void AudioManager::StartTwoBackgroundMusic(std::string_view once, std::string_view loop, float onceVolume,
                                           float loopVolume) {
    m_TwoBackgroundMusicRoutine.Stop();
    m_TwoBackgroundMusicRoutine =
        StartRoutine(PlayTwoBackgroundMusicRoutine(std::string(once), std::string(loop), onceVolume, loopVolume));
}

Routine AudioManager::PlayTwoBackgroundMusicRoutine(std::string once, std::string loop, float onceVolume,
                                                    float loopVolume) {
    // If the first clip is not found, the looping one is requested without a wait.
    if (const AudioClipPtr onceClip = FindMusic(once)) {
        PlayMusic(onceClip, true, onceVolume, true, 0);
        co_await Seconds(onceClip->Length());
    }
    AudioSource& source = m_MusicAudioSource1->Clip() ? *m_MusicAudioSource1 : *m_MusicAudioSource2;
    if (!HoldsClipNamed(source, loop)) {
        source.Stop();
        PlayMusic(loop, true, loopVolume);
    }
}

Routine AudioManager::PlayBackgroundMusicOnceRoutine(std::string once, float volume) {
    // Only the music folder: a sound of the same name elsewhere is no music.
    const std::string path = fmt::format("{}{}", DEFAULT_MUSIC_PATH, once);
    if (const AudioClipPtr clip = Assets::Load<AudioClip>(path)) {
        PlayMusic(clip, true, volume, true, 0);
    } else {
        Log::Error("There is no music \"{}\".", path);
    }
    // The one suspension point in the body; without a co_await the function would not be a
    // coroutine.
    co_await NextFrame();
}

void AudioManager::PlayPayoffSFX(bool useShortVersion) {
    PlayPayoff(useShortVersion ? SHORT_PAYOFF_MUSIC_PATH : PAYOFF_MUSIC_PATH, !useShortVersion);
}

void AudioManager::PlayShortPayoffSFX(bool muteInGameMusic) {
    PlayPayoff(SHORT_PAYOFF_MUSIC_PATH, muteInGameMusic);
}

void AudioManager::PlaySFXMuteMusic(const AudioClipPtr& clip) {
    if (!clip) {
        return;
    }
    m_IsPLayingPayoffMusic = true;
    // Covers the jingle and a short silence after it; OnUpdate counts it down and then lets the
    // music return.
    m_PayoffMusicTimer = clip->Length() + DELAY_AFTER_PAYOFF;
    SetMusicAsLooping(false);
    StopMusic(true);
    PlaySFX(clip);
}

void AudioManager::PlaySFXMuteMusic(std::string_view path) {
    PlaySFXMuteMusic(FindMusic(path));
}

void AudioManager::PlayPayoff(std::string_view name, bool muteMusic) {
    const AudioClipPtr jingle = FindMusic(name);
    if (!jingle) {
        Log::Warning("Payoff sound effects are not properly set up in your project.");
    } else if (muteMusic) {
        PlaySFXMuteMusic(jingle);
    } else {
        PlaySFX(jingle);
    }
}

void AudioManager::OnUpdate() {
    // The countdown stands still during the global pause.
    if (PauseManager::IsPaused() || !m_IsPLayingPayoffMusic || !AudioRules::USING_DEFAULT_RULES) {
        return;
    }
    m_PayoffMusicTimer -= Time::Delta();
    if (m_PayoffMusicTimer > 0.0f) {
        return;
    }
    m_IsPLayingPayoffMusic = false;
    SetMusicAsLooping(true);
    // Music started while the jingle ran is kept; IN_GAME_MUSIC is requested only into silence.
    if (!IsUIPlayingMusic() && !IsPlayingMusic()) {
        PlayMusic(IN_GAME_MUSIC);
    }
}
