/*
 * Runs a film full screen, from the flow's parameters to the closing of the view. Loading takes in
 * the film and the caller's handlers, Play sets up the controls and starts the player, and the
 * player's events drive what follows. The skip button, the back key, an error and a missing film
 * all end in Skip, which only asks the player; closing comes with the PlaybackSkipped event.
 * Handlers are wired while the view is enabled and taken away when it is disabled.
 */
#include "video/views/video_player_view.h"

#include "engine/platform/screen_sleep.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "video/player/orvik_video_player.h"
#include "video/ui/video_player_control.h"
#include "video/ui/video_player_controls.h"
#include "video/video_resources/video_resource.h"
#include "video/views/video_player_view_telemetry.h"

namespace OrvikStudios::Videos::Views {

using Telemetry::VideoPlayerViewTelemetry;
using VideoResources::VideoResource;

namespace {

/// Adds the handler to the event when the caller set it.
template <class Event, class Handler>
void AddIfSet(Event& event, const Handler& handler) {
    if (handler) {
        event.Add(handler);
    }
}

} // namespace

void VideoPlayerView::Describe(Fields& fields) {
    View::Describe(fields);
    // Required because the methods below use m_Player without a null test. m_Controls and m_Camera
    // may be missing and are checked where they are used.
    fields.Add("m_Player", m_Player, Required);
    fields.Add("m_Resource", m_Resource);
    fields.Add("m_Controls", m_Controls);
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_PlayOnViewLoaded", m_PlayOnViewLoaded);
}

void VideoPlayerView::OnEnable() {
    View::OnEnable();
    RegisterDelegates();
    DisableScreenTimeout(true);
}

void VideoPlayerView::OnDisable() {
    View::OnDisable();
    UnregisterDelegates();
    DisableScreenTimeout(false);
}

void VideoPlayerView::OnUpdate() {
    View::OnUpdate();
    // While the child drags, the handle belongs to the finger; copying the playback time into it
    // would pull it back each frame.
    if (m_Controls && !m_IsDraggingSlider) {
        m_Controls->SetSliderRatio(m_Player->NormalizedTime());
    }
}

void VideoPlayerView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    if (parameters) {
        const Boxed callbacks = parameters->Get(FlowParameterKeys::CALLBACKS);
        if (const auto* handlers = callbacks.TryAs<VideoPlayerCallbacks>()) {
            OrvikVideoPlayer& player = *m_Player;
            // The caller's handlers go in before Play is called below, so they also hear the first
            // events of this film. A parameter that is absent or of another type gives no handlers
            // at all.
            AddIfSet(player.ErrorReceived, handlers->ErrorReceived);
            AddIfSet(player.FrameReady, handlers->FrameReady);
            AddIfSet(player.FrameDropped, handlers->FrameDropped);
            AddIfSet(player.PlaybackCompleted, handlers->PlaybackCompleted);
            AddIfSet(player.PlaybackLooped, handlers->PlaybackLooped);
            AddIfSet(player.PlaybackSkipped, handlers->PlaybackSkipped);
            AddIfSet(player.PlaybackStarted, handlers->PlaybackStarted);
            AddIfSet(player.PrepareCompleted, handlers->PrepareCompleted);
            AddIfSet(player.SeekCompleted, handlers->SeekCompleted);
        }
        // Without this key the film described with the view is kept. With the key but no film
        // behind it, m_Resource becomes null, and Play then ends as a skip.
        if (parameters->Contains(FlowParameterKeys::RESOURCE)) {
            const Boxed resource = parameters->Get(FlowParameterKeys::RESOURCE);
            const auto* given = resource.TryAs<VideoResourcePtr>();
            m_Resource = given ? *given : nullptr;
        }
    }
    // When this is off, the film is only stored, and someone has to call Play.
    if (m_PlayOnViewLoaded) {
        Play(m_Resource);
    }
}

void VideoPlayerView::Play(const ResourcePtr& resource) {
    if (!resource) {
        // Nothing to show would leave the child on an empty screen: it ends as a skip, once the view is up.
        StartRoutine(SkipWhenOpened(), "SkipWhenOpened");
        return;
    }
    // The controls are set up first, so that the right buttons and sprites are in place when
    // playback starts. The film passed in is not stored in m_Resource.
    ConfigureControls(m_Controls.Get(), resource);
    SetBackgroundColor(resource->BackgroundColor());
    m_Player->Play(resource);
}

Routine VideoPlayerView::SkipWhenOpened() {
    co_await Until([this] { return State() == eStateId::OPENED && !FlowManager::Instance().IsBusy(); });
    Skip();
}

