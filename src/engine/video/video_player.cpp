#include "engine/video/video_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_track.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_frame_reader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace {

/// A picture counts as due this little before its time, so that rounding never holds it back a frame.
constexpr double DUE_SLACK = 1e-6;

const std::vector<VideoAudioTrack> NO_TRACKS;

/// How far inside a camera's near or far distance its picture plane lies.
constexpr float PLANE_INSET = 0.01f;

Vector2 FitPicture(eVideoAspectRatio mode, Vector2 source, Vector2 target) {
    const float sourceRatio = source.x / source.y;
    const float targetRatio = target.x / target.y;
    switch (mode) {
    case eVideoAspectRatio::NoScaling:
        return source;
    case eVideoAspectRatio::FitVertically:
        return {target.y * sourceRatio, target.y};
    case eVideoAspectRatio::FitHorizontally:
        return {target.x, target.x / sourceRatio};
    case eVideoAspectRatio::FitInside:
        return sourceRatio > targetRatio ? Vector2(target.x, target.x / sourceRatio)
                                         : Vector2(target.y * sourceRatio, target.y);
    case eVideoAspectRatio::FitOutside:
        return sourceRatio > targetRatio ? Vector2(target.y * sourceRatio, target.y)
                                         : Vector2(target.x, target.x / sourceRatio);
    case eVideoAspectRatio::Stretch:
        return target;
    }
    return target;
}

bool IsCameraPlane(eVideoPlayerRenderMode mode) {
    return mode == eVideoPlayerRenderMode::CameraFarPlane || mode == eVideoPlayerRenderMode::CameraNearPlane;
}

/// The lowest layer that the camera draws.
int FirstLayerOf(LayerMask mask) {
    for (int layer = 0; layer < 32; ++layer) {
        if ((mask & LayerMask::Only(layer)) != LayerMask{0}) {
            return layer;
        }
    }
    return 0;
}

} // namespace

namespace {

/// Every player alive, for what their pictures hold.
struct LivePlayers {
    std::unordered_set<const VideoPlayer*> players;
};

} // namespace

size_t VideoPlayer::PictureBytes() {
    size_t bytes = 0;
    for (const VideoPlayer* player : PerApp<LivePlayers>::Get().players) {
        const size_t picture = player->m_Picture.Pixels().size_bytes();
        const size_t shown = static_cast<size_t>(player->m_ShownSize.x) * player->m_ShownSize.y * sizeof(Color32);
        // The reader makes the next picture ahead.
        bytes += picture + (player->m_Pictures ? std::max(picture, shown) : 0);
    }
    return bytes;
}

VideoPlayer::VideoPlayer() {
    PerApp<LivePlayers>::Get().players.insert(this);
}

VideoPlayer::~VideoPlayer() {
    if (LivePlayers* live = PerApp<LivePlayers>::Find()) {
        live->players.erase(this);
    }
}

void VideoPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Url", m_Url);
    fields.Add("m_IsLooping", m_IsLooping);
    fields.Add("m_PlaybackSpeed", m_PlaybackSpeed);
    fields.Add("m_SendsFrameReadyEvents", m_SendsFrameReadyEvents);
    fields.Add("m_SkipsOnDrop", m_SkipsOnDrop);
    fields.Add("m_ControlledAudioTrackCount", m_ControlledAudioTrackCount);
    fields.AddMethod("Play", this, &VideoPlayer::Play);
    fields.AddMethod("Stop", this, &VideoPlayer::Stop);
}

void VideoPlayer::SetSource(eVideoPlayerSource source) {
    if (source != m_Source) {
        Close();
        m_Source = source;
    }
}

void VideoPlayer::SetUrl(std::string url) {
    if (url != m_Url) {
        if (m_Source == eVideoPlayerSource::Url) {
            Close();
        }
        m_Url = std::move(url);
    }
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip != m_Clip) {
        if (m_Source == eVideoPlayerSource::Clip) {
            Close();
        }
        m_Clip = std::move(clip);
    }
}

