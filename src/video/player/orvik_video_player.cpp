/*
 * Plays a film resource on the engine's video player and keeps a sound target and a picture target
 * in step with it. Configure copies the resource's settings to the player and then connects the
 * two targets; Play and Prepare build on it. While the component is enabled, the player's events
 * arrive in the On methods, which first update the targets and then raise this class's own events
 * with the current resource. A target that reports a change is applied again on its own, without
 * configuring the film anew.
 */
#include "video/player/orvik_video_player.h"

#include "audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/render_texture.h"
#include "engine/scene/fields.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "video/localization/localization_utility.h"
#include "video/output/audio_target.h"
#include "video/output/camera_video_target.h"
#include "video/output/render_texture_video_target.h"
#include "video/output/renderer_video_targets.h"
#include "video/player/video_player_view_flow.h"
#include "video/video_resources/video_resource.h"

#include <algorithm>

namespace OrvikStudios::Videos {

using Output::Audio::AudioDeviceTarget;
using Output::Audio::AudioSourceTarget;
using Output::Audio::AudioTarget;
using Output::Video::CameraVideoTarget;
using Output::Video::RendererVideoTarget;
using Output::Video::RenderTextureVideoTarget;
using Output::Video::VideoTarget;
using VideoResources::ErrorCodes::INDEX_NOT_FOUND;

namespace {

// The engine's enumerations list the same values in the same order.
eVideoPlayerSource ToEngine(eVideoSource source) {
    // Whatever is not a URL becomes a clip.
    return source == eVideoSource::Url ? eVideoPlayerSource::Url : eVideoPlayerSource::Clip;
}

eVideoAspectRatio ToEngine(eScalingMode mode) {
    // A value inserted in the middle of either enumeration would shift the later ones without a
    // compile error; the two casts below depend on the same match.
    return static_cast<eVideoAspectRatio>(static_cast<int>(mode));
}

eVideoPlayerRenderMode ToEngine(eVideoRenderMode mode) {
    return static_cast<eVideoPlayerRenderMode>(static_cast<int>(mode));
}

eVideoAudioOutputMode ToEngine(eAudioOutputMode mode) {
    return static_cast<eVideoAudioOutputMode>(static_cast<int>(mode));
}

} // namespace

void OrvikVideoPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AudioTarget", m_AudioTarget);
    fields.Add("m_VideoTarget", m_VideoTarget);
    fields.Add("m_Player", m_Player);
    fields.Add("m_ReleaseVideoTextureOnDestroy", m_ReleaseVideoTextureOnDestroy);
    fields.AddMethod("Pause", this, &OrvikVideoPlayer::Pause);
    fields.AddMethod("Resume", this, &OrvikVideoPlayer::Resume);
    fields.AddMethod("Stop", this, &OrvikVideoPlayer::Stop);
    fields.AddMethod("Skip", this, &OrvikVideoPlayer::Skip);
}

void OrvikVideoPlayer::Configure(VideoResourcePtr resource) {
    // Stored before the check, so a null resource clears the last one while the player keeps its
    // settings. Play and Prepare therefore test both again before they go on.
    m_Resource = std::move(resource);
    if (!m_Player || !m_Resource) {
        return;
    }
    // Must come before the sound: it sets the looping that the audio source copies, and the track
    // count that the sound step may raise. In the other order a count raised to 3 for track 2
    // would fall back to the resource's own number.
    ConfigurePlayer(m_Player, m_Resource);
    ConfigureAudioOutput(m_Player, m_AudioTarget, m_Resource);
    ConfigureVideoOutput(m_Player, m_VideoTarget);
}

void OrvikVideoPlayer::Play(VideoResourcePtr resource) {
    Configure(std::move(resource));
    if (m_Player && m_Resource) {
        m_Player->Play();
    }
}

void OrvikVideoPlayer::Prepare(VideoResourcePtr resource) {
    Configure(std::move(resource));
    if (m_Player && m_Resource) {
        m_Player->Prepare();
    }
}

void OrvikVideoPlayer::Pause() {
    if (m_Player) {
        m_Player->Pause();
    }
    if (m_AudioTarget) {
        m_AudioTarget->OnPlaybackPaused();
    }
}

