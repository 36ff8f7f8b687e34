/*
 * Plays effects, interface sounds and voices, and passes pauses on to the world map's players. A
 * path becomes a clip through FindClip; effects then go to a pool of sources that grows on demand,
 * while interface sounds and voices have one source each. Each of these three groups has a pause
 * flag, so that pausing or resuming twice acts once. Completion callbacks run on timers as long as
 * the clip, not on the state of a source.
 */
#include "audio/audio_manager.h"

#include "core/singletons/core_services.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/random.h"
#include "localization/i_localization_service.h"

#include <algorithm>

AudioClipPtr AudioManager::LoadSFXClip(std::string_view path, bool isLocalized) {
    return FindClip(DEFAULT_SFX_PATH, path, isLocalized);
}

AudioClipPtr AudioManager::FindSFX(std::string_view path) {
    return FindClip(DEFAULT_SFX_PATH, path, false);
}

AudioClipPtr AudioManager::FindVO(std::string_view path, bool isLocalized) {
    return FindClip(DEFAULT_VO_PATH, path, isLocalized);
}

// Without a localization service or a chosen locale the list is empty.
std::vector<std::string> AudioManager::GetFallbackLocaleIdentifiers() {
    std::vector<std::string> identifiers;
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (localization && localization->GetLocale()) {
        for (const Locale& locale : localization->GetFallbacks(*localization->GetLocale())) {
            identifiers.push_back(locale.ID());
        }
    }
    // An empty identifier would turn "{0}/click" into "/click".
    std::erase(identifiers, "");
    return identifiers;
}

std::vector<std::string> AudioManager::LocalizedPaths(std::string_view pathFormat) {
    std::vector<std::string> paths;
    for (const std::string& identifier : GetFallbackLocaleIdentifiers()) {
        paths.push_back(Strings::Replace(pathFormat, "{0}", identifier));
    }
    return paths;
}

// Goes from the most specific place to the least. For folder "Audio/" and path "click" it asks for
// the localized "Audio/{0}/click", then "Audio/click", then "click" alone. An empty path gives
// null without an error; a failed search is logged.
AudioClipPtr AudioManager::FindClip(std::string_view folder, std::string_view path, bool isLocalized) {
    if (path.empty()) {
        return nullptr;
    }
    AudioClipPtr clip =
        isLocalized ? LoadLocalizedResource<AudioClip>(fmt::format("{}{{0}}/{}", folder, path)) : nullptr;
    if (!clip) {
        clip = Assets::Load<AudioClip>(fmt::format("{}{}", folder, path));
    }
    if (!clip) {
        clip = Assets::Load<AudioClip>(path);
    }
    if (!clip) {
        Log::Error("There is no sound \"{}\" in \"{}\".", path, folder);
    }
    return clip;
}

// A sound asked for during a pause is dropped, not kept for later.
void AudioManager::PlaySFX(const AudioClipPtr& clip, float delay, float volume) {
    if (!clip || m_IsPausedSFX) {
        return;
    }
    if (delay <= 0.0f) {
        PlaySFXOnAudioSource(clip, volume);
        return;
    }
    // Only one delayed effect waits at a time: a new one replaces it, while effects without a
    // delay leave it waiting.
    m_DelayedSFXRoutine.Stop();
    m_DelayedSFXRoutine = StartRoutine(PlaySFXAfter(clip, delay, volume));
}

void AudioManager::PlaySFX(const AudioClipPtr& clip, float delay) {
    PlaySFX(clip, delay, m_SFXVolume);
}

void AudioManager::PlaySFX(std::string_view path, bool localized, float delay, float volume) {
    // Checked before the path is looked up, so a paused game loads nothing.
    if (!m_IsPausedSFX) {
        PlaySFX(LoadSFXClip(path, localized), delay, volume);
    }
}

