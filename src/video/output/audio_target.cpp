/*
 * Makes an audio source follow a film: each playback event becomes a call on the source that
 * GetAudioSource returns. That method is virtual, so AudioManagerTarget replaces only the origin
 * of the source and inherits the reactions. The source is asked for anew at each event, and an
 * event that finds none is ignored.
 */
#include "video/output/audio_target.h"

#include "audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace OrvikStudios::Videos::Output::Audio {

void AudioTarget::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Volume", m_Volume);
}

void AudioSourceTarget::Describe(Fields& fields) {
    AudioTarget::Describe(fields);
    fields.Add("m_AudioSource", m_AudioSource);
}

void AudioSourceTarget::OnPlaybackEnded() {
    if (AudioSource* source = GetAudioSource()) {
        source->Stop();
    }
}

void AudioSourceTarget::OnPlaybackPaused() {
    if (AudioSource* source = GetAudioSource()) {
        source->Pause();
    }
}

void AudioSourceTarget::OnPlaybackPositionModified(float ratio) {
    AudioSource* source = GetAudioSource();
    if (source != nullptr && source->Clip()) {
        // The fraction is taken of the clip's own length, so 0.25 of a 40-second clip is 10
        // seconds.
        source->SetPositionSeconds(source->Clip()->Length() * std::clamp(ratio, 0.0f, 1.0f));
    }
}

void AudioSourceTarget::OnPlaybackResumed() {
    if (AudioSource* source = GetAudioSource()) {
        source->Resume();
    }
}

void AudioSourceTarget::OnPlaybackStarted() {
    if (AudioSource* source = GetAudioSource(); source != nullptr && !source->IsPlaying()) {
        source->Play();
    }
}

void AudioSourceTarget::OnPlaybackStopped() {
    if (AudioSource* source = GetAudioSource()) {
        source->Stop();
    }
}

AudioSource* AudioManagerTarget::GetAudioSource() const {
    // Asked before Instance, so that a missing manager gives null, which the event methods accept.
    return AudioManager::IsInstanceNull() ? nullptr : AudioManager::Instance().VideoAudioSource();
}

} // namespace OrvikStudios::Videos::Output::Audio
