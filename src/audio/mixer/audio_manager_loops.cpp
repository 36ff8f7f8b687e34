/*
 * Runs looping sound effects, each held in m_LoopingSFXs under its tag with one source per clip in
 * use. Playing adds the entry and sends it through StartLoop; stopping launches a routine that
 * fades the loop out, or waits for its end clip and then removes it. A tag has at most one such
 * routine, so starting one cancels the one before. While m_IsPausedLoopingSFX is set, StartLoop
 * does nothing, and a loop asked for again on its way out waits in RestartOnResume.
 */
#include "audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

#include <algorithm>

void AudioManager::PlayLoopingSFX(const std::string& tag, const AudioClipPtr& beginClip, const AudioClipPtr& loopClip,
                                  const AudioClipPtr& endClip, float volume, bool fadeIn) {
    if (!loopClip) {
        return;
    }
    if (LoopingSFX* existing = FindLoop(tag)) {
        if (m_IsPausedLoopingSFX && existing->Stopping) {
            // Its fade-out or end clip would run on after the pause and take away the loop asked for now.
            StopLoopingSFXRoutine(tag);
            existing->Stopping = false;
            existing->RestartOnResume = LoopingSFX::Restart{.Volume = volume, .FadeIn = fadeIn};
        }
        // The entry keeps its first sources, so the clips passed in are not used for a tag that
        // exists.
        StartLoop(*existing, volume, fadeIn);
        Log::Warning("Can't play the looping SFX, \"{}\" already exists in the AudioManager.", tag);
        return;
    }

    const auto addSource = [&](const AudioClipPtr& clip, bool loops) {
        AudioSource& source = AddSource(Owner(), m_IsSFXMuted ? 0.0f : volume, loops);
        source.SetClip(clip);
        return &source;
    };
    LoopingSFX& loop = m_LoopingSFXs[tag];
    // A loop that fades in gets no begin or end source, so its later stop is either a fade or a
    // plain cut.
    loop = {.Tag = tag,
            .BeginAudioSource = beginClip && !fadeIn ? addSource(beginClip, false) : nullptr,
            .LoopAudioSource = addSource(loopClip, true),
            .EndAudioSource = endClip && !fadeIn ? addSource(endClip, false) : nullptr,
            .Volume = volume};
    StartLoop(loop, volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, const AudioClipPtr& loopClip, float volume, bool fadeIn) {
    PlayLoopingSFX(tag, AudioClipPtr(), loopClip, AudioClipPtr(), volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, std::string_view path, float volume, bool fadeIn) {
    PlayLoopingSFX(tag, FindSFX(path), volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, std::string_view beginPath, std::string_view loopPath,
                                  std::string_view endPath, float volume, bool fadeIn) {
    PlayLoopingSFX(tag, FindSFX(beginPath), FindSFX(loopPath), FindSFX(endPath), volume, fadeIn);
}

void AudioManager::StopLoopingSFX(const std::string& tag, bool fadeOut) {
    LoopingSFX* loop = FindLoop(tag);
    if (loop == nullptr || m_FadingSFXs.contains(tag)) {
        return;
    }
    loop->Stopping = true;
    loop->RestartOnResume.reset();
    if (!fadeOut || m_IsSFXMuted) {
        loop->Stop();
        StartLoopingSFXRoutine(tag, RemoveLoopingSFXObject(tag));
        return;
    }
    // StartLoopingSFXRoutine clears the tag from m_FadingSFXs, so the mark can only be set
    // afterwards. It makes a second stop during the fade return early instead of fading from full
    // Volume again.
    StartLoopingSFXRoutine(tag, FadeOut({tag, loop->LoopAudioSource, loop->Volume, 0.0f, true}));
    // A fade shorter than a frame is over already.
    if (IsLoopingSFXPlaying(tag)) {
        m_FadingSFXs.insert(tag);
    }
}

void AudioManager::RemoveLoopingSFX(const std::string& tag) {
    // The entry leaves the map first, and the routine is stopped by the node's key: tag may refer
    // to the key of this very entry, as in RemoveAllLoopingSFX, or to the parameter of the routine
    // being stopped.
    if (auto removed = m_LoopingSFXs.extract(tag)) {
        removed.mapped().ReleaseSources();
        StopLoopingSFXRoutine(removed.key());
    }
}

void AudioManager::PauseLoopingSFX(const std::string& tag) {
    if (LoopingSFX* loop = FindLoop(tag)) {
        loop->Pause();
    }
}

void AudioManager::ResumeLoopingSFX(const std::string& tag) {
    if (LoopingSFX* loop = FindLoop(tag)) {
        loop->Resume();
    }
}

void AudioManager::PauseAllLoopingSFX() {
    if (std::exchange(m_IsPausedLoopingSFX, true)) {
        return;
    }
    for (auto& [tag, loop] : m_LoopingSFXs) {
        loop.Pause();
    }
}

void AudioManager::ResumeAllLoopingSFX() {
    if (!std::exchange(m_IsPausedLoopingSFX, false)) {
        return;
    }
    for (auto& [tag, loop] : m_LoopingSFXs) {
        // The pause flag is already cleared here, so StartLoop goes through; it also starts the
        // sound, hence no Resume for this loop.
        if (const auto restart = std::exchange(loop.RestartOnResume, std::nullopt)) {
            StartLoop(loop, restart->Volume, restart->FadeIn);
            continue;
        }
        if (!m_IsSFXMuted) {
            loop.RestoreVolume();
        }
        loop.Resume();
    }
}

void AudioManager::RemoveAllLoopingSFX() {
    while (!m_LoopingSFXs.empty()) {
        RemoveLoopingSFX(m_LoopingSFXs.begin()->first);
    }
}

void AudioManager::PlayLoopingSFXFromSample(const std::string& tag, const AudioClipPtr& loopClip, float volume,
                                            int startSample) {
    // The loop of an existing tag would replay its old clip from the start.
    RemoveLoopingSFX(tag);
    PlayLoopingSFX(tag, loopClip, volume, false);
    if (LoopingSFX* loop = FindLoop(tag); loop != nullptr && loop->LoopAudioSource && startSample > 0) {
        // An offset past the end wraps round: sample 50000 in a clip of 44100 starts at 5900. The
        // lower bound of 1 keeps an empty clip from causing a division by zero.
        loop->LoopAudioSource->SetPositionSamples(startSample % std::max(1, loopClip->SampleCount()));
    }
}

bool AudioManager::IsLoopingSFXSounding(const std::string& tag) const {
    const auto found = m_LoopingSFXs.find(tag);
    return found != m_LoopingSFXs.end() && found->second.LoopAudioSource && found->second.LoopAudioSource->IsPlaying();
}

float AudioManager::LoopingSFXPosition(const std::string& tag) const {
    const auto found = m_LoopingSFXs.find(tag);
    return found != m_LoopingSFXs.end() && found->second.LoopAudioSource
               ? found->second.LoopAudioSource->PositionSeconds()
               : 0.0f;
}

LoopingSFX* AudioManager::FindLoop(const std::string& tag) {
    const auto found = m_LoopingSFXs.find(tag);
    return found != m_LoopingSFXs.end() ? &found->second : nullptr;
}

void AudioManager::StartLoop(LoopingSFX& loop, float volume, bool fadeIn) {
    if (m_IsPausedLoopingSFX) {
        return;
    }
    loop.Stopping = false;
    loop.RestartOnResume.reset();
    // With a begin clip, LoopingSFX::Play does nothing while the begin or loop source still plays,
    // so all are silenced first.
    loop.Kill();
    if (fadeIn && !m_IsSFXMuted) {
        StartLoopingSFXRoutine(loop.Tag, FadeIn({loop.Tag, loop.LoopAudioSource, 0.0f, volume, false}));
        return;
    }
    // Cancels a fade-out or pending removal that would otherwise take the restarted loop away; the
    // fade-in path gets the same from StartLoopingSFXRoutine.
    StopLoopingSFXRoutine(loop.Tag);
    if (!m_IsSFXMuted) {
        loop.RestoreVolume();
    }
    loop.Play();
}

void AudioManager::StartLoopingSFXRoutine(const std::string& tag, Routine routine) {
    StopLoopingSFXRoutine(tag);
    const StoppableRoutine started = BehaviourExtensions::StartStoppableRoutine(*this, std::move(routine), true);
    // The routine may have removed the loop before control comes back, and its handle would then
    // belong to no loop.
    if (IsLoopingSFXPlaying(tag)) {
        m_LoopingSFXRoutines[tag] = started;
    }
}

void AudioManager::StopLoopingSFXRoutine(const std::string& tag) {
    m_FadingSFXs.erase(tag);
    if (auto running = m_LoopingSFXRoutines.extract(tag)) {
        running.mapped().Stop();
    }
}

// Takes tag by value because the coroutine outlives the call that made it. An end clip paused
// part-way keeps it waiting, since IsOver counts that as unfinished.
Routine AudioManager::RemoveLoopingSFXObject(std::string tag) {
    while (IsLoopingSFXPlaying(tag) && !FindLoop(tag)->IsOver()) {
        co_await NextFrame();
    }
    RemoveLoopingSFX(tag);
}