void AudioManager::PlaySFXWithCallback(const AudioClipPtr& clip, float volume, const SFXCompleteDelegate& onComplete) {
    PlaySFXatVolume(clip, volume);
    CompleteWithClip(m_SFXCompletedDelegate, clip, onComplete);
}

void AudioManager::PlaySFXOnAudioSource(const AudioClipPtr& clip, float volume) {
    AudioSource& source = NextSFXAudioSource();
    source.Stop();
    source.SetClip(clip);
    // The source is shared, so the pitch is set anew for each sound.
    source.SetPitch(1.0f);
    // A muted effect still plays, at volume 0, and so takes up a source as usual.
    source.SetVolume(m_IsSFXMuted ? 0.0f : volume);
    source.Play();
}

// An empty list picks no clip, and then the callback is neither stored nor called.
void AudioManager::PlayRandomSFX(const std::vector<AudioClipPtr>& clips, const BakingSFXCompleteDelegate& onComplete) {
    const AudioClipPtr clip = clips.empty() ? nullptr : Random::Pick(clips);
    PlaySFX(clip);
    if (clip && onComplete) {
        m_SFXCompleteDelegate = onComplete;
        // The timer of an earlier pick must not fire, as it would call the new callback too soon.
        m_RandomSFXTimer.Stop();
        m_RandomSFXTimer = StartRoutine(ContinueRandomSFXAfter(clip->Length()));
    }
}

void AudioManager::PlayRandomSFX(const std::vector<std::string>& paths, bool localized, float delay) {
    if (!paths.empty()) {
        PlaySFX(Random::Pick(paths), localized, delay, 1.0f);
    }
}

// Dropping the callback and its timer means that a stopped sound does not report its completion.
void AudioManager::StopRandomSFX() {
    StopSFX();
    m_SFXCompleteDelegate = nullptr;
    m_RandomSFXTimer.Stop();
}

// The same clip can be on several sources at once; each one playing it is stopped.
void AudioManager::StopSFX(const AudioClipPtr& clip) {
    for (const Ref<AudioSource>& source : m_SFXAudioSourceList) {
        if (source->Clip() == clip && source->IsPlaying()) {
            source->Stop();
        }
    }
}

void AudioManager::StopSFX() {
    std::ranges::for_each(m_SFXAudioSourceList, &AudioSource::Stop);
}

void AudioManager::PauseSFX() {
    if (!std::exchange(m_IsPausedSFX, true)) {
        std::ranges::for_each(m_SFXAudioSourceList, &AudioSource::Pause);
    }
}

void AudioManager::ResumeSFX() {
    if (std::exchange(m_IsPausedSFX, false)) {
        std::ranges::for_each(m_SFXAudioSourceList, &AudioSource::Resume);
    }
}

bool AudioManager::IsSFXPlaying(const AudioClipPtr& clip) const {
    return std::ranges::any_of(m_SFXAudioSourceList, [&](const Ref<AudioSource>& source) {
        return source->Clip() == clip && source->IsPlaying();
    });
}

// A negative index means that no source has been used yet.
AudioSource* AudioManager::GetCurrentSFXAudioSource() const {
    return m_CurrentSFXAudioSource >= 0 ? m_SFXAudioSourceList[m_CurrentSFXAudioSource].Get() : nullptr;
}

// Stays on the current source while that is idle and otherwise moves one place on, without
// searching for a free one. With a maximum of 3, overlapping sounds create sources 0, 1 and 2; a
// fourth returns to 0, where PlaySFXOnAudioSource cuts off the older sound.
AudioSource& AudioManager::NextSFXAudioSource() {
    const AudioSource* current = GetCurrentSFXAudioSource();
    if (current == nullptr || IsAudioSourcePlaying(current)) {
        m_CurrentSFXAudioSource = (m_CurrentSFXAudioSource + 1) % m_MaxSFXAudioSource;
    }
    // The index moves by one at a time, so it can be at most one past the end, and adding one
    // source is enough.
    if (m_CurrentSFXAudioSource == std::ssize(m_SFXAudioSourceList)) {
        m_SFXAudioSourceList.emplace_back(AddSource(Owner(), m_SFXVolume));
    }
    return *GetCurrentSFXAudioSource();
}