void VideoPlayerView::Close() {
    // The null test must come before Instance() is used. An early return here leaves m_IsClosing
    // false, so a call made before there is a current view doesn't block a later one.
    if (m_IsClosing || FlowManager::IsInstanceNull() || FlowManager::Instance().CurrentView() == nullptr) {
        return;
    }
    // Set before the routine starts, so that a second event arriving while it waits for the flow
    // is turned away above.
    m_IsClosing = true;
    StartRoutine(CloseWhenIdle(), "CloseWhenIdle");
}

Routine VideoPlayerView::CloseWhenIdle() {
    // The flow drops a "CLOSE" that comes while it is busy, and would close whatever view is on top.
    co_await Until([] { return !FlowManager::Instance().IsBusy(); });
    if (FlowManager::Instance().CurrentView() == this) {
        FlowManager::Instance().TriggerAction(std::string(FlowManager::FLOW_ACTION_CLOSE));
    }
}

void VideoPlayerView::Skip() {
    m_Player->Skip();
}

void VideoPlayerView::Pause() {
    m_Player->Pause();
}

void VideoPlayerView::Resume() {
    m_Player->Resume();
}

void VideoPlayerView::ConfigureControls(UI::VideoPlayerControls* controls, const ResourcePtr& resource) {
    if (controls == nullptr || !resource) {
        return;
    }
    const int mask = resource->UIControlsMask();
    // If 3 views are asked for, a count of 2 gives false and a count of 3 gives true.
    const bool maySkip = resource->GetViewCount(0) >= resource->ViewsBeforeSkipEnabled();
    controls->SetAutoHideDelay(resource->UIControlsHideDelay());
    // With a mask of 3, (3 & 1) == 1 holds, so this button depends on maySkip; (3 & 4) == 4 fails,
    // so the pause button is off whatever the count.
    controls->SetIsFullscreenButtonEnabled(IsFlagSet(mask, VideoResource::FullscreenButton) && maySkip);
    controls->SetIsPauseButtonEnabled(IsFlagSet(mask, VideoResource::PauseButton));
    controls->SetIsSkipButtonEnabled(IsFlagSet(mask, VideoResource::SkipButton) && maySkip);
    controls->SetIsVideoSliderEnabled(IsFlagSet(mask, VideoResource::Slider));
    controls->SetSkipButtonIdleSprite(resource->SkipButtonSprite());
    controls->SetSkipButtonPressedSprite(resource->SkipButtonSpriteOnPress());
    controls->SetPauseButtonIdleSprite(resource->PauseButtonSprite());
    controls->SetPauseButtonPressedSprite(resource->PauseButtonSpriteOnPress());
    controls->SetPlayButtonIdleSprite(resource->PlayButtonSprite());
    controls->SetPlayButtonPressedSprite(resource->PlayButtonSpriteOnPress());
    controls->SetSliderHandleSprite(resource->SliderHandleSprite());
    controls->SetSliderBackgroundSprite(resource->SliderBackgroundSprite());
    controls->SetSliderFillSprite(resource->SliderFillSprite());
    // Comes last, so that the controls appear with their buttons and sprites already chosen.
    if (resource->IsUIVisibleOnPlaybackStart()) {
        controls->Show(resource->UIControlsShowDelay());
    }
}

void VideoPlayerView::SetBackgroundColor(const Color& color) {
    // Even the last choice, the main camera, can be null; the background is then left as it is.
    if (Camera* camera = GetCamera(m_Camera.Get())) {
        camera->SetBackground(color);
    }
}

// Tries the given camera, then the GUI camera, then the main one. Once a CameraManager exists its
// answer is final: the main camera isn't tried even if the GUI camera is null.
Camera* VideoPlayerView::GetCamera(Camera* camera) const {
    if (camera != nullptr) {
        return camera;
    }
    if (!CameraManager::IsInstanceNull()) {
        return CameraManager::Instance().GUICamera();
    }
    return Camera::Main();
}

// A film is watched without touching the screen, which could otherwise go dark. OnEnable passes
// true and OnDisable false, so the two calls must stay paired.
void VideoPlayerView::DisableScreenTimeout(bool disable) {
    ScreenSleep::Current().SetKeptAwake(disable);
}

void VideoPlayerView::RegisterDelegates() {
    WireHandlers(eWiring::ADD);
    if (!FlowManager::IsInstanceNull()) {
        FlowManager::Instance().OnBackButtonPressed = {this, &VideoPlayerView::OnBackButtonPressed};
    }
}

