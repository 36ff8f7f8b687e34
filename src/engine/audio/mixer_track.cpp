/*
 * Runs one main playhead and any one-shots over it, and shapes their sum for the mixer. Calls from
 * the main thread change the state under the mixer's mutex, which the mixer also holds while it
 * calls `Advance` or `Render`. That mutex is not recursive, so a method that locks must not be
 * called with the lock held. A rendered block passes through the playheads, the low pass, the
 * optional filter and last a volume ramp.
 */
#include "engine/audio/mixer_track.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/audio/audio_filter.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"

namespace {

constexpr float MAX_PITCH = 8.0f;

/// Unlike `std::clamp`, turns a value that is not a number into 0.
template <class Number>
Number Bounded(Number value, Number highest) {
    // Negative values become 0 too: a pitch of -1 gives 0, and one of 20 is cut to 8.
    return value > 0 ? std::min(value, highest) : 0;
}

} // namespace

MixerTrack::MixerTrack(std::shared_ptr<Mixer> mixer) : m_Mixer(std::move(mixer)) {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    // The mixer keeps a bare pointer, so the track has to stay at this address until its
    // destructor takes it out.
    m_Mixer->m_Tracks.push_back(this);
}

MixerTrack::~MixerTrack() {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    // Waiting for the lock lets a block in progress finish before the members go.
    std::erase(m_Mixer->m_Tracks, this);
}

void MixerTrack::SetSound(std::shared_ptr<Sound> sound) {
    if (sound == m_Sound) {
        return;
    }
    // This needs no lock, since `Advance` and `Render` work from the playheads and never look at
    // `m_Sound`.
    m_Sound = std::move(sound);
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    Rewind();
    // A paused one-shot has nothing left to ring out, so it goes with the old sound.
    std::erase_if(m_OneShots, std::mem_fn(&Playhead::IsPaused));
}

void MixerTrack::Configure(const Settings& settings) {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    m_Settings = {Bounded(settings.volume, 1.0f), Bounded(settings.pitch, MAX_PITCH), settings.loops};
    if (m_Playhead) {
        // Rebuilding the filter here means that the audio thread finds it already at the right
        // pitch.
        m_Playhead->SetPitch(m_Settings.pitch, m_Settings.loops);
    }
    for (Playhead& oneShot : m_OneShots) {
        oneShot.SetPitch(m_Settings.pitch, false);
    }
    // When nothing is heard there is nothing to glide from, so the next sound starts straight at
    // the new volume.
    if (!IsSounding()) {
        m_RenderedVolume = m_Settings.volume;
    }
}

void MixerTrack::SetLowPass(float hertz) {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    m_LowPass.SetCutoff(hertz);
}

void MixerTrack::SetFilter(std::shared_ptr<AudioFilter> filter) {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    m_Filter = std::move(filter);
}

void MixerTrack::Play(double delay) {
    // `ContinueIfPaused` comes first because it also wakes paused one-shots, even on a track
    // without a sound.
    if (ContinueIfPaused() || !m_Sound) {
        return;
    }
    // Decoding and filling the filter take a while, so they are done before the audio thread is locked out.
    std::unique_lock lock(m_Mixer->m_Mutex);
    const double startFrame = m_StartFrame;
    lock.unlock();
    Playhead playhead(m_Sound->Format(), startFrame, delay, OpenIfAudible(*m_Sound), m_Settings.pitch,
                      m_Settings.loops);
    lock.lock();
    // The position set counts for one start; playing again begins at 0. A stop time meant for the
    // earlier run is dropped as well.
    m_StartFrame = 0.0;
    m_Playhead.emplace(std::move(playhead));
    m_StopTime = NEVER;
}

void MixerTrack::PlayOneShot(Sound& sound) {
    Playhead oneShot(sound.Format(), 0.0, 0.0, OpenIfAudible(sound), m_Settings.pitch);
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    m_OneShots.push_back(std::move(oneShot));
}

void MixerTrack::StopAt(double clockTime) {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    m_StopTime = clockTime;
}