// Takes the clip by value, because the routine outlives the call that started it and a reference
// could dangle.
Routine AudioManager::PlaySFXAfter(AudioClipPtr clip, float delay, float volume) {
    co_await Seconds(delay);
    PlaySFXOnAudioSource(clip, volume);
}

Routine AudioManager::ContinueRandomSFXAfter(float seconds) {
    co_await Seconds(seconds);
    m_SFXCompleteDelegate();
}

// Calls sharing a Completion report once, after the last timer, and only the newest callback is
// kept. If a 2-second clip is followed a second later by one of 3 seconds, the timers end at 2 and
// 4, and the second callback runs at 4. Without a clip the callback runs at once and the shared
// state is untouched.
void AudioManager::CompleteWithClip(Completion& completion, const AudioClipPtr& clip, const Callback<>& onComplete) {
    if (!clip) {
        onComplete();
        return;
    }
    completion.callback = onComplete;
    ++completion.pendingTimers;
    StartRoutine(CompleteAfter(&completion, clip->Length()));
}

// Holds a pointer across the wait, so the Completion must outlive the timer.
Routine AudioManager::CompleteAfter(Completion* completion, float seconds) {
    co_await Seconds(seconds);
    if (--completion->pendingTimers == 0) {
        // Emptied before the call, so a callback that starts another sound can store its own
        // without losing it.
        std::exchange(completion->callback, nullptr)();
    }
}

void AudioManager::PlayUISFX(const AudioClipPtr& clip, bool playOneShot) {
    if (!clip) {
        return;
    }
    m_UISFXAudioSource->SetClip(clip);
    if (playOneShot) {
        m_UISFXAudioSource->PlayOneShot(clip);
    } else {
        m_UISFXAudioSource->Play();
    }
}

void AudioManager::PlayUISFX(std::string_view path, bool playOneShot) {
    PlayUISFX(FindSFX(path), playOneShot);
}

void AudioManager::StopUISFX() {
    Unload(*m_UISFXAudioSource);
}

void AudioManager::PauseUISFX() {
    if (!std::exchange(m_IsPausedUISFX, true)) {
        m_UISFXAudioSource->Pause();
    }
}

void AudioManager::ResumeUISFX() {
    if (std::exchange(m_IsPausedUISFX, false)) {
        m_UISFXAudioSource->Resume();
    }
}

bool AudioManager::IsUISFXPlaying() const {
    return m_UISFXAudioSource->IsPlaying();
}

// The adjustment is a factor, not a percentage: 0.5 with a voice volume of 0.8 plays at 0.4.
void AudioManager::PlayVOSFX(const AudioClipPtr& clip, float percentVolumeAdjustment) {
    if (!clip || !CanPlayVOSFX()) {
        return;
    }
    m_VOSFXAudioSource->Stop();
    m_VOSFXAudioSource->SetClip(clip);
    m_VOSFXAudioSource->SetVolume(m_VOSFXVolume * percentVolumeAdjustment);
    m_VOSFXAudioSource->Play();
}

void AudioManager::PlayVOSFX(std::string_view path) {
    // Checked here as well, to spare the lookup when voices cannot play.
    if (CanPlayVOSFX()) {
        PlayVOSFX(FindVO(path, m_UseLocalizedVO));
    }
}

// The timer starts even if the voice was refused, so a caller waiting for onComplete still goes on
// after the clip's length.
void AudioManager::PlayVOSFX(const AudioClipPtr& clip, const VOSFXCompleteDelegate& onComplete) {
    PlayVOSFX(clip);
    CompleteWithClip(m_VOCompletedDelegate, clip, onComplete);
}