void VideoPlayer::SetRenderMode(eVideoPlayerRenderMode mode) {
    if (mode == m_RenderMode) {
        return;
    }
    m_RenderMode = mode;
    if (!IsCameraPlane(mode)) {
        RemoveCameraPlane();
    }
    if (m_IsPictureShown) {
        DrawIntoTarget();
        ApplyPicture(GetTexture());
    }
}

void VideoPlayer::SetTargetCamera(Camera* camera) {
    if (camera != m_TargetCamera.Get()) {
        RemoveCameraPlane();
        m_TargetCamera = camera;
    }
}

void VideoPlayer::SetTargetCameraAlpha(float alpha) {
    m_TargetCameraAlpha = std::clamp(alpha, 0.0f, 1.0f);
}

void VideoPlayer::SetTargetMaterialRenderer(Renderer* renderer) {
    m_TargetRenderer = renderer;
    if (m_IsPictureShown) {
        ApplyPicture(GetTexture());
    }
}

void VideoPlayer::SetTargetMaterialProperty(std::string name) {
    m_TargetMaterialProperty = std::move(name);
    if (m_IsPictureShown) {
        ApplyPicture(GetTexture());
    }
}

void VideoPlayer::SetPlaybackSpeed(float speed) {
    m_PlaybackSpeed = std::clamp(speed, 0.0f, 10.0f);
    for (auto& [track, output] : m_Outputs) {
        if (output.direct) {
            output.direct->Configure({output.volume, m_PlaybackSpeed, false});
        }
    }
    if (m_IsPlaying) {
        StartSound();
    }
}

void VideoPlayer::SetAudioOutputMode(eVideoAudioOutputMode mode) {
    if (mode != m_AudioOutputMode) {
        StopSound();
        m_AudioOutputMode = mode;
        if (m_IsPlaying) {
            StartSound();
        }
    }
}

void VideoPlayer::SetControlledAudioTrackCount(int count) {
    m_ControlledAudioTrackCount = std::max(count, 0);
}

VideoPlayer::Output& VideoPlayer::OutputOf(int track) {
    auto [entry, isNew] = m_Outputs.try_emplace(track);
    if (isNew) {
        entry->second.isEnabled = track == 0;
    }
    return entry->second;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    const auto found = m_Outputs.find(track);
    return found == m_Outputs.end() ? track == 0 : found->second.isEnabled;
}

void VideoPlayer::EnableAudioTrack(int track, bool isEnabled) {
    OutputOf(track).isEnabled = isEnabled;
}

AudioSource* VideoPlayer::TargetAudioSource(int track) const {
    const auto found = m_Outputs.find(track);
    return found == m_Outputs.end() ? nullptr : found->second.source;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    Output& output = OutputOf(track);
    if (output.source != nullptr && output.source != source &&
        m_AudioOutputMode == eVideoAudioOutputMode::AudioSource) {
        output.source->Stop();
    }
    output.source = source;
}

float VideoPlayer::DirectAudioVolume(int track) const {
    const auto found = m_Outputs.find(track);
    return found == m_Outputs.end() ? 1.0f : found->second.volume;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    Output& output = OutputOf(track);
    output.volume = std::clamp(volume, 0.0f, 1.0f);
    if (output.direct) {
        output.direct->Configure({output.volume, m_PlaybackSpeed, false});
    }
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
    m_TargetTexture = std::move(texture);
    if (m_IsPictureShown) {
        DrawIntoTarget();
    }
}

void VideoPlayer::SetAspectRatio(eVideoAspectRatio aspectRatio) {
    m_AspectRatio = aspectRatio;
    ApplyPictureSize();
}

void VideoPlayer::SetDrawnArea(Vector2Int pixels) {
    if (pixels != m_DrawnArea) {
        m_DrawnArea = pixels;
        ApplyPictureSize();
    }
}