void MixerTrack::Stop() {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    Rewind();
    m_OneShots.clear();
}

void MixerTrack::SetPaused(bool isPaused) {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    if (m_Playhead) {
        m_Playhead->SetPaused(isPaused);
    }
    for (Playhead& oneShot : m_OneShots) {
        oneShot.SetPaused(isPaused);
    }
}

bool MixerTrack::IsPlaying() const {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    return IsSounding();
}

double MixerTrack::Frame() const {
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    return m_Playhead ? m_Playhead->Frame() : m_StartFrame;
}

void MixerTrack::SetFrame(double frame) {
    if (!m_Sound) {
        return;
    }
    // A frame past the end becomes the sound's length, where a playhead counts as ended.
    frame = Bounded(frame, static_cast<double>(m_Sound->Format().frames));
    const std::scoped_lock lock(m_Mixer->m_Mutex);
    if (m_Playhead) {
        m_Playhead->SetFrame(frame, m_Settings.loops);
    } else {
        m_StartFrame = frame;
    }
}

std::unique_ptr<SoundReader> MixerTrack::OpenIfAudible(Sound& sound) const {
    // The choice holds for the whole run: a playhead made without a reader stays silent even if
    // the mixer becomes audible later.
    return m_Mixer->IsAudible() ? std::make_unique<SoundReader>(sound) : nullptr;
}

bool MixerTrack::ContinueIfPaused() {
    std::unique_lock lock(m_Mixer->m_Mutex);
    const bool wasPaused = m_Playhead && m_Playhead->IsPaused();
    // `SetPaused` takes the same mutex, so holding on to it here would deadlock.
    lock.unlock();
    SetPaused(false);
    return wasPaused;
}

bool MixerTrack::IsSounding() const {
    // With no one-shots `all_of` is true, so an empty list counts as silent.
    return (m_Playhead && !m_Playhead->IsPaused()) || !std::ranges::all_of(m_OneShots, &Playhead::IsPaused);
}

void MixerTrack::Rewind() {
    m_Playhead.reset();
    m_StartFrame = 0.0;
    m_StopTime = NEVER;
}

void MixerTrack::Advance(double seconds, std::span<float> block) {
    if (m_Playhead) {
        // With the clock at 10.0, a stop at 10.01 and a block of 0.02 s, the playhead gets 0.01 s,
        // which is 441 frames or 882 samples. The rest of the block stays silent. A stop time
        // already past gives 0.
        const double untilStop = std::clamp(m_StopTime - m_Mixer->m_Clock, 0.0, seconds);
        const auto samples = static_cast<size_t>(std::lround(untilStop * Mixer::RATE)) * Mixer::CHANNELS;
        m_Playhead->Advance(untilStop, m_Settings.pitch, m_Settings.loops,
                            block.first(std::min(samples, block.size())));
        if (m_Playhead->HasEnded() || untilStop < seconds) {
            Rewind();
        }
    }
    for (Playhead& oneShot : m_OneShots) {
        // The stop time does not apply to one-shots, which get the whole block.
        oneShot.Advance(seconds, m_Settings.pitch, false, block);
    }
    std::erase_if(m_OneShots, std::mem_fn(&Playhead::HasEnded));
}

void MixerTrack::Render(double seconds, std::span<float> block) {
    std::ranges::fill(block, 0.0f);
    Advance(seconds, block);
    m_LowPass.Process(block);
    if (m_Filter) {
        m_Filter->Process(block, Mixer::CHANNELS);
    }
    // Fades set the volume once a frame; gliding there over the block keeps the steps from being heard.
    const float from = std::exchange(m_RenderedVolume, m_Settings.volume);
    // From 0 to 1 over 1024 samples, each step is 1/1024. The last sample gets 1023/1024, and the
    // next block starts at exactly 1.
    const float slope = (m_Settings.volume - from) / static_cast<float>(block.size());
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] *= from + slope * static_cast<float>(i);
    }
}
