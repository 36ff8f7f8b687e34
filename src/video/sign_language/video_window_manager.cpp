/*
 * Follows the narrators: the key of a starting line becomes an asset path, the clip is prepared,
 * and the window appears and plays once the player reports it ready. Completion, skipping and
 * errors all lead to Stop(), which hides the window again. The handlers that stop the window stay
 * on the player from Initialize() to Clear(), while the ones that report to callers are added for
 * each clip. The player can be absent when its template is missing or unfit, so the methods test
 * m_VideoPlayer before using it.
 */
#include "video/sign_language/video_window_manager.h"

#include "audio/narrators/baking_vo_controller.h"
#include "audio/narrators/vo_controller.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "persistence/save/save_manager.h"
#include "video/sign_language/lumagala_asl_video_player.h"
#include "video/video_resources/video_resource.h"

#include <fmt/format.h>

#include <algorithm>

using OrvikStudios::Videos::eVideoErrorType;
using OrvikStudios::Videos::LumagalaASLVideoPlayer;
using OrvikStudios::Videos::VideoResources::VideoResource;

VideoWindowManager::VideoWindowManager() = default;

// Registers a lookup instead of a pointer: Find() runs each time the window is asked for.
void VideoWindowManager::PublishWindow() {
    SignLanguageWindow::SetFinder([]() -> ISignLanguageWindow* { return Find(); });
}

void VideoWindowManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.Add("m_UseVideoWindow", m_UseVideoWindow);
}

void VideoWindowManager::Initialize() {
    SingletonComponent::Initialize();
    CreatePlayer();
    // Without a clip the window would never show, yet the narrators would wait for it and the music stage would
    // never be wished for: the setting starts on only where clips are installed.
    const bool isUsedByDefault = HasAnyASLVideo();
    // The computed value is only the fallback handed to Load() for when no choice is stored under
    // SAVE_KEY.
    m_UseVideoWindow = SaveManager::Instance().Load(SAVE_KEY, isUsedByDefault);
    if (m_VideoPlayer) {
        m_VideoPlayer->Owner().KeepAcrossLoads();
        // StopVideo has to be registered here, ahead of the handlers that LoadAndPlayVideo()
        // appends: handlers run in order, so the window is already hidden when callers hear that
        // the clip ended.
        m_VideoPlayer->PlaybackCompleted.Add(this, &VideoWindowManager::StopVideo);
        m_VideoPlayer->PlaybackSkipped.Add(this, &VideoWindowManager::StopVideo);
        ShowWindow(false);
    }
    SubscribeToNarrators();
}

void VideoWindowManager::CreatePlayer() {
    const SceneObject* original = Assets::LoadTemplate(TEMPLATE_PATH);
    if (original == nullptr) {
        Log::Warning("{}: the sign-language player \"{}\" is missing", Owner().Path(), TEMPLATE_PATH);
        return;
    }
    SceneObject& copy = Instantiate(*original);
    m_VideoPlayer = copy.GetComponent<LumagalaASLVideoPlayer>();
    if (!m_VideoPlayer) {
        Log::Error("{}: the sign-language player \"{}\" has no LumagalaASLVideoPlayer", Owner().Path(), TEMPLATE_PATH);
        // A copy without the component is of no use, so it is destroyed and m_VideoPlayer stays
        // empty, just as when the template is missing.
        Destroy(&copy);
    }
}

void VideoWindowManager::SubscribeToNarrators() {
    BakingVOController::Instance().m_OnPlayVO.Add(this, &VideoWindowManager::PlayVideo);
    VOController::Instance().m_OnPlayVO.Add(this, &VideoWindowManager::PlayVideo);
}

void VideoWindowManager::Clear() {
    SingletonComponent::Clear();
    // Either narrator controller may be gone before this window, so each is checked before
    // Instance() is called on it.
    if (!VOController::IsInstanceNull()) {
        VOController::Instance().m_OnPlayVO.Remove(this, &VideoWindowManager::PlayVideo);
    }
    if (!BakingVOController::IsInstanceNull()) {
        BakingVOController::Instance().m_OnPlayVO.Remove(this, &VideoWindowManager::PlayVideo);
    }
    if (m_VideoPlayer) {
        m_VideoPlayer->PlaybackCompleted.Remove(this, &VideoWindowManager::StopVideo);
        m_VideoPlayer->PlaybackSkipped.Remove(this, &VideoWindowManager::StopVideo);
    }
}

void VideoWindowManager::EnableVideoWindow(bool isUsed) {
    m_UseVideoWindow = isUsed;
    SaveManager::Instance().Save(SAVE_KEY, isUsed);
}

bool VideoWindowManager::IsVideoPlaying() const {
    if (!m_UseVideoWindow || !m_VideoPlayer) {
        return false;
    }
    // A clip being prepared is about to show: a screen that leaves must stop it as well.
    return m_IsPreparing || m_VideoPlayer->VideoPlaying();
}

