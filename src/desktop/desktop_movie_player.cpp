#include "desktop/desktop_movie_player.h"

#include <array>

#include "desktop/desktop_plugin.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"

namespace {

constexpr std::string_view CLASS_NAME = "com.NativeMoviePlayer.MoviePlayerController";
constexpr std::string_view TEMPLATE_PATH = "Desktop/MoviePlayer";
constexpr float PRESSED_SCALE = 0.92f;
/// How far the buttons stand in from the screen's top corners, in view units.
constexpr Vector2 BUTTON_INSET(100.0f, 100.0f);
constexpr float MILLISECONDS = 1000.0f;

/// The switches the game sends by number.
enum eSwitch {
    SKIP_ENABLED = 0,
    SKIP_TOGGLE_ENABLED = 1,
    SKIP_VISIBLE = 2,
    FULLSCREEN_TRANSPARENT_SKIP = 4,
    ACTION_ENABLED = 5,
    ACTION_TOGGLE_ENABLED = 6,
    ACTION_VISIBLE = 7,
    USE_SKIP_BUTTON = 13,
    SWITCH_COUNT = 14,
};

constexpr int SKIP_BUTTON = 0;
constexpr int ACTION_BUTTON = 1;

/// What the game has set so far, kept from film to film as a device's player keeps it.
struct MovieSettings {
    std::array<bool, SWITCH_COUNT> switches{true,  false, false, false, false, false, false,
                                            false, false, false, false, false, true,  true};
    float delaySeconds = 0.0f;
    float volume = 1.0f;
    DesktopMoviePlayer::eScale scale = DesktopMoviePlayer::eScale::NONE;
    std::string callbackObjectName;
    Ref<DesktopMoviePlayer> shown;
    /// The film before the one shown, still up until that one's first picture is there.
    Ref<DesktopMoviePlayer> cover;
};

MovieSettings& Settings() {
    return PerApp<MovieSettings>::Get();
}

bool Switch(eSwitch which) {
    return Settings().switches[which];
}

/// A film's files lie among the streaming assets unless their path is a whole one.
std::filesystem::path Resolve(const std::string& path) {
    return Folders::StreamingAssets() / path;
}

bool Covers(const SceneObject& object, Vector2 point) {
    if (!object.IsActiveInHierarchy()) {
        return false;
    }
    const Bounds bounds = object.GetComponent<Renderer>()->WorldBounds();
    return Rect::FromCorners(bounds.Min(), bounds.Max()).Contains(point);
}

Vector2 Fit(DesktopMoviePlayer::eScale scale, Vector2 picture, Vector2 view, float unitsPerPixel) {
    using enum DesktopMoviePlayer::eScale;
    const float pictureRatio = picture.x / picture.y;
    switch (scale) {
    case NONE:
        return picture * unitsPerPixel;
    case FIT_HEIGHT:
        return {view.y * pictureRatio, view.y};
    case FIT_WIDTH:
        return {view.x, view.x / pictureRatio};
    case FULL_SCREEN:
        return view;
    case FIT_BEST:
        break;
    }
    return pictureRatio > view.x / view.y ? Vector2(view.x, view.x / pictureRatio)
                                          : Vector2(view.y * pictureRatio, view.y);
}

/// The same fitting, as the film player knows it.
eVideoAspectRatio AspectRatioOf(DesktopMoviePlayer::eScale scale) {
    using enum DesktopMoviePlayer::eScale;
    switch (scale) {
    case NONE:
        return eVideoAspectRatio::NoScaling;
    case FIT_HEIGHT:
        return eVideoAspectRatio::FitVertically;
    case FIT_WIDTH:
        return eVideoAspectRatio::FitHorizontally;
    case FULL_SCREEN:
        return eVideoAspectRatio::Stretch;
    case FIT_BEST:
        break;
    }
    return eVideoAspectRatio::FitInside;
}

} // namespace