Vector2Int VideoPlayer::PictureSizeFor(Vector2Int film, Vector2Int area, eVideoAspectRatio fit) {
    if (area.x <= 0 || area.y <= 0 || film.x <= 0 || film.y <= 0 || fit == eVideoAspectRatio::NoScaling) {
        return film;
    }
    // A pixel partly covered still shows the picture; rounding's own error is not one.
    constexpr float ROUNDING_SLACK = 1e-3f;
    const Vector2 drawn = FitPicture(fit, Vector2(film), Vector2(area));
    const Vector2Int covered(std::ceil(drawn.x - ROUNDING_SLACK), std::ceil(drawn.y - ROUNDING_SLACK));
    return glm::clamp(covered, Vector2Int(1), film);
}

void VideoPlayer::ApplyPictureSize() {
    if (m_Decoder) {
        m_Decoder->SetPictureSize(PictureSizeFor({m_Decoder->Width(), m_Decoder->Height()}, m_DrawnArea, m_AspectRatio));
    }
}

std::shared_ptr<Texture> VideoPlayer::GetTexture() const {
    return m_OwnTexture;
}

int64_t VideoPlayer::FrameCount() const {
    return m_Decoder ? m_Decoder->FrameCount() : 0;
}

double VideoPlayer::FrameRate() const {
    return m_Decoder ? m_Decoder->FrameRate() : 0.0;
}

double VideoPlayer::Length() const {
    return m_Decoder ? m_Decoder->Duration() : 0.0;
}

int VideoPlayer::Width() const {
    return m_Decoder ? m_Decoder->Width() : 0;
}

int VideoPlayer::Height() const {
    return m_Decoder ? m_Decoder->Height() : 0;
}

const std::vector<VideoAudioTrack>& VideoPlayer::AudioTracks() const {
    return m_Decoder ? m_Decoder->AudioTracks() : NO_TRACKS;
}

void VideoPlayer::Prepare() {
    if (m_Decoder) {
        Post(&VideoPlayer::PrepareCompleted);
        return;
    }
    Close();
    try {
        m_Decoder = OpenDecoder();
    } catch (const std::runtime_error& error) {
        Log::Warning("The film cannot be played: {}", error.what());
        Post(std::string(error.what()));
        return;
    }
    // At the size it is drawn from its first picture on: one at the film's own size would be held beside it.
    ApplyPictureSize();
    // The first picture is made while the sound is read.
    m_Pictures = std::make_unique<VideoFrameReader>(*m_Decoder);
    const int tracks = std::min<int>(m_ControlledAudioTrackCount, static_cast<int>(m_Decoder->AudioTracks().size()));
    for (int track = 0; track < tracks; ++track) {
        m_Sounds.push_back(m_Decoder->StreamAudio(track));
    }
    m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime);
    Post(&VideoPlayer::PrepareCompleted);
}

std::unique_ptr<VideoDecoder> VideoPlayer::OpenDecoder() const {
    if (m_Source == eVideoPlayerSource::Clip) {
        if (!m_Clip) {
            throw std::runtime_error("no clip is set");
        }
        return m_Clip->OpenDecoder();
    }
    if (m_Url.empty()) {
        throw std::runtime_error("no file is set");
    }
    return std::make_unique<VideoDecoder>(m_Url);
}

std::string VideoPlayer::FilmName() const {
    return m_Source == eVideoPlayerSource::Clip && m_Clip ? m_Clip->Name() : m_Url;
}

void VideoPlayer::Play() {
    if (!m_Decoder) {
        Prepare();
        if (!m_Decoder) {
            return;
        }
    }
    if (m_IsPlaying) {
        return;
    }
    if (m_IsAtEnd) {
        Rewind();
    }
    m_IsPlaying = true;
    m_IsPaused = false;
    m_IsWaitingForFirstFrame = m_WaitsForFirstFrame && !m_IsPictureShown;
    Post(&VideoPlayer::Started);
    if (!m_IsWaitingForFirstFrame) {
        // The picture due now shows in this frame: until the next, whatever draws the film would show none.
        if (!m_IsPictureShown && m_HasPicture) {
            ShowDuePicture();
        }
        StartSound();
    }
}

void VideoPlayer::Pause() {
    if (!m_IsPlaying) {
        return;
    }
    m_IsPlaying = false;
    m_IsPaused = true;
    PauseSound(true);
}

