#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/due_frame.h"
#include "engine/video/video_decoder.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class AudioSource;
class Camera;
class MixerTrack;
class Renderer;
class SceneObject;
class Sound;
class Texture;
class VideoClip;
class VideoFrameReader;

/// Where a player's film comes from.
enum class eVideoPlayerSource { Url, Clip };

/// Where a film's picture is drawn.
enum class eVideoPlayerRenderMode {
    /// Behind all that a camera sees, fitted to its view.
    CameraFarPlane,
    /// In front of all that a camera sees.
    CameraNearPlane,
    /// Into the target texture, or the player's own.
    RenderTexture,
    /// As a texture of a renderer's material.
    MaterialOverride,
};

/// How a picture on a camera's plane is fitted to the camera's view.
enum class eVideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

/// Where a film's sound goes.
enum class eVideoAudioOutputMode {
    /// Not heard.
    None,
    /// Through the audio source set for each track, which takes the track as its clip.
    AudioSource,
    /// Straight into the mixer, at the volume set for each track.
    Direct,
};

/// The size of a film's pictures, and the film's pixels left out of them on each side.
struct VideoPictureShape {
    Vector2Int size{0};
    Vector2Int margin{0};

    bool operator==(const VideoPictureShape&) const = default;
};

/// Plays one film file: its picture into a texture and its sound to the mixer. Its clock is the frames' unscaled
/// time, so the game's pause leaves it running and a headless run plays it on the fixed clock. Several may play at
/// once. Its events come on the main thread in a later frame, never inside the call that caused them; stopping or
/// preparing another file drops those still pending.
class VideoPlayer : public Component {
public:
    /// What the pictures of every film being played hold of main memory now, on their way to its texture.
    static size_t PictureBytes();

    VideoPlayer();
    ~VideoPlayer() override;

