/*
 * Carries one submitted line from its start to its end, playing a private copy of the resource on
 * an audio source that others supply. Transport calls act on that source and do nothing without
 * one; the end of the clip is set ahead on the output's clock and set again after a pause. Start
 * and end go to the callers' handlers first and then to the resource itself. Once the resource is
 * dropped, durations read 0 and events stay silent.
 */
#include "audio/voiceovers/managed_voiceover.h"

#include "audio/user_preferences.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

#include <limits>

namespace OrvikStudios::Voiceovers {

using Settings::Configurations::UserPreferences;

ManagedVoiceover::ManagedVoiceover(VoiceoverResource& resource, std::string localeOverride)
    : m_Resource(Assets::Copy(resource)) {
    // VOElement matches a started line to its row by name, so the copy must bear the name of the
    // asset.
    m_Resource->SetName(resource.Name());
    m_Resource->SetLocaleOverride(std::move(localeOverride));
}

bool ManagedVoiceover::Plays(const VoiceoverResource* resource) const {
    // Compares by equality, since the private copy never has the address of the submitted asset.
    return VoiceoverResource::AreEqual(m_Resource.get(), resource);
}

bool ManagedVoiceover::IsPlaying() const {
    return m_AudioSource && m_AudioSource->IsPlaying();
}

float ManagedVoiceover::DelayDuration() const {
    return m_Resource ? m_Resource->DelayDuration() : 0.0f;
}

float ManagedVoiceover::DisableDuration() const {
    return m_Resource ? m_Resource->DisableDuration() : 0.0f;
}

float ManagedVoiceover::PlaybackDuration() const {
    return m_Resource ? m_Resource->PlaybackDuration() : 0.0f;
}

float ManagedVoiceover::PostPlaybackDelayDuration() const {
    return m_Resource ? m_Resource->PostPlaybackDelayDuration() : 0.0f;
}

AudioSource* ManagedVoiceover::GetAudioSource() const {
    return m_AudioSource;
}

void ManagedVoiceover::SetAudioSource(AudioSource* source) {
    m_AudioSource = source;
}

void ManagedVoiceover::Play() {
    const AudioClipPtr clip = m_Resource ? m_Resource->GetAudioClip() : nullptr;
    if (!clip || !m_AudioSource) {
        return;
    }
    const AudioOutput& output = AudioOutput::Current();
    m_AudioSource->SetClip(clip);
    // A muted line still plays, at volume 0, so its timing and callbacks stay the same as for a
    // heard one.
    m_AudioSource->SetVolume(UserPreferences::VoiceoversEnabled() ? 1.0f : 0.0f);
    m_AudioSource->PlayAt(output.Clock() + 1.0 / output.Rate());
    ScheduleEnd();
}

void ManagedVoiceover::Stop() {
    if (m_AudioSource) {
        m_AudioSource->Stop();
    }
}

void ManagedVoiceover::Pause() {
    if (m_AudioSource) {
        m_AudioSource->Pause();
        // The output clock runs on during a pause, so the end set earlier would fall due too soon;
        // Resume works out a new one.
        m_AudioSource->StopAt(std::numeric_limits<double>::max());
        Report(m_OnPause);
    }
}

void ManagedVoiceover::Resume() {
    if (m_AudioSource) {
        m_AudioSource->Resume();
        ScheduleEnd();
        Report(m_OnResume);
    }
}

void ManagedVoiceover::OnStarted() {
    if (const VoiceoverResourcePtr resource = Report(m_OnStart)) {
        resource->OnStarted();
    }
}

void ManagedVoiceover::OnEnded() {
    // Report hands back its own reference, so this call still works when a handler has destroyed
    // the voice-over.
    if (const VoiceoverResourcePtr resource = Report(m_OnEnd)) {
        resource->OnEnded();
    }
}

void ManagedVoiceover::OnInterrupted() {
    Report(m_OnInterrupt);
}

void ManagedVoiceover::OnIgnored() {
    Report(m_OnIgnore);
}

void ManagedVoiceover::SetCallbacks(const VoiceoverCallbacks& callbacks) {
    ClearCallbacks();
    // ClearCallbacks leaves the ignore event alone, so it is emptied here to replace the whole
    // set.
    m_OnIgnore.Clear();
    AddCallbacks(callbacks);
}

void ManagedVoiceover::AddCallbacks(const VoiceoverCallbacks& callbacks) {
    for (const auto& [event, handler] : PairWithEvents(callbacks)) {
        event->Add(handler);
    }
}

void ManagedVoiceover::RemoveCallbacks(const VoiceoverCallbacks& callbacks) {
    for (const auto& [event, handler] : PairWithEvents(callbacks)) {
        event->Remove(handler);
    }
}

void ManagedVoiceover::ClearCallbacks() {
    for (ResourceEvent* event : {&m_OnStart, &m_OnEnd, &m_OnPause, &m_OnResume, &m_OnInterrupt}) {
        event->Clear();
    }
}

void ManagedVoiceover::Reset() {
    DelayTime = 0.0f;
    DisableTime = 0.0f;
    PlaybackTime = 0.0f;
}

void ManagedVoiceover::Destroy() {
    m_Resource = nullptr;
    ClearCallbacks();
}

std::vector<ManagedVoiceover::Pairing> ManagedVoiceover::PairWithEvents(const VoiceoverCallbacks& callbacks) {
    std::vector<Pairing> pairings{{&m_OnStart, callbacks.onStart},         {&m_OnEnd, callbacks.onEnd},
                                  {&m_OnPause, callbacks.onPause},         {&m_OnResume, callbacks.onResume},
                                  {&m_OnInterrupt, callbacks.onInterrupt}, {&m_OnIgnore, callbacks.onIgnore}};
    // Unset handlers are dropped: callbacks with only onEnd give a single pair, and no event ever
    // receives an empty handler.
    std::erase_if(pairings, [](const Pairing& pairing) { return !pairing.second; });
    return pairings;
}

void ManagedVoiceover::ScheduleEnd() {
    if (const AudioClipPtr& clip = m_AudioSource->Clip()) {
        // The rest of the clip counts from now: at clock 100, a clip of 8 s standing at 3 s ends
        // at 105. Callers must have checked the source.
        m_AudioSource->StopAt(AudioOutput::Current().Clock() + clip->Length() - m_AudioSource->PositionSeconds());
    }
}

VoiceoverResourcePtr ManagedVoiceover::Report(const ResourceEvent& event) const {
    VoiceoverResourcePtr resource = m_Resource;
    if (resource) {
        event.Raise(resource.get());
    }
    return resource;
}

} // namespace OrvikStudios::Voiceovers