void VideoPlayer::Stop() {
    Close();
}

void VideoPlayer::Close() {
    ++m_Generation;
    m_Posted.clear();
    StopSound();
    m_Pictures = nullptr;
    m_Decoder = nullptr;
    m_Sounds.clear();
    m_HasPicture = false;
    m_IsPictureShown = false;
    m_IsWaitingForFirstFrame = false;
    m_Time = 0.0;
    m_Frame = -1;
    m_IsPlaying = false;
    m_IsPaused = false;
    m_IsAtEnd = false;
}

void VideoPlayer::Rewind() {
    m_Time = 0.0;
    m_Pictures->Seek(0.0);
    m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime);
    m_IsAtEnd = false;
}

void VideoPlayer::SetTime(double seconds) {
    if (!m_Decoder) {
        return;
    }
    const double length = Length();
    m_Time = std::clamp(seconds, 0.0, length > 0.0 ? length : std::max(seconds, 0.0));
    m_Pictures->Seek(m_Time);
    m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime);
    m_IsAtEnd = false;
    if (m_HasPicture) {
        // Shown at once, so that a paused film shows where it was moved to.
        m_Time = std::max(m_Time, m_PictureTime);
        ShowPicture();
    }
    if (m_IsPlaying) {
        StartSound();
    }
    Post(&VideoPlayer::SeekCompleted);
}

void VideoPlayer::Post(Report report) {
    m_Posted.push_back({Time::FrameCount(), std::move(report)});
}

void VideoPlayer::Raise(const Report& report) {
    if (const auto* event = std::get_if<Event<> VideoPlayer::*>(&report)) {
        (this->**event).RaiseGuarded();
    } else if (const auto* error = std::get_if<std::string>(&report)) {
        ErrorReceived.RaiseGuarded(*error);
    } else {
        FrameReady.RaiseGuarded(std::get<int64_t>(report));
    }
}

void VideoPlayer::DeliverPosted() {
    const int64_t now = Time::FrameCount();
    const uint64_t generation = m_Generation;
    const auto due = std::ranges::find_if(m_Posted, [now](const Posted& posted) { return posted.frame >= now; });
    std::vector<Posted> raising(std::make_move_iterator(m_Posted.begin()), std::make_move_iterator(due));
    m_Posted.erase(m_Posted.begin(), due);
    for (const Posted& posted : raising) {
        // A handler that stops the film or opens another drops the rest.
        if (m_Generation != generation) {
            return;
        }
        Raise(posted.report);
    }
}

void VideoPlayer::OnUpdate() {
    DeliverPosted();
    if (!m_IsPlaying || !m_Decoder) {
        return;
    }
    if (m_IsWaitingForFirstFrame) {
        // The first picture is shown before the clock moves, and the sound starts with it.
        m_IsWaitingForFirstFrame = false;
        if (m_HasPicture) {
            Advance();
        }
        StartSound();
        return;
    }
    m_Time += static_cast<double>(Time::UnscaledDelta()) * m_PlaybackSpeed;
    if (Advance()) {
        Post(&VideoPlayer::LoopPointReached);
        if (m_IsLooping) {
            Rewind();
            if (m_IsPlaying) {
                StartSound();
            }
        } else {
            m_IsPlaying = false;
            m_IsAtEnd = true;
            m_Time = Length();
        }
    }
}

void VideoPlayer::ShowDuePicture() {
    if (m_PictureTime > m_Time + DUE_SLACK) {
        return;
    }
    ShowPicture();
    m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime);
}