    [[nodiscard]] eVideoPlayerSource Source() const { return m_Source; }
    /// Another source stops the present film.
    void SetSource(eVideoPlayerSource source);
    /// A file path, absolute or from the working folder.
    [[nodiscard]] const std::string& Url() const { return m_Url; }
    /// Another file stops the present one.
    void SetUrl(std::string url);
    [[nodiscard]] const std::shared_ptr<VideoClip>& Clip() const { return m_Clip; }
    /// Another clip stops the present one.
    void SetClip(std::shared_ptr<VideoClip> clip);
    /// On, the clock starts only once the first picture is shown, and the sound with it.
    [[nodiscard]] bool WaitsForFirstFrame() const { return m_WaitsForFirstFrame; }
    void SetWaitForFirstFrame(bool waits) { m_WaitsForFirstFrame = waits; }
    [[nodiscard]] bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping) { m_IsLooping = isLooping; }
    [[nodiscard]] float PlaybackSpeed() const { return m_PlaybackSpeed; }
    void SetPlaybackSpeed(float speed);
    /// `FrameReady` is raised only while this is on.
    [[nodiscard]] bool SendsFrameReadyEvents() const { return m_SendsFrameReadyEvents; }
    void SetSendFrameReadyEvents(bool sends) { m_SendsFrameReadyEvents = sends; }
    /// On, pictures that are late are passed over and reported as dropped; off, each is shown and the clock waits.
    [[nodiscard]] bool SkipsOnDrop() const { return m_SkipsOnDrop; }
    void SetSkipOnDrop(bool skips) { m_SkipsOnDrop = skips; }

    [[nodiscard]] bool CanSetTime() const { return true; }
    [[nodiscard]] bool CanSetPlaybackSpeed() const { return true; }
    [[nodiscard]] bool CanSetSkipOnDrop() const { return true; }
    /// There is one clock only.
    [[nodiscard]] bool CanSetTimeSource() const { return false; }

    [[nodiscard]] eVideoAudioOutputMode AudioOutputMode() const { return m_AudioOutputMode; }
    void SetAudioOutputMode(eVideoAudioOutputMode mode);
    /// How many of the file's tracks this player may sound; the others are never heard.
    [[nodiscard]] int ControlledAudioTrackCount() const { return m_ControlledAudioTrackCount; }
    void SetControlledAudioTrackCount(int count);
    /// Only track 0 is on at first.
    [[nodiscard]] bool IsAudioTrackEnabled(int track) const;
    void EnableAudioTrack(int track, bool isEnabled);
    [[nodiscard]] AudioSource* TargetAudioSource(int track) const;
    void SetTargetAudioSource(int track, AudioSource* source);
    [[nodiscard]] float DirectAudioVolume(int track) const;
    void SetDirectAudioVolume(int track, float volume);

    [[nodiscard]] eVideoPlayerRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(eVideoPlayerRenderMode mode);
    /// For the camera planes.
    [[nodiscard]] Camera* TargetCamera() const { return m_TargetCamera.Get(); }
    void SetTargetCamera(Camera* camera);
    [[nodiscard]] float TargetCameraAlpha() const { return m_TargetCameraAlpha; }
    void SetTargetCameraAlpha(float alpha);
    [[nodiscard]] eVideoAspectRatio AspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(eVideoAspectRatio aspectRatio);
    /// The pixels of the screen that the picture is fitted into, as `AspectRatio` says: the pictures are made no finer
    /// than they are drawn there, and of the part of the film that falls inside it. Zero on either side, as at first,
    /// keeps the film's own size, whole.
    [[nodiscard]] Vector2Int DrawnArea() const { return m_DrawnArea; }
    void SetDrawnArea(Vector2Int pixels);
    /// The pictures of a film of that size drawn into that area: on each side as many pixels as it is drawn over, no
    /// more than the film has, and of its middle alone where its sides fall outside the area. The margin it leaves
    /// out on either side is a whole number of `marginStep`, or none where that is zero.
    [[nodiscard]] static VideoPictureShape PictureShapeFor(Vector2Int film, Vector2Int area, eVideoAspectRatio fit,
                                                           Vector2Int marginStep = Vector2Int(1));
    /// The share of the film's width and height that the picture shown holds: one, unless its sides were left out.
    /// A picture drawn at the film's fitted size times this shows as the whole film would.
    [[nodiscard]] Vector2 ShownShare() const;
    /// For the material override. A sprite renderer's sprite is its main texture: it keeps its area and shows the
    /// whole picture.
    [[nodiscard]] Renderer* TargetMaterialRenderer() const { return m_TargetRenderer.Get(); }
    void SetTargetMaterialRenderer(Renderer* renderer);
    [[nodiscard]] const std::string& TargetMaterialProperty() const { return m_TargetMaterialProperty; }
    void SetTargetMaterialProperty(std::string name);
    /// Where the pictures are drawn in the render-texture mode; with none set the player makes its own, which the
    /// other modes use.
    [[nodiscard]] const std::shared_ptr<Texture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> texture);
    /// The texture that holds the present picture, at the size it is drawn (`DrawnArea`); null until a picture has
    /// been decoded.
    [[nodiscard]] std::shared_ptr<Texture> GetTexture() const;

    /// Opens the file and decodes its sound and first picture; `PrepareCompleted` or `ErrorReceived` follows.
    void Prepare();
    /// The same, on a thread of its own: the frames take the film up once it is open and its first picture made, and
    /// `Prepare` waits for it. Headless, at a frame fixed now, however fast the thread.
    void PrepareInBackground();
    /// Prepares first when needed; continues when paused, and starts again when at the end. While the film is being
    /// prepared in the background, it starts in the frame that takes the film up.
    void Play();
    /// Does nothing unless playing.
    void Pause();
    /// Closes the file and goes back to the start.
    void Stop();

    [[nodiscard]] bool IsPrepared() const { return m_Decoder != nullptr; }
    /// While the film is being prepared in the background.
    [[nodiscard]] bool IsPreparing() const { return m_Opening.valid(); }
    [[nodiscard]] bool IsPlaying() const { return m_IsPlaying; }
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    /// In seconds of the film.
    [[nodiscard]] double GetTime() const { return m_Time; }
    /// Moves to the picture at that time; `SeekCompleted` follows. Ignored while nothing is prepared.
    void SetTime(double seconds);
    /// The index of the picture shown, -1 before the first.
    [[nodiscard]] int64_t Frame() const { return m_Frame; }
    [[nodiscard]] int64_t FrameCount() const;
    [[nodiscard]] double FrameRate() const;
    /// In seconds; 0 while nothing is prepared.
    [[nodiscard]] double Length() const;
    /// The film's own size; its pictures may be made smaller (`DrawnArea`).
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    /// Those of the prepared file.
    [[nodiscard]] const std::vector<VideoAudioTrack>& AudioTracks() const;

    Event<> PrepareCompleted;
    Event<> Started;
    Event<int64_t> FrameReady;
    Event<> FrameDropped;
    Event<> LoopPointReached;
    Event<> SeekCompleted;
    /// With the time the clock was set to.
    Event<double> ClockResyncStarted;
    Event<std::string> ErrorReceived;

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Output {
        bool isEnabled = false;
        AudioSource* source = nullptr;
        float volume = 1.0f;
        std::unique_ptr<MixerTrack> direct;
    };

    /// A film opened and its first picture made, or why it could not be.
    struct Opened {
        std::unique_ptr<VideoDecoder> decoder;
        std::vector<std::shared_ptr<Sound>> sounds;
        Image picture;
        double pictureTime = 0.0;
        Vector2Int pictureMargin{0};
        bool hasPicture = false;
        std::string error;
    };

    /// An event without arguments, an error's message, or the number of a picture made ready.
    using Report = std::variant<Event<> VideoPlayer::*, std::string, int64_t>;

    /// Raised at the next update of a later frame, unless the file changes first.
    void Post(Report report);
    void Raise(const Report& report);
    void DeliverPosted();
    void Close();
    /// Back to the first picture, without a report.
    void Rewind();
    /// Shows the pictures up to the clock; true when the last one has been passed.
    bool Advance();
    void ShowPicture();
    /// Shows the next picture if it is due by the clock, and reads the one after it.
    void ShowDuePicture();
    /// Tells the decoder the size that the pictures are drawn at.
    void ApplyPictureSize();
    void ApplyPicture(const std::shared_ptr<Texture>& texture);
    void DrawIntoTarget();
    void PlaceCameraPlane();
    void RemoveCameraPlane();
    /// Opens the film on whatever thread calls it; it touches nothing of the player's.
    [[nodiscard]] static Opened Open(eVideoPlayerSource source, std::string url, std::shared_ptr<VideoClip> clip,
                                     Vector2Int drawnArea, eVideoAspectRatio fit, int tracks);
    [[nodiscard]] std::function<Opened()> Opening() const;
    /// Takes up a film opened.
    void Install(Opened opened);
    /// Takes up the film being opened in the background once the frames may, and starts it if asked to.
    bool TakeOpened();
    [[nodiscard]] std::string FilmName() const;
    void StartSound();
    void PauseSound(bool isPaused);
    void StopSound();
    Output& OutputOf(int track);

    eVideoPlayerSource m_Source = eVideoPlayerSource::Url;
    std::string m_Url;
    std::shared_ptr<VideoClip> m_Clip;
    bool m_WaitsForFirstFrame = false;
    bool m_IsWaitingForFirstFrame = false;
    eVideoPlayerRenderMode m_RenderMode = eVideoPlayerRenderMode::RenderTexture;
    Ref<Camera> m_TargetCamera;
    float m_TargetCameraAlpha = 1.0f;
    eVideoAspectRatio m_AspectRatio = eVideoAspectRatio::FitInside;
    Vector2Int m_DrawnArea{0};
    Ref<Renderer> m_TargetRenderer;
    std::string m_TargetMaterialProperty = "_MainTex";
    Ref<SceneObject> m_CameraPlane;
    bool m_IsLooping = false;
    float m_PlaybackSpeed = 1.0f;
    bool m_SendsFrameReadyEvents = false;
    bool m_SkipsOnDrop = true;
    eVideoAudioOutputMode m_AudioOutputMode = eVideoAudioOutputMode::Direct;
    int m_ControlledAudioTrackCount = 1;
    std::map<int, Output> m_Outputs;
    std::shared_ptr<Texture> m_TargetTexture;
    std::shared_ptr<Texture> m_OwnTexture;

    std::future<Opened> m_Opening;
    DueFrame m_OpeningDue;
    bool m_PlaysWhenOpened = false;
    std::unique_ptr<VideoDecoder> m_Decoder;
    /// Reads the decoder's pictures ahead; it goes before the decoder.
    std::unique_ptr<VideoFrameReader> m_Pictures;
    std::vector<std::shared_ptr<Sound>> m_Sounds;
    /// The next picture due; once shown, its texture holds it, and draws it again into a new target.
    Image m_Picture;
    Vector2Int m_PictureMargin{0};
    Vector2Int m_ShownSize{0};
    Vector2Int m_ShownMargin{0};
    double m_PictureTime = 0.0;
    bool m_HasPicture = false;
    bool m_IsPictureShown = false;
    double m_Time = 0.0;
    int64_t m_Frame = -1;
    bool m_IsPlaying = false;
    bool m_IsPaused = false;
    bool m_IsAtEnd = false;

    struct Posted {
        int64_t frame = 0;
        Report report;
    };
    std::vector<Posted> m_Posted;
    /// Rises whenever the file is closed, so that events of the old one are known.
    uint64_t m_Generation = 0;
};