void OrvikVideoPlayer::Resume() {
    if (m_Player) {
        m_Player->Play();
    }
    if (m_AudioTarget) {
        m_AudioTarget->OnPlaybackResumed();
    }
}

void OrvikVideoPlayer::Stop() {
    if (m_Player) {
        m_Player->Stop();
    }
    if (m_AudioTarget) {
        m_AudioTarget->OnPlaybackStopped();
    }
}

void OrvikVideoPlayer::Skip() {
    // Stops first, so that listeners to the skip find the film and its sound already halted. The
    // resource is kept, and tells them which film it was.
    Stop();
    PlaybackSkipped.Raise(m_Resource);
}

bool OrvikVideoPlayer::IsPaused() const {
    return m_Player && m_Player->IsPaused();
}

bool OrvikVideoPlayer::VideoPlaying() const {
    return m_Player && m_Player->IsPlaying();
}

bool OrvikVideoPlayer::IsPrepared() const {
    return m_Player && m_Player->IsPrepared();
}

int64_t OrvikVideoPlayer::Frame() const {
    return m_Player ? m_Player->Frame() : 0;
}

float OrvikVideoPlayer::NormalizedTime() const {
    if (!m_Player) {
        return 0.0f;
    }
    // The film's own length, so that a file played by its path has a position too.
    const double duration = m_Player->Length();
    // A length of zero would mean a division by zero, so it counts as the start. Otherwise 30
    // seconds into a film of 120 gives 0.25.
    return duration > 0.0 ? std::clamp(static_cast<float>(m_Player->GetTime() / duration), 0.0f, 1.0f) : 0.0f;
}

void OrvikVideoPlayer::SetNormalizedTime(float ratio) {
    if (m_Player && m_Player->CanSetTime()) {
        // Half of a 120-second film seeks to 60. The sound is not moved here but in
        // OnSeekCompleted, once the player reports the seek.
        m_Player->SetTime(m_Player->Length() * std::clamp(ratio, 0.0f, 1.0f));
    }
}

void OrvikVideoPlayer::TriggerVideoView(VideoResourcePtr resource, VideoPlayerCallbacks callbacks) {
    // Nothing plays yet: the film and its callbacks travel in a table to the flow, and the
    // receiver has to read them under the same two keys.
    auto parameters = MakeTable();
    parameters->Set(CALLBACKS_PARAMETER, Boxed(std::move(callbacks)));
    parameters->Set(RESOURCE_PARAMETER, Boxed(std::move(resource)));
    Views::VideoPlayerViewFlow::TriggerAction(std::string(PLAY_VIDEO_ACTION), parameters);
}

uint16_t OrvikVideoPlayer::GetLocalizedAudioTrackIndex(const VideoResourcePtr& resource, uint16_t defaultIndex) {
    if (!resource) {
        return defaultIndex;
    }
    for (const std::string& language : Localization::LocalizationUtility::GetFallbackLanguageIdentifiers()) {
        // The list's order is the preference, and the first language with a track wins. If the
        // list is German then English and only English has a track, at index 1, German yields
        // INDEX_NOT_FOUND and the result is 1. That marker shares the type of a real index, so it
        // must be ruled out before the value is used.
        if (const uint16_t track = resource->GetAudioLanguageIndex(language); track != INDEX_NOT_FOUND) {
            return track;
        }
    }
    return defaultIndex;
}

double OrvikVideoPlayer::GetDuration(const VideoClip* clip) {
    return clip != nullptr ? clip->Length() : 0.0;
}

OrvikVideoPlayer::eErrorType OrvikVideoPlayer::ErrorMessageToType(std::string_view message) {
    // The text is not examined: a message of whatever content gives UNKNOWN.
    return message.empty() ? eErrorType::NONE : eErrorType::UNKNOWN;
}