void VideoPlayerView::UnregisterDelegates() {
    WireHandlers(eWiring::REMOVE);
    // The flow keeps one back-key handler: a later screen may have put its own there meanwhile.
    if (!FlowManager::IsInstanceNull()) {
        Callback<>& handler = FlowManager::Instance().OnBackButtonPressed;
        if (handler == Callback<>(this, &VideoPlayerView::OnBackButtonPressed)) {
            handler = {};
        }
    }
}

// One list for both directions, so that no handler is added without being taken away again.
void VideoPlayerView::WireHandlers(eWiring wiring) {
    // The parameters are auto because the events differ in what they pass: nothing, a float, a
    // film, or a film and an error.
    const auto wire = [this, wiring](auto& event, auto handler) {
        if (wiring == eWiring::ADD) {
            event.Add(this, handler);
        } else {
            event.Remove(this, handler);
        }
    };
    // A view without controls still gets the player's events below, so it can close by itself.
    if (m_Controls) {
        wire(m_Controls->SkipAction, &VideoPlayerView::Skip);
        wire(m_Controls->PauseAction, &VideoPlayerView::Pause);
        wire(m_Controls->ResumeAction, &VideoPlayerView::Resume);
        UI::VideoPlayerSlider& slider = m_Controls->VideoSlider();
        wire(slider.DragStarted(), &VideoPlayerView::OnSliderDragStarted);
        wire(slider.ValueUpdated(), &VideoPlayerView::OnSliderValueUpdated);
        wire(slider.DragEnded(), &VideoPlayerView::OnSliderDragEnded);
    }
    wire(m_Player->PlaybackStarted, &VideoPlayerView::OnPlaybackStarted);
    wire(m_Player->PlaybackCompleted, &VideoPlayerView::OnPlaybackCompleted);
    wire(m_Player->PlaybackSkipped, &VideoPlayerView::OnPlaybackSkipped);
    wire(m_Player->ErrorReceived, &VideoPlayerView::OnPlaybackError);
}

// Goes through Skip rather than Close, so that the player is told and the skip handlers run, the
// caller's included.
void VideoPlayerView::OnBackButtonPressed() {
    Skip();
}

void VideoPlayerView::OnSliderDragStarted() {
    m_IsDraggingSlider = true;
    if (m_Controls) {
        m_Controls->PauseHideDelayTimer();
    }
    // Starting from the current position means that a press without movement seeks back to the
    // same place.
    m_PlaybackRatio = m_Player->NormalizedTime();
    // Remembered before the pause below, so that a film the child had paused stays paused after
    // the drag.
    m_WasPausedOnDragStart = m_Player->IsPaused();
    if (!m_WasPausedOnDragStart) {
        m_Player->Pause();
    }
}

void VideoPlayerView::OnSliderValueUpdated(float value) {
    // Values that come outside a drag are ignored, so the seek target comes from the child's own
    // movement.
    if (m_IsDraggingSlider) {
        m_PlaybackRatio = value;
    }
}

void VideoPlayerView::OnSliderDragEnded() {
    m_IsDraggingSlider = false;
    if (m_Controls) {
        m_Controls->ResumeHideDelayTimer();
    }
    // The seek happens once, on release: a drag that starts at 0.25 and reports 0.4 and then 0.6
    // seeks only to 0.6. It comes before Resume so that the film doesn't go on from the old place.
    m_Player->SetNormalizedTime(m_PlaybackRatio);
    if (!m_WasPausedOnDragStart) {
        m_Player->Resume();
    }
}

void VideoPlayerView::OnPlaybackStarted(ResourcePtr resource) {
    if (resource) {
        VideoPlayerViewTelemetry::OnPlaybackStarted(resource->Name());
    }
}

void VideoPlayerView::OnPlaybackCompleted(ResourcePtr resource) {
    if (resource) {
        VideoPlayerViewTelemetry::OnPlaybackCompleted(resource->Name());
    }
    // Outside the test on purpose: without a film there is no name to log, but the view must still
    // close. OnPlaybackSkipped does the same.
    Close();
}

void VideoPlayerView::OnPlaybackSkipped(ResourcePtr resource) {
    if (resource) {
        VideoPlayerViewTelemetry::OnPlaybackSkipped(resource->Name());
    }
    Close();
}

void VideoPlayerView::OnPlaybackError(ResourcePtr resource, eVideoErrorType error) {
    // A film that cannot play is passed over, so that the view closes and the caller goes on.
    Skip();
}

} // namespace OrvikStudios::Videos::Views
