/*
 * Ties an instrument's track to a loop in the mixer and, for the animated kind, to matching clips.
 * SetTrack puts the sound into m_Track, which holds the clip and lends its object's name as the
 * tag; Play, Pause, Stop and GetTime then work on the mixer's loop under that tag. SetTrack does
 * not touch the mixer, so a new track is heard only after a Play. AnimatedInstrument runs the base
 * method first and then chooses its clip.
 */
#include "activities_party/music_stage/instrument.h"

#include "audio/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <cmath>

namespace {

constexpr float TRACK_VOLUME = 1.0f;

} // namespace

void Instrument::Describe(Fields& fields) {
    SelectionStepComponent::Describe(fields);
    // Required because the class uses m_Track without a null test, whereas both sprite references
    // are tested before use.
    fields.Add("m_Track", m_Track, Required);
    fields.Add("m_Sprites", m_Sprites);
    fields.Add("m_InstrumentSprite", m_InstrumentSprite);
}

void Instrument::OnCreate() {
    SelectionStepComponent::OnCreate();
    if (m_Sprites) {
        m_Sprites->SetActive(false);
    }
}

void Instrument::Init() {
    SelectionStepComponent::Init();
    m_Track->SetLooping(true);
    if (m_Sprites) {
        m_Sprites->SetActive(false);
    }
}

// Instruments need differently named track objects, since loops under one tag could not be paused
// or stopped separately.
std::string Instrument::TrackTag() const {
    return m_Track->Owner().Name();
}

void Instrument::SetTrack(const std::string& trackId) {
    m_ItemId = trackId;
    // The id "DrumRock" loads "Audio/SFX/Tracks/DrumRock". An empty id skips the load and clears
    // the clip.
    const AudioClipPtr clip = trackId.empty() ? nullptr : Assets::Load<AudioClip>(DEFAULT_TRACK_PATH + trackId);
    m_Track->SetClip(clip);
    if (m_Sprites) {
        if (m_InstrumentSprite && clip) {
            m_InstrumentSprite->SetCurrentSprite(trackId);
        }
        m_Sprites->SetActive(clip != nullptr);
    }
}

void Instrument::RemoveTrack() {
    m_ItemId.clear();
    // The track sounds through the mixer's loop under its tag, so that is what stops.
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().RemoveLoopingSFX(TrackTag());
    }
    m_Track->Stop();
    m_Track->SetClip(nullptr);
    if (m_Sprites) {
        m_Sprites->SetActive(false);
    }
}

bool Instrument::HasTrack() const {
    return m_Track->Clip() != nullptr;
}

void Instrument::Play(float time) {
    AudioManager& audio = AudioManager::Instance();
    if (audio.IsMusicMuted()) {
        // Muted music ends the loop instead of starting it. The call is virtual, so an animated
        // instrument also goes to rest.
        Stop();
    } else {
        if (HasTrack()) {
            const AudioClipPtr& clip = m_Track->Clip();
            // Turns seconds into a sample index: at a rate of 44100, a time of 2 seconds gives
            // sample 88200.
            const int startSample = static_cast<int>(static_cast<float>(clip->Rate()) * time);
            audio.PlayLoopingSFXFromSample(TrackTag(), clip, TRACK_VOLUME, startSample);
        }
        // Set even without a track, so an instrument given one later in a running band moves as
        // soon as AnimatedInstrument::SetTrack sees the flag.
        m_IsActived = true;
    }
    m_IsPaused = false;
}

bool Instrument::IsPlaying() const {
    return HasTrack() && !AudioManager::IsInstanceNull() && AudioManager::Instance().IsLoopingSFXSounding(TrackTag());
}

float Instrument::GetTime() const {
    return AudioManager::IsInstanceNull() ? 0.0f : AudioManager::Instance().LoopingSFXPosition(TrackTag());
}

void Instrument::Pause() {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PauseLoopingSFX(TrackTag());
    }
    m_IsPaused = true;
}

void Instrument::Resume(float time) {
    // Starts at the given time, not where the loop was paused. Through the virtual Play an
    // animated instrument restarts its clips too.
    Play(time);
    m_IsPaused = false;
}

void Instrument::Stop() {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().RemoveLoopingSFX(TrackTag());
    }
    m_IsActived = false;
}

// The first entry of STYLES found anywhere in the id wins, so "DrumReggae" gives "Reggae".
std::string Instrument::GetStyleInTrackId(const std::string& trackId) const {
    for (const char* style : STYLES) {
        if (Strings::Contains(trackId, style)) {
            return style;
        }
    }
    return {};
}

void AnimatedInstrument::Describe(Fields& fields) {
    Instrument::Describe(fields);
    fields.Add("InstrumentAnimation", m_InstrumentAnimation);
}

void AnimatedInstrument::Init() {
    Instrument::Init();
    PlayAnimation(IDLE_ANIMATION_NAME, false);
}

void AnimatedInstrument::SetTrack(const std::string& trackId) {
    Instrument::SetTrack(trackId);
    if (m_IsActived) {
        PlayAnimation(START_INSTRUMENT_ANIMATION_NAME, false);
        PlayAnimation(INSTRUMENT_LOOP_ANIMATION_NAME, true);
    }
}

void AnimatedInstrument::RemoveTrack() {
    Instrument::RemoveTrack();
    PlayAnimation(IDLE_ANIMATION_NAME, false);
}

void AnimatedInstrument::Play(float time) {
    Instrument::Play(time);
    // Read after the base call, which clears the flag when the music is muted.
    if (m_IsActived) {
        PlayAnimation(START_INSTRUMENT_ANIMATION_NAME, false);
        PlayAnimation(INSTRUMENT_LOOP_ANIMATION_NAME, true);
    } else {
        PlayAnimation(IDLE_ANIMATION_NAME, false);
    }
}

void AnimatedInstrument::Stop() {
    Instrument::Stop();
    PlayAnimation(IDLE_ANIMATION_NAME, false);
}

void AnimatedInstrument::PlayAnimation(const std::string& name, bool queued) {
    if (!m_InstrumentAnimation) {
        return;
    }
    ClipPlayer& animation = *m_InstrumentAnimation;
    // This stops the current clip at once even for a queued request, and returns before the player
    // is asked for a clip it lacks.
    if (animation.Find(name) == nullptr) {
        animation.Stop();
        return;
    }
    if (queued) {
        animation.Queue(name);
    } else {
        animation.Play(name);
    }
}