bool VideoPlayer::Advance() {
    const double frameSeconds = 1.0 / m_Decoder->FrameRate();
    if (m_HasPicture && m_PictureTime <= m_Time + DUE_SLACK) {
        if (m_SkipsOnDrop) {
            Image next;
            double nextTime = 0.0;
            while (true) {
                const bool hasNext = m_Pictures->NextFrame(next, nextTime);
                if (hasNext && nextTime <= m_Time + DUE_SLACK) {
                    Post(&VideoPlayer::FrameDropped);
                    std::swap(m_Picture, next);
                    m_PictureTime = nextTime;
                    continue;
                }
                ShowPicture();
                m_HasPicture = hasNext;
                std::swap(m_Picture, next);
                m_PictureTime = nextTime;
                break;
            }
        } else {
            ShowPicture();
            const double shownTime = m_PictureTime;
            m_HasPicture = m_Pictures->NextFrame(m_Picture, m_PictureTime);
            // Each picture is shown for a frame at least: the clock waits for the pictures.
            m_Time = std::min(m_Time, shownTime + frameSeconds);
        }
    }
    if (m_HasPicture) {
        return false;
    }
    const double shownEnd = (static_cast<double>(m_Frame) + 1.0) * frameSeconds;
    const double end = Length() > 0.0 ? std::max(Length(), shownEnd) : shownEnd;
    return m_Time + DUE_SLACK >= end;
}

void VideoPlayer::ShowPicture() {
    if (!m_OwnTexture) {
        m_OwnTexture = std::make_shared<Texture>();
        m_OwnTexture->SetName(FilmName());
        // Once sent, a picture is held by the driver alone, and the next is sent into its storage.
        m_OwnTexture->SetKeepsPixels(false);
    }
    // The texture keeps the picture: a copy of a large film's picture each frame would be one more held.
    m_ShownSize = {m_Picture.Width(), m_Picture.Height()};
    m_OwnTexture->SetPixels(std::exchange(m_Picture, Image()));
    m_IsPictureShown = true;
    DrawIntoTarget();
    ApplyPicture(m_OwnTexture);
    m_Frame = std::llround(m_PictureTime * m_Decoder->FrameRate());
    if (m_SendsFrameReadyEvents) {
        Post(m_Frame);
    }
}

void VideoPlayer::DrawIntoTarget() {
    if (m_RenderMode != eVideoPlayerRenderMode::RenderTexture || !m_TargetTexture || !m_OwnTexture) {
        return;
    }
    // A render texture keeps its size and takes the picture stretched over it; a plain one takes the picture, which the
    // player's own texture holds only until it is sent.
    if (auto* target = dynamic_cast<RenderTexture*>(m_TargetTexture.get())) {
        Painter::Copy(*m_OwnTexture, *target);
    } else if (const Image& picture = m_OwnTexture->Pixels(); !picture.IsEmpty()) {
        m_TargetTexture->SetPixels(picture);
    }
}

void VideoPlayer::ApplyPicture(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        return;
    }
    if (m_RenderMode == eVideoPlayerRenderMode::MaterialOverride && m_TargetRenderer) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(m_TargetRenderer.Get());
            sprite != nullptr && m_TargetMaterialProperty == Material::MAIN_TEXTURE) {
            if (sprite->GetSprite().texture != texture) {
                const Vector2 size = sprite->GetSprite() ? sprite->GetSprite().Area().Size() : Vector2(1.0f);
                sprite->SetSprite(Sprite::Of(texture));
                sprite->SetDrawSize(size);
            }
        } else if (Material* material = m_TargetRenderer->OwnMaterial()) {
            material->SetTexture(m_TargetMaterialProperty, texture);
        }
    }
    if (IsCameraPlane(m_RenderMode)) {
        PlaceCameraPlane();
    }
}

