#pragma once

#include "engine/math/color.h"
#include "flow/views/view.h"

#include <memory>

class Camera;

namespace OrvikStudios::Videos {
class OrvikVideoPlayer;
enum class eVideoErrorType;
namespace VideoResources {
class VideoResource;
}
namespace UI {
class VideoPlayerControls;
}
} // namespace OrvikStudios::Videos

namespace OrvikStudios::Videos::Views {

/// The full-screen film screen, opened by "PLAY_VIDEO" with the film and the caller's handlers. It plays the film,
/// lets the child pause, drag and skip it (the back key too), and closes itself at the end or on a skip.
class VideoPlayerView : public View {
public:
    using ResourcePtr = std::shared_ptr<VideoResources::VideoResource>;

    struct FlowParameterKeys {
        static constexpr std::string_view CALLBACKS = "CALLBACKS";
        static constexpr std::string_view RESOURCE = "RESOURCE";
    };

    void Describe(Fields& fields) override;

    void OnViewLoaded(const TablePtr& parameters) override;
    virtual void Close();

    void Play(const ResourcePtr& resource);
    void Skip();
    void Pause();
    void Resume();
    void ConfigureControls(UI::VideoPlayerControls* controls, const ResourcePtr& resource);
    void SetBackgroundColor(const Color& color);
    [[nodiscard]] Camera* GetCamera(Camera* camera) const;
    [[nodiscard]] static bool IsFlagSet(int mask, int flag) { return (mask & flag) == flag; }
    static void DisableScreenTimeout(bool disable);

    [[nodiscard]] OrvikVideoPlayer* Player() const { return m_Player.Get(); }
    [[nodiscard]] UI::VideoPlayerControls* Controls() const { return m_Controls.Get(); }
    [[nodiscard]] const ResourcePtr& Resource() const { return m_Resource; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void RegisterDelegates();
    void UnregisterDelegates();

private:
    enum class eWiring { ADD = 0, REMOVE = 1 };

    void WireHandlers(eWiring wiring);
    void OnPlaybackCompleted(ResourcePtr resource);
    void OnPlaybackSkipped(ResourcePtr resource);
    void OnPlaybackStarted(ResourcePtr resource);
    void OnPlaybackError(ResourcePtr resource, eVideoErrorType error);
    void OnSliderDragStarted();
    void OnSliderValueUpdated(float value);
    void OnSliderDragEnded();
    void OnBackButtonPressed();
    Routine SkipWhenOpened();
    Routine CloseWhenIdle();

    Ref<OrvikVideoPlayer> m_Player;
    ResourcePtr m_Resource;
    Ref<UI::VideoPlayerControls> m_Controls;
    Ref<Camera> m_Camera;
    bool m_PlayOnViewLoaded = true;
    bool m_IsDraggingSlider = false;
    float m_PlaybackRatio = 0.0f;
    bool m_WasPausedOnDragStart = false;
    /// Closing is asked once, whichever of the end, a skip or an error comes first.
    bool m_IsClosing = false;
};

} // namespace OrvikStudios::Videos::Views