// Does not look at m_UseVideoWindow; PlayVideo() makes that check for the narrators. All
// conditions are tested before the callbacks are stored, so a false return leaves nothing
// registered.
bool VideoWindowManager::LoadAndPlayVideo(const std::string& resourceName, const Callback<>& onStart,
                                          const Callback<>& onCompleted) {
    const std::shared_ptr<VideoResource> resource = Assets::Load<VideoResource>(ResourcePath(resourceName));
    if (!resource || !m_VideoPlayer || m_VideoPlayer->VideoSpriteRenderer() == nullptr) {
        return false;
    }
    if (onStart) {
        m_OnVideoStart.Add(onStart);
    }
    if (onCompleted) {
        m_OnVideoCompleted.Add(onCompleted);
    }
    // The player's events take a handler twice; the window's own are held once, whatever comes in between.
    LumagalaASLVideoPlayer& player = *m_VideoPlayer;
    player.PlaybackStarted.Remove(this, &VideoWindowManager::OnStartCallback);
    player.PlaybackStarted.Add(this, &VideoWindowManager::OnStartCallback);
    player.PlaybackCompleted.Remove(this, &VideoWindowManager::OnCompletedCallback);
    player.PlaybackCompleted.Add(this, &VideoWindowManager::OnCompletedCallback);
    player.PrepareCompleted.Remove(this, &VideoWindowManager::OnPrepareComplete);
    player.PrepareCompleted.Add(this, &VideoWindowManager::OnPrepareComplete);
    player.ErrorReceived.Remove(this, &VideoWindowManager::OnErrorCallback);
    player.ErrorReceived.Add(this, &VideoWindowManager::OnErrorCallback);
    // Set before Prepare(), because OnPrepareComplete() and Stop() clear it: were either reached
    // during that call, setting the flag afterwards would leave the window reported as playing.
    m_IsPreparing = true;
    player.Prepare(resource);
    return true;
}

void VideoWindowManager::PlayVideo(const std::string& voiceoverKey) {
    if (m_UseVideoWindow) {
        LoadAndPlayVideo(voiceoverKey);
    }
}

// Raises no completion itself. When it runs from StopVideo() at the end of a clip, it removes
// OnCompletedCallback from the event being raised; that handler still runs, since
// VideoEvent::Raise() walks the list as it stood when the raise began.
void VideoWindowManager::Stop() {
    m_IsPreparing = false;
    ShowWindow(false);
    if (!m_VideoPlayer) {
        return;
    }
    m_VideoPlayer->Stop();
    m_VideoPlayer->PlaybackStarted.Remove(this, &VideoWindowManager::OnStartCallback);
    m_VideoPlayer->PlaybackCompleted.Remove(this, &VideoWindowManager::OnCompletedCallback);
    m_VideoPlayer->ErrorReceived.Remove(this, &VideoWindowManager::OnErrorCallback);
}

bool VideoWindowManager::HasASLVideo(const std::string& resourceName) {
    return Assets::Load<VideoResource>(ResourcePath(resourceName)) != nullptr;
}

bool VideoWindowManager::HasAnyASLVideo() {
    // The clips lie in the folder itself, each under its line's key; its sub-folders hold other films and the
    // clips' pictures.
    const std::string prefix = fmt::format("{}/", RESOURCE_FOLDER);
    return std::ranges::any_of(Assets::Library().List(RESOURCE_FOLDER), [&prefix](const std::string& path) {
        // With the prefix "Videos/", seven characters long, "Videos/intro" has no further slash
        // and is tried, while "Videos/films/intro" has one at index 12 and is passed over. Loading
        // comes last, so only paths directly in the folder are loaded, and the search ends at the
        // first clip found.
        return path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos &&
               Assets::Load<VideoResource>(path) != nullptr;
    });
}

std::string VideoWindowManager::ResourcePath(const std::string& resourceName) {
    return fmt::format("{}/{}", RESOURCE_FOLDER, resourceName);
}

void VideoWindowManager::OnPrepareComplete(ResourcePtr resource) {
    if (!m_VideoPlayer) {
        return;
    }
    // Removed before Play(), which may make the engine player prepare again; a second report would
    // otherwise come back here and call Play() once more.
    m_VideoPlayer->PrepareCompleted.Remove(this, &VideoWindowManager::OnPrepareComplete);
    m_IsPreparing = false;
    ShowWindow(true);
    m_VideoPlayer->Play(std::move(resource));
}

void VideoWindowManager::OnStartCallback(ResourcePtr resource) {
    if (m_OnVideoStart.HasHandlers()) {
        m_OnVideoStart.Raise();
    }
}

void VideoWindowManager::OnCompletedCallback(ResourcePtr resource) {
    if (m_OnVideoCompleted.HasHandlers()) {
        m_OnVideoCompleted.Raise();
    }
}

// Stop() comes first, so that a listener may start another clip from the completion event without
// having it stopped straight afterwards. The completion handler is called directly because an
// error does not pass through PlaybackCompleted.
void VideoWindowManager::OnErrorCallback(ResourcePtr resource, eVideoErrorType error) {
    // A clip that cannot play ends like one that played, or a caller waiting for its end would wait for good.
    Stop();
    OnCompletedCallback(std::move(resource));
}

void VideoWindowManager::StopVideo(ResourcePtr resource) {
    Stop();
}

// The frame is switched off as a whole object, the surface only through its renderer. Each is
// looked up separately, so a template without a frame still shows its picture.
void VideoWindowManager::ShowWindow(bool isShown) {
    if (SceneObject* frame = m_VideoPlayer ? m_VideoPlayer->FrameObject() : nullptr) {
        frame->SetActive(isShown);
    }
    if (SpriteRenderer* surface = m_VideoPlayer ? m_VideoPlayer->VideoSpriteRenderer() : nullptr) {
        surface->SetEnabled(isShown);
    }
}
