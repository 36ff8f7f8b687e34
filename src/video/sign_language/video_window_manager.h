#pragma once

#include "audio/narrators/sign_language_window.h"
#include "core/singletons/singleton_component.h"
#include "engine/base/event.h"

#include <memory>

namespace OrvikStudios::Videos {
class LumagalaASLVideoPlayer;
enum class eVideoErrorType;
namespace VideoResources {
class VideoResource;
}
} // namespace OrvikStudios::Videos

/// The framed window that plays a sign-language clip beside each narrator line while that setting is on. The clip
/// of a line is the film "Videos/" plus the line's key. The window and its player last the whole run.
class VideoWindowManager : public SingletonComponent<VideoWindowManager>, public ISignLanguageWindow {
public:
    using ResourcePtr = std::shared_ptr<OrvikStudios::Videos::VideoResources::VideoResource>;

    static constexpr std::string_view SAVE_KEY = "UseVideoWindow";
    static constexpr std::string_view TEMPLATE_PATH = "Prefabs/VideoPlayer/ASLVideoPlayer";
    static constexpr std::string_view RESOURCE_FOLDER = "Videos";

    VideoWindowManager();

    /// Tells the folders below this one how to find the window.
    static void PublishWindow();

    void Describe(Fields& fields) override;

    [[nodiscard]] bool UseVideoWindow() const override { return m_UseVideoWindow; }
    /// For this run only; `EnableVideoWindow` saves it.
    void SetUseVideoWindow(bool isUsed) { m_UseVideoWindow = isUsed; }
    void EnableVideoWindow(bool isUsed);
    [[nodiscard]] bool IsVideoPlaying() const override;

    /// True when the clip was found and is being started; otherwise nothing plays and the callbacks are not kept.
    /// Kept callbacks stay for later clips too, until their owner removes them.
    bool LoadAndPlayVideo(const std::string& resourceName, const Callback<>& onStart = {},
                          const Callback<>& onCompleted = {});
    /// The narrators' line-start handler.
    void PlayVideo(const std::string& voiceoverKey);
    void Stop() override;
    [[nodiscard]] static bool HasASLVideo(const std::string& resourceName);
    /// Whether any clip is installed at all; the setting is on by default only then.
    [[nodiscard]] static bool HasAnyASLVideo();
    [[nodiscard]] static std::string ResourcePath(const std::string& resourceName);

    Event<>& OnVideoStart() { return m_OnVideoStart; }
    /// Raised once the window is hidden: at the end of a clip, and after a clip that could not be played.
    Event<>& OnVideoComplete() { return m_OnVideoCompleted; }

    [[nodiscard]] OrvikStudios::Videos::LumagalaASLVideoPlayer* VideoPlayer() const { return m_VideoPlayer.Get(); }

    void Clear() override;

protected:
    void Initialize() override;

private:
    void CreatePlayer();
    void SubscribeToNarrators();
    void OnPrepareComplete(ResourcePtr resource);
    void OnStartCallback(ResourcePtr resource);
    void OnCompletedCallback(ResourcePtr resource);
    void OnErrorCallback(ResourcePtr resource, OrvikStudios::Videos::eVideoErrorType error);
    void StopVideo(ResourcePtr resource);
    void ShowWindow(bool isShown);

    bool m_UseVideoWindow = true;
    bool m_IsPreparing = false;
    Ref<OrvikStudios::Videos::LumagalaASLVideoPlayer> m_VideoPlayer;
    Event<> m_OnVideoStart;
    Event<> m_OnVideoCompleted;
};