void DesktopMoviePlayer::Install() {
    DesktopPlugin(CLASS_NAME)
        .Fixed(Plugins::CONSTRUCTOR)
        .On("SetBooleanVariable",
            [](int variable, bool value) {
                if (variable >= 0 && variable < SWITCH_COUNT) {
                    Settings().switches[variable] = value;
                }
            })
        .On("SetDelayValue",
            [](int milliseconds) { Settings().delaySeconds = static_cast<float>(milliseconds) / MILLISECONDS; })
        .On("SetVolume",
            [](float volume) {
                Settings().volume = std::clamp(volume, 0.0f, 1.0f);
                if (DesktopMoviePlayer* shown = Settings().shown) {
                    shown->m_Player->SetDirectAudioVolume(0, Settings().volume);
                    shown->m_Sound->SetVolume(Settings().volume);
                }
            })
        .On("SetScale", [](int scale) { Settings().scale = static_cast<eScale>(std::clamp(scale, 0, 4)); })
        .On("SetCallbackObjectName", [](const std::string& name) { Settings().callbackObjectName = name; })
        .On("PlayFromAsset", &DesktopMoviePlayer::Play)
        .On("PlayURL",
            [](const std::string& url) {
                // Only the game's own files play here; a film from elsewhere is passed over.
                Log::Warning("A film from {} cannot be played here", url);
                Plugins::SendMessage(Settings().callbackObjectName, "OnMovieSkipped", "");
            })
        .On("AssetExists", [](const std::string& path) { return !path.empty() && Files::Exists(Resolve(path)); })
        .On("Close", &DesktopMoviePlayer::Close);
}

void DesktopMoviePlayer::Play(const std::string& videoPath, const std::string& audioPath) {
    Retire();
    const std::string callback = Settings().callbackObjectName;
    const auto* original = Assets::LoadTemplate<DesktopMoviePlayer>(TEMPLATE_PATH);
    if (original == nullptr || videoPath.empty() || !Files::Exists(Resolve(videoPath))) {
        // A film that is not there never holds the game up: it counts as skipped.
        Log::Warning("The film \"{}\" is not there", videoPath);
        Plugins::SendMessage(callback, "OnMovieSkipped", "");
        return;
    }
    DesktopMoviePlayer& player = Instantiate(*original);
    Settings().shown = &player;
    player.m_CallbackObjectName = callback;
    player.Present(videoPath, audioPath);
}

void DesktopMoviePlayer::Close() {
    for (Ref<DesktopMoviePlayer>* player : {&Settings().shown, &Settings().cover}) {
        if (DesktopMoviePlayer* film = player->Get()) {
            film->m_IsReported = true;
            DestroyNow(&film->Owner());
        }
        *player = nullptr;
    }
}

void DesktopMoviePlayer::Retire() {
    if (DesktopMoviePlayer* shown = Settings().shown) {
        shown->m_IsReported = true;
        Settings().shown = nullptr;
        shown->BecomeCover();
    }
}

void DesktopMoviePlayer::BecomeCover() {
    if (!m_IsShowing) {
        // Nothing of it is on the screen yet.
        Destroy(&Owner());
        return;
    }
    if (DesktopMoviePlayer* older = Settings().cover; older != nullptr && older != this) {
        DestroyNow(&older->Owner());
    }
    m_Player->Pause();
    m_Sound->Stop();
    m_SkipButton->SetActive(false);
    m_ActionButton->SetActive(false);
    m_CoverSince = Time::FrameCount();
    Settings().cover = this;
}

void DesktopMoviePlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Camera", m_Camera, Required);
    fields.Add("m_Player", m_Player, Required);
    fields.Add("m_Picture", m_Picture, Required);
    fields.Add("m_Sound", m_Sound, Required);
    fields.Add("m_SkipButton", m_SkipButton, Required);
    fields.Add("m_ActionButton", m_ActionButton, Required);
}