// Plays on the caller's source and leaves the shared voice source alone. When it returns early,
// onComplete is not called.
void AudioManager::PlayVOSFX(std::string_view path, AudioSource* audioSource, const VOSFXCompleteDelegate& onComplete) {
    if (!m_IsVOEnabled || audioSource == nullptr) {
        return;
    }
    const AudioClipPtr clip = FindVO(path, false);
    audioSource->SetClip(clip);
    audioSource->Play();
    CompleteWithClip(m_VOCompletedDelegate, clip, onComplete);
}

// Returns the clip so that the caller knows what was started; null means that voices cannot play,
// in which case onComplete is not called, or that no clip was found, in which case it runs at
// once.
AudioClipPtr AudioManager::PlayVOSFXWithCallback(std::string_view path, const VOSFXCompleteDelegate& onComplete) {
    if (!CanPlayVOSFX()) {
        return nullptr;
    }
    AudioClipPtr clip = FindVO(path, false);
    PlayVOSFX(clip, onComplete);
    return clip;
}

// Uses a Completion of its own, so its callback neither replaces nor delays that of an ordinary
// voice, although both share one source.
void AudioManager::PlayBakingVOSFX(const AudioClipPtr& clip, const VOSFXCompleteDelegate& onComplete) {
    PlayVOSFX(clip);
    CompleteWithClip(m_VOSFXCompletedDelegate, clip, onComplete);
}

void AudioManager::PlayBakingVOSFX(std::string_view path, const VOSFXCompleteDelegate& onComplete) {
    PlayBakingVOSFX(FindVO(path, false), onComplete);
}

void AudioManager::StopVOSFX() {
    Unload(*m_VOSFXAudioSource);
}

void AudioManager::PauseVOSFX() {
    if (!std::exchange(m_IsPausedVOSFX, true)) {
        m_VOSFXAudioSource->Pause();
    }
}

void AudioManager::ResumeVOSFX() {
    if (std::exchange(m_IsPausedVOSFX, false)) {
        m_VOSFXAudioSource->Resume();
    }
}

bool AudioManager::IsVOSFXPlaying() const {
    return m_VOSFXAudioSource->IsPlaying();
}

// A player is listed once however often it registers, so a pause reaches it once.
void AudioManager::RegisterWorldMapAudioPlayer(IPositionalAudioPlayer* audioPlayer) {
    const Ref<IPositionalAudioPlayer> player = audioPlayer;
    if (std::find(m_WorldAudioPlayer.begin(), m_WorldAudioPlayer.end(), player) == m_WorldAudioPlayer.end()) {
        m_WorldAudioPlayer.push_back(player);
    }
}

void AudioManager::UnregisterWorldMapAudioPlayer(IPositionalAudioPlayer* audioPlayer) {
    std::erase(m_WorldAudioPlayer, Ref(audioPlayer));
}

// Stops the players before the list is cleared, since afterwards they can no longer be reached
// from here.
void AudioManager::UnregisterAllWorldMapAudioPlayers() {
    ForEachWorldMapAudioPlayer([](IPositionalAudioPlayer& player) { player.StopSFX(true); });
    m_WorldAudioPlayer.clear();
}

void AudioManager::PauseWorldMapSFX() {
    ForEachWorldMapAudioPlayer([](IPositionalAudioPlayer& player) { player.Pause(); });
}

void AudioManager::ResumeWorldMapSFX() {
    ForEachWorldMapAudioPlayer([](IPositionalAudioPlayer& player) { player.Resume(); });
}

// Walks over a copy, so an action may register or unregister players without upsetting the loop.
// Empty references are skipped.
void AudioManager::ForEachWorldMapAudioPlayer(void (*action)(IPositionalAudioPlayer&)) const {
    for (const Ref<IPositionalAudioPlayer>& player : std::vector(m_WorldAudioPlayer)) {
        if (player) {
            action(*player);
        }
    }
}