void OrvikVideoPlayer::ConfigurePlayer(VideoPlayer* player, const VideoResourcePtr& resource) {
    if (player == nullptr || !resource) {
        return;
    }
    player->SetSource(ToEngine(resource->Source()));
    // A source of another kind sets neither, and leaves the player's clip and URL as they were.
    if (resource->Source() == eVideoSource::Clip) {
        player->SetClip(resource->GetVideoClip());
    } else if (resource->Source() == eVideoSource::Url) {
        player->SetUrl(resource->Url());
    }
    player->SetAspectRatio(ToEngine(resource->AspectRatio()));
    // Only a starting value, which ConfigureAudioOutput raises when the chosen track lies beyond
    // it.
    player->SetControlledAudioTrackCount(resource->ControlledAudioTrackCount());
    player->SetLooping(resource->IsLooping());
    // Speed, frame dropping and position are each set only if the player says it can change them.
    if (player->CanSetPlaybackSpeed()) {
        player->SetPlaybackSpeed(resource->PlaybackSpeed());
    }
    // On for the first frame at least, which fits the target to the picture.
    player->SetSendFrameReadyEvents(true);
    if (player->CanSetSkipOnDrop()) {
        player->SetSkipOnDrop(resource->SkipOnDrop());
    }
    // Set again only when it moves the film, which would otherwise report a seek for nothing.
    if (player->CanSetTime() && player->GetTime() != resource->StartTime()) {
        player->SetTime(resource->StartTime());
    }
    player->SetWaitForFirstFrame(resource->WaitForFirstFrame());
}

void OrvikVideoPlayer::ConfigureAudioOutput(VideoPlayer* player, AudioTarget* audioTarget,
                                            const VideoResourcePtr& resource) {
    if (player == nullptr || audioTarget == nullptr) {
        return;
    }
    player->SetAudioOutputMode(ToEngine(audioTarget->OutputMode()));
    const uint16_t track = GetLocalizedAudioTrackIndex(resource, 0);
    // The engine's player sounds only the tracks that are on and below its count.
    player->SetControlledAudioTrackCount(std::max<int>(player->ControlledAudioTrackCount(), track + 1));
    // Leaves exactly one track on, so that a language chosen for an earlier film does not sound as
    // well. With track 2 the count is at least 3: tracks 0 and 1 go off and 2 goes on.
    for (int other = 0; other < player->ControlledAudioTrackCount(); ++other) {
        player->EnableAudioTrack(other, other == track);
    }
    float trackVolume = 1.0f;
    // The default track 0 can lie outside an empty list; the volume then stays at 1.
    if (resource && track < resource->AudioTracks().size()) {
        trackVolume = resource->AudioTracks()[track].Volume();
    }
    // A track at 0.8 on a target at 0.5 sounds at 0.4.
    const float volume = trackVolume * audioTarget->Volume();
    // AudioManagerTarget derives from this type and takes this branch too, where the virtual call
    // gives the mixer's source.
    if (auto* sourceTarget = dynamic_cast<AudioSourceTarget*>(audioTarget)) {
        AudioSource* source = sourceTarget->GetAudioSource();
        if (source != nullptr) {
            if (resource) {
                // Without a resource, as when a target changes before a film is configured, the
                // source keeps its clip.
                source->SetClip(resource->AudioClip());
            }
            source->SetLooping(player->IsLooping());
            source->SetVolume(volume);
            // Film sound obeys the music switch, read at this moment; without a manager it is not
            // muted.
            source->SetMuted(!AudioManager::IsInstanceNull() && AudioManager::Instance().IsMusicMuted());
        }
        player->SetTargetAudioSource(track, source);
    } else if (dynamic_cast<AudioDeviceTarget*>(audioTarget) != nullptr) {
        player->SetDirectAudioVolume(track, volume);
    }
}

void OrvikVideoPlayer::ConfigureVideoOutput(VideoPlayer* player, VideoTarget* videoTarget) {
    if (player == nullptr || videoTarget == nullptr) {
        return;
    }
    player->SetRenderMode(ToEngine(videoTarget->RenderMode()));
    // The branch must agree with the render mode just set, as each mode draws from its own
    // settings. A new kind of target needs a branch here.
    if (auto* camera = dynamic_cast<CameraVideoTarget*>(videoTarget)) {
        player->SetTargetCamera(camera->TargetCamera());
        player->SetTargetCameraAlpha(camera->TargetCameraAlpha());
    } else if (auto* texture = dynamic_cast<RenderTextureVideoTarget*>(videoTarget)) {
        player->SetTargetTexture(texture->TargetTexture());
    } else if (auto* renderer = dynamic_cast<RendererVideoTarget*>(videoTarget)) {
        // Serves mesh and sprite targets alike; they differ only in how they are resized.
        player->SetTargetMaterialRenderer(renderer->TargetMaterialRenderer());
        player->SetTargetMaterialProperty(renderer->TargetMaterialProperty());
    }
}