void DesktopMoviePlayer::Present(const std::string& videoPath, const std::string& audioPath) {
    Owner().SetName("MoviePlayer");
    Owner().KeepAcrossLoads();
    InputCapture::Begin(*this);
    m_IsSkipButtonShown = Switch(SKIP_VISIBLE);
    m_ActionButton->SetActive(false);
    m_SkipButton->SetActive(false);

    std::shared_ptr<AudioClip> sound;
    if (!audioPath.empty() && Files::Exists(Resolve(audioPath))) {
        try {
            sound = AudioClip::FromFileData(audioPath, Files::ReadBytes(Resolve(audioPath)));
        } catch (const std::exception& error) {
            Log::Warning("The film's sound {} cannot be played: {}", audioPath, error.what());
        }
    }
    // A separate sound takes the place of the film's own.
    m_Player->SetAudioOutputMode(sound ? eVideoAudioOutputMode::None : eVideoAudioOutputMode::Direct);
    m_Player->SetDirectAudioVolume(0, Settings().volume);
    m_Player->SetLooping(false);
    m_Player->SetSendFrameReadyEvents(false);
    m_Player->LoopPointReached.Add(this, &DesktopMoviePlayer::OnFilmEnded);
    m_Player->ErrorReceived.Add(this, &DesktopMoviePlayer::OnFilmFailed);
    m_Player->SetUrl(Resolve(videoPath).string());
    FollowScreen();
    // The film is opened and its first picture made off the frames; until then what the game showed stays up.
    m_SeparateSound = std::move(sound);
    m_Camera->SetEnabled(false);
    m_Player->PrepareInBackground();
    m_Player->Play();
    ShowOnceReady();
}

void DesktopMoviePlayer::ShowOnceReady() {
    if (m_IsShowing || m_IsReported || !m_Player->GetTexture()) {
        return;
    }
    m_IsShowing = true;
    // The player's camera covers the game from the frame of the film's first picture on.
    m_Camera->SetEnabled(true);
    FitPicture();
    if (m_SeparateSound) {
        m_Sound->SetClip(m_SeparateSound);
        m_Sound->SetVolume(Settings().volume);
        m_Sound->Play();
    }
    if (DesktopMoviePlayer* cover = Settings().cover) {
        Settings().cover = nullptr;
        Destroy(&cover->Owner());
    }
}

void DesktopMoviePlayer::OnFilmEnded() {
    Report("OnMovieCompleted");
}

void DesktopMoviePlayer::OnFilmFailed(std::string message) {
    // A film that cannot be shown counts as skipped, so that the game goes on.
    Log::Warning("The film cannot be shown: {}", message);
    Report("OnMovieSkipped");
}

void DesktopMoviePlayer::Report(const char* method) {
    if (std::exchange(m_IsReported, true)) {
        return;
    }
    if (Settings().shown.Get() == this) {
        Settings().shown = nullptr;
    }
    BecomeCover();
    Plugins::SendMessage(m_CallbackObjectName, method, "");
}

bool DesktopMoviePlayer::CanSkip() const {
    return Switch(SKIP_ENABLED) && m_Elapsed >= Settings().delaySeconds;
}

void DesktopMoviePlayer::OnUpdate() {
    if (m_IsReported) {
        // A cover goes once no film follows it.
        if (Settings().cover.Get() == this && !Settings().shown && Time::FrameCount() > m_CoverSince) {
            Settings().cover = nullptr;
            Destroy(&Owner());
        }
        return;
    }
    m_Elapsed += Time::UnscaledDelta();
    FitPicture();
    UpdateButtons();
    if (!InputCapture::Touches().empty()) {
        Follow(InputCapture::Touches().front());
    }
    if (InputCapture::WasPressed(eKey::Back) && CanSkip()) {
        Report("OnMovieSkipped");
    }
}

// The film covers the whole screen at most, so its pictures are made at the size that they are drawn there, and of
// what of it falls on the screen: a film made for a large screen would otherwise hold four times the pixels a small
// window shows, several times over, and one fitted to the height of a narrower window its sides as well.
void DesktopMoviePlayer::FollowScreen() {
    m_Player->SetAspectRatio(AspectRatioOf(Settings().scale));
    m_Player->SetDrawnArea({Screen::Width(), Screen::Height()});
}