void VideoPlayer::PlaceCameraPlane() {
    Camera* camera = m_TargetCamera.Get();
    const std::shared_ptr<Texture> texture = GetTexture();
    if (camera == nullptr || !texture || !m_IsPictureShown) {
        RemoveCameraPlane();
        return;
    }
    if (!m_CameraPlane) {
        SceneObject& plane = SceneObject::Create("VideoPlane", &camera->Owner());
        plane.AddComponent<SpriteRenderer>();
        m_CameraPlane = &plane;
    }
    SceneObject& plane = *m_CameraPlane;
    plane.SetLayer(FirstLayerOf(camera->CullingMask()));
    auto* renderer = plane.GetComponent<SpriteRenderer>();
    if (renderer->GetSprite().texture != texture) {
        renderer->SetSprite(Sprite::Of(texture));
    }
    renderer->SetTint(Color::WHITE.WithAlpha(m_TargetCameraAlpha));
    const float distance = m_RenderMode == eVideoPlayerRenderMode::CameraNearPlane
                               ? camera->NearDistance() + PLANE_INSET
                               : camera->FarDistance() - PLANE_INSET;
    const Vector2 view(2.0f * camera->OrthographicSize() * camera->Aspect(), 2.0f * camera->OrthographicSize());
    // The film's own proportions: its pictures may be made smaller on one side than the other.
    const Vector2 picture = m_Decoder ? Vector2(Width(), Height()) : Vector2(m_ShownSize);
    Transform& transform = plane.GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, distance});
    transform.SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    const Vector2 fitted = FitPicture(m_AspectRatio, picture, view);
    renderer->SetDrawSize(fitted);
    transform.SetLocalScale(Vector3(1.0f));
}

void VideoPlayer::RemoveCameraPlane() {
    if (m_CameraPlane) {
        Destroy(m_CameraPlane.Get());
    }
    m_CameraPlane = nullptr;
}

void VideoPlayer::OnLateUpdate() {
    // The camera may have been resized or moved since the picture was placed.
    if (IsCameraPlane(m_RenderMode) && m_IsPictureShown) {
        PlaceCameraPlane();
    }
}

void VideoPlayer::StartSound() {
    if (m_AudioOutputMode == eVideoAudioOutputMode::None) {
        return;
    }
    for (int track = 0; track < static_cast<int>(m_Sounds.size()); ++track) {
        const std::shared_ptr<Sound>& sound = m_Sounds[track];
        Output& output = OutputOf(track);
        if (!sound || !output.isEnabled || m_Time >= sound->Seconds()) {
            continue;
        }
        if (m_AudioOutputMode == eVideoAudioOutputMode::AudioSource) {
            if (output.source == nullptr) {
                continue;
            }
            if (!output.source->Clip() || output.source->Clip()->GetSound() != sound) {
                auto clip = std::make_shared<AudioClip>(sound);
                clip->SetName(FilmName());
                output.source->SetClip(clip);
            }
            output.source->Stop();
            output.source->SetPositionSeconds(static_cast<float>(m_Time));
            output.source->Play();
        } else {
            if (!output.direct) {
                output.direct = std::make_unique<MixerTrack>(AudioOutput::Current().GetMixer());
            }
            output.direct->SetSound(sound);
            output.direct->Configure({output.volume, m_PlaybackSpeed, false});
            output.direct->Stop();
            output.direct->SetFrame(m_Time * sound->Format().rate);
            output.direct->Play();
        }
    }
}

void VideoPlayer::PauseSound(bool isPaused) {
    for (int track = 0; track < static_cast<int>(m_Sounds.size()); ++track) {
        Output& output = OutputOf(track);
        if (m_AudioOutputMode == eVideoAudioOutputMode::AudioSource && output.source != nullptr &&
            output.source->Clip() && output.source->Clip()->GetSound() == m_Sounds[track]) {
            isPaused ? output.source->Pause() : output.source->Resume();
        } else if (m_AudioOutputMode == eVideoAudioOutputMode::Direct && output.direct) {
            output.direct->SetPaused(isPaused);
        }
    }
}

void VideoPlayer::StopSound() {
    for (int track = 0; track < static_cast<int>(m_Sounds.size()); ++track) {
        Output& output = OutputOf(track);
        if (output.source != nullptr && output.source->Clip() && output.source->Clip()->GetSound() == m_Sounds[track]) {
            output.source->Stop();
        }
        if (output.direct) {
            output.direct->Stop();
        }
    }
}

void VideoPlayer::OnDisable() {
    Pause();
}

void VideoPlayer::OnDestroy() {
    Close();
    RemoveCameraPlane();
    for (auto& [track, output] : m_Outputs) {
        output.direct = nullptr;
    }
}
