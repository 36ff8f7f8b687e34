/*
 * Keeps the settings of a sound and carries them to a mixer track, which does the playing. The
 * setters here store a value, then push all settings through UpdateTrack, which does nothing while
 * there is no track. Track makes one at the first call that needs it and pushes what was stored
 * until then. Starts are refused while the component or its object is switched off, and disabling
 * stops the track.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_track.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"

#include <algorithm>

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Clip", m_Clip);
    fields.Add("m_Volume", m_Volume);
    fields.Add("m_Pitch", m_Pitch);
    fields.Add("m_IsLooping", m_IsLooping);
    fields.Add("m_IsMuted", m_IsMuted);
    fields.Add("m_PlaysOnEnable", m_PlaysOnEnable);
    fields.AddMethod("Play", this, &AudioSource::Play);
    fields.AddMethod("Stop", this, &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    m_Clip = std::move(clip);
    UpdateTrack();
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Math::Clamp01(volume);
    UpdateTrack();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    UpdateTrack();
}

void AudioSource::SetLooping(bool isLooping) {
    m_IsLooping = isLooping;
    UpdateTrack();
}

void AudioSource::SetMuted(bool isMuted) {
    m_IsMuted = isMuted;
    UpdateTrack();
}

void AudioSource::Play() {
    PlayAfter(0.0);
}

void AudioSource::PlayAfter(double seconds) {
    if (CanPlay()) {
        Track().Play(seconds);
    }
}

void AudioSource::PlayAt(double clockTime) {
    // Turns a clock time into a delay: at clock 10.0, a start at 12.5 is 2.5 seconds away. A time
    // already past gives a negative delay.
    PlayAfter(clockTime - AudioOutput::Current().Clock());
}

void AudioSource::StopAt(double clockTime) {
    Track().StopAt(clockTime);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    if (clip && CanPlay()) {
        Track().PlayOneShot(*clip->GetSound());
    }
}

void AudioSource::Stop() {
    // Asks for the member and not for Track(), which would make a track just to stop it.
    if (m_Track) {
        m_Track->Stop();
    }
}

void AudioSource::Pause() {
    Track().SetPaused(true);
}

void AudioSource::Resume() {
    Track().SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return m_Track && m_Track->IsPlaying();
}

float AudioSource::PositionSeconds() const {
    return m_Track && m_Clip ? static_cast<float>(m_Track->Frame() / m_Clip->Rate()) : 0.0f;
}

void AudioSource::SetPositionSeconds(float seconds) {
    if (m_Clip) {
        // Half a second at a rate of 44100 is frame 22050. Without a clip there is no rate to
        // convert by, and the call does nothing.
        Track().SetFrame(static_cast<double>(seconds) * m_Clip->Rate());
    }
}

int AudioSource::PositionSamples() const {
    return m_Track ? static_cast<int>(m_Track->Frame()) : 0;
}

void AudioSource::SetPositionSamples(int samples) {
    Track().SetFrame(samples);
}

void AudioSource::ReadOutput(std::span<float> samples) const {
    // Filled first, so that the early return leaves silence and not the caller's old values.
    std::ranges::fill(samples, 0.0f);
    if (!m_Clip || m_IsMuted || !IsPlaying()) {
        return;
    }
    const auto channels = static_cast<size_t>(m_Clip->Channels());
    // The clip gives all its channels interleaved: for 256 samples of a stereo clip, 512 are read,
    // and those at 0, 2, 4 and so on are kept.
    std::vector<float> interleaved(samples.size() * channels);
    m_Clip->ReadSamples(PositionSamples(), interleaved);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = interleaved[i * channels] * m_Volume;
    }
}

void AudioSource::SetLowPassCutoff(float hertz) {
    Track().SetLowPass(hertz);
}

void AudioSource::SetFilter(std::shared_ptr<AudioFilter> filter) {
    Track().SetFilter(std::move(filter));
}

void AudioSource::OnFieldsAnimated() {
    // Animation changes the fields without their setters, so the track has to be told here.
    UpdateTrack();
}

void AudioSource::OnEnable() {
    if (m_PlaysOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

MixerTrack& AudioSource::Track() {
    if (!m_Track) {
        m_Track = std::make_unique<MixerTrack>(AudioOutput::Current().GetMixer());
        // Must follow the assignment above, since UpdateTrack passes over a null track.
        UpdateTrack();
    }
    return *m_Track;
}

void AudioSource::UpdateTrack() {
    if (m_Track) {
        m_Track->SetSound(m_Clip ? m_Clip->GetSound() : nullptr);
        // Muting goes out as volume 0 while m_Volume keeps its value, so unmuting brings back the
        // old loudness.
        m_Track->Configure({m_IsMuted ? 0.0f : m_Volume, m_Pitch, m_IsLooping});
    }
}

bool AudioSource::CanPlay() const {
    return IsAlive() && IsEnabled() && Owner().IsActiveInHierarchy();
}