void DesktopMoviePlayer::FitPicture() {
    FollowScreen();
    const std::shared_ptr<Texture> texture = m_Player->GetTexture();
    if (!texture || m_Player->Width() <= 0) {
        return;
    }
    // The pictures change size with the window: the sprite covers the whole of the one shown.
    if (const Sprite& shown = m_Picture->GetSprite();
        shown.texture != texture || shown.region.Size() != texture->Size()) {
        m_Picture->SetSprite(Sprite::Of(texture));
    }
    const float height = 2.0f * m_Camera->OrthographicSize();
    const Vector2 view(height * m_Camera->Aspect(), height);
    const float unitsPerPixel = height / std::max(1.0f, static_cast<float>(Screen::Height()));
    // The film's own size: its pictures are smaller where the window is, and hold only what falls on the screen.
    const Vector2 fitted =
        Fit(Settings().scale, {static_cast<float>(m_Player->Width()), static_cast<float>(m_Player->Height())}, view,
            unitsPerPixel);
    m_Picture->SetDrawSize(fitted * m_Player->ShownShare());
}

void DesktopMoviePlayer::OnLateUpdate() {
    // The film's own player takes its first picture up in its update.
    ShowOnceReady();
}

void DesktopMoviePlayer::UpdateButtons() {
    const Vector2 corner(m_Camera->OrthographicSize() * m_Camera->Aspect(), m_Camera->OrthographicSize());
    // Nothing shows before the film's first picture.
    const bool showSkip = Switch(USE_SKIP_BUTTON) && CanSkip() && m_IsSkipButtonShown && m_Picture->GetSprite();
    m_SkipButton->SetActive(showSkip);
    // Low in its corner: high there the menu that follows the films keeps its grown-ups' button, which a child's
    // second tap on the skip button would open.
    m_SkipButton->GetTransform().SetLocalPosition({corner.x - BUTTON_INSET.x, -corner.y + BUTTON_INSET.y, 0.0f});
    m_ActionButton->GetTransform().SetLocalPosition({-corner.x + BUTTON_INSET.x, corner.y - BUTTON_INSET.y, 0.0f});
}

void DesktopMoviePlayer::Follow(const Touch& touch) {
    const Vector2 point = m_Camera->ScreenToWorld(touch.position);
    std::optional<int> target;
    if (Covers(*m_SkipButton, point)) {
        target = SKIP_BUTTON;
    } else if (Covers(*m_ActionButton, point)) {
        target = ACTION_BUTTON;
    }
    if (touch.phase == eTouchPhase::Began) {
        m_PressedButton = target;
    }
    const bool isHeld = !touch.IsOver() && target && target == m_PressedButton;
    m_SkipButton->GetTransform().SetLocalScale(Vector3(isHeld && target == SKIP_BUTTON ? PRESSED_SCALE : 1.0f));
    m_ActionButton->GetTransform().SetLocalScale(Vector3(isHeld && target == ACTION_BUTTON ? PRESSED_SCALE : 1.0f));
    if (touch.phase != eTouchPhase::Ended) {
        return;
    }
    const std::optional<int> pressed = std::exchange(m_PressedButton, std::nullopt);
    if (target && target == pressed) {
        Report(*target == SKIP_BUTTON ? "OnMovieSkipped" : "OnActionFired");
        return;
    }
    if (Switch(FULLSCREEN_TRANSPARENT_SKIP) && CanSkip()) {
        Report("OnMovieSkipped");
        return;
    }
    // A tap on the film shows or hides the buttons that allow it.
    if (Switch(SKIP_TOGGLE_ENABLED)) {
        m_IsSkipButtonShown = !m_IsSkipButtonShown;
    }
    if (Switch(ACTION_ENABLED) && Switch(ACTION_TOGGLE_ENABLED)) {
        m_ActionButton->SetActive(!m_ActionButton->IsActiveSelf());
    }
}

void DesktopMoviePlayer::OnDestroy() {
    m_Player->Stop();
    m_Sound->Stop();
    if (Settings().shown.Get() == this) {
        Settings().shown = nullptr;
    }
    if (Settings().cover.Get() == this) {
        Settings().cover = nullptr;
    }
}