void OrvikVideoPlayer::ResizeVideoTarget(VideoPlayer* player, VideoTarget* target) {
    if (!m_Resource || target == nullptr || player == nullptr) {
        return;
    }
    // The picture's size is read from the player's texture, so without one the target is left as
    // it is.
    if (const auto texture = player->GetTexture()) {
        target->Resize({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                       m_Resource->AspectRatio());
    }
}

void OrvikVideoPlayer::OnEnable() {
    // OnDisable removes the delegates from whatever these three fields hold by then. They must not
    // change while the component is enabled, or the old object would keep its delegates.
    RegisterDelegates(m_Player, m_AudioTarget, m_VideoTarget);
}

void OrvikVideoPlayer::OnDisable() {
    UnregisterDelegates(m_Player, m_AudioTarget, m_VideoTarget);
}

void OrvikVideoPlayer::OnDestroy() {
    if (m_ReleaseVideoTextureOnDestroy && m_Player) {
        // Another kind of texture gives null and is left alone. The texture is shared and may have
        // other holders, so releasing it depends on the flag.
        if (auto* texture = dynamic_cast<RenderTexture*>(m_Player->TargetTexture().get())) {
            texture->Release();
        }
    }
}

void OrvikVideoPlayer::OnApplicationFocus(bool hasFocus) {
    OnFocusChanged(hasFocus);
}

void OrvikVideoPlayer::OnFocusChanged(bool hasFocus) {
    if (!m_Player) {
        return;
    }
    // Goes through Resume and Pause rather than straight to the player, so that the audio target
    // follows. A film that neither plays nor is paused is left alone.
    if (hasFocus && m_Player->IsPaused()) {
        Resume();
    } else if (!hasFocus && m_Player->IsPlaying()) {
        Pause();
    }
}

void OrvikVideoPlayer::RegisterDelegates(VideoPlayer* player, AudioTarget* audioTarget, VideoTarget* videoTarget) {
    if (player != nullptr) {
        // Every delegate added here needs its counterpart in UnregisterDelegates.
        player->ClockResyncStarted.Add(this, &OrvikVideoPlayer::OnClockResyncOccurred);
        player->ErrorReceived.Add(this, &OrvikVideoPlayer::OnErrorReceived);
        player->FrameDropped.Add(this, &OrvikVideoPlayer::OnFrameDropped);
        player->FrameReady.Add(this, &OrvikVideoPlayer::OnFrameReady);
        player->LoopPointReached.Add(this, &OrvikVideoPlayer::OnLoopPointReached);
        player->PrepareCompleted.Add(this, &OrvikVideoPlayer::OnPrepareCompleted);
        player->SeekCompleted.Add(this, &OrvikVideoPlayer::OnSeekCompleted);
        player->Started.Add(this, &OrvikVideoPlayer::OnStarted);
    }
    if (audioTarget != nullptr) {
        audioTarget->Modified.Add(this, &OrvikVideoPlayer::OnAudioTargetModified);
    }
    if (videoTarget != nullptr) {
        videoTarget->Modified.Add(this, &OrvikVideoPlayer::OnVideoTargetModified);
    }
}

void OrvikVideoPlayer::UnregisterDelegates(VideoPlayer* player, AudioTarget* audioTarget, VideoTarget* videoTarget) {
    if (player != nullptr) {
        player->ClockResyncStarted.Remove(this, &OrvikVideoPlayer::OnClockResyncOccurred);
        player->ErrorReceived.Remove(this, &OrvikVideoPlayer::OnErrorReceived);
        player->FrameDropped.Remove(this, &OrvikVideoPlayer::OnFrameDropped);
        player->FrameReady.Remove(this, &OrvikVideoPlayer::OnFrameReady);
        player->LoopPointReached.Remove(this, &OrvikVideoPlayer::OnLoopPointReached);
        player->PrepareCompleted.Remove(this, &OrvikVideoPlayer::OnPrepareCompleted);
        player->SeekCompleted.Remove(this, &OrvikVideoPlayer::OnSeekCompleted);
        player->Started.Remove(this, &OrvikVideoPlayer::OnStarted);
    }
    if (audioTarget != nullptr) {
        audioTarget->Modified.Remove(this, &OrvikVideoPlayer::OnAudioTargetModified);
    }
    if (videoTarget != nullptr) {
        videoTarget->Modified.Remove(this, &OrvikVideoPlayer::OnVideoTargetModified);
    }
}

void OrvikVideoPlayer::OnPrepareCompleted() {
    PrepareCompleted.Raise(m_Resource);
}

void OrvikVideoPlayer::OnStarted() {
    if (m_AudioTarget) {
        // Sound starts on the player's report and not in Play, so it does not run ahead of a film
        // still being prepared.
        m_AudioTarget->OnPlaybackStarted();
    }
    PlaybackStarted.Raise(m_Resource);
}

void OrvikVideoPlayer::OnFrameReady(int64_t frame) {
    // As long as there is no texture the frame events stay on, so the next frame tries again. Once
    // there is one, they go on only if the resource asks for them, and each further frame then
    // fits the target again.
    if (m_Player && m_Player->GetTexture()) {
        m_Player->SetSendFrameReadyEvents(m_Resource && m_Resource->SendFrameReadyEvents());
        ResizeVideoTarget(m_Player, m_VideoTarget);
    }
    // Raised for the first frame too, even when the resource did not ask for frame events.
    FrameReady.Raise(m_Resource, frame);
}

void OrvikVideoPlayer::OnFrameDropped() {
    FrameDropped.Raise(m_Resource);
}

void OrvikVideoPlayer::OnErrorReceived(std::string message) {
    ErrorReceived.Raise(m_Resource, ErrorMessageToType(message));
}

void OrvikVideoPlayer::OnSeekCompleted() {
    if (m_AudioTarget && m_Player) {
        // Passed as a fraction, because the sound clip may differ in length: halfway through a
        // 60-second film, a 58-second clip goes to 29 seconds.
        m_AudioTarget->OnPlaybackPositionModified(NormalizedTime());
    }
    SeekCompleted.Raise(m_Resource);
}

void OrvikVideoPlayer::OnClockResyncOccurred(double) {
    // A clock correction shifts the film against its sound just as a seek does, so the sound is
    // realigned the same way. Listeners get SeekCompleted for it as well.
    OnSeekCompleted();
}

void OrvikVideoPlayer::OnLoopPointReached() {
    if (m_Resource) {
        // Counted at the end of every pass, so a film looping three times adds three. It comes
        // before the events, whose listeners thus see the new count.
        m_Resource->SetViewCount(m_Resource->GetViewCount(0) + 1);
    }
    // Returns before OnPlaybackEnded, which would stop a source that must go on sounding; a
    // looping film never reports completion here.
    if (m_Player && m_Player->IsLooping()) {
        PlaybackLooped.Raise(m_Resource);
        return;
    }
    if (m_AudioTarget) {
        // Must precede PlaybackCompleted: a listener may start the next film at once, and a later
        // stop would silence that one.
        m_AudioTarget->OnPlaybackEnded();
    }
    PlaybackCompleted.Raise(m_Resource);
}

void OrvikVideoPlayer::OnAudioTargetModified(AudioTarget& target) {
    // With no resource yet, this falls back to track 0 at the target's own volume.
    ConfigureAudioOutput(m_Player, &target, m_Resource);
}

void OrvikVideoPlayer::OnVideoTargetModified(VideoTarget& target) {
    // This is how a texture given to SetTargetTexture reaches the player; the film's source and
    // position are not touched.
    ConfigureVideoOutput(m_Player, &target);
}

} // namespace OrvikStudios::Videos
