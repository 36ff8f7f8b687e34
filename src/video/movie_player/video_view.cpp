#include "video/movie_player/video_view.h"

#include "core/clock/validated_time.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "telemetry/orvik_telemetry.h"
#include "video/movie_player/movie_resource.h"

#include <fmt/format.h>

namespace {

using OrvikStudios::VideoResources::VideoResource;

} // namespace

void VideoView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_VideoResource", m_VideoResource);
}

void VideoView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    if (parameters && parameters->Contains(VIDEO_RESOURCE_PARAMETER_KEY)) {
        m_VideoResource = parameters->Get(VIDEO_RESOURCE_PARAMETER_KEY).Shared<VideoResource>();
    }
    if (m_VideoResource && m_VideoResource->GLClearOnLoad()) {
        CameraManager::SetClearColor(m_VideoResource->ClearOnLoadColor());
    }
}

void VideoView::OnViewOpened() {
    View::OnViewOpened();
    if (m_VideoResource && m_VideoResource->ViewCount() < 1) {
        OrvikTelemetry::LogEvent(fmt::format("First{}", m_VideoResource->VideoFileName()),
                                 {{"date", ValidatedTime::UtcTime().ToString(DATE_FORMAT)}});
    }
    Play(m_VideoResource);
}

void VideoView::Play(const NativeMoviePlayer::MovieResourcePtr& resource) {
    if (!resource) {
        Log::Error("VideoResource is null.");
        // Without a film the start-up would stay on this screen: it goes on as after a skipped film, once the flow
        // has finished opening the screen.
        NativeMoviePlayer::SetLastMovieSkipped(true);
        m_IsGoingOnWithoutFilm = true;
        return;
    }
    NativeMoviePlayer::Play(resource);
}

void VideoView::OnUpdate() {
    View::OnUpdate();
    if (!m_IsGoingOnWithoutFilm || FlowManager::Instance().IsBusy()) {
        return;
    }
    m_IsGoingOnWithoutFilm = false;
    // The first screen has nothing below it to close to, and goes on by its next action.
    if (!FlowManager::Instance().TriggerAction(FlowManager::FLOW_ACTION_CLOSE)) {
        static_cast<void>(FlowManager::Instance().TriggerAction(NEXT_ACTION));
    }
}

void VideoView::OnViewClosed() {
    View::OnViewClosed();
    if (m_VideoResource && m_VideoResource->GLClearOnClose()) {
        CameraManager::SetClearColor(m_VideoResource->ClearOnCloseColor());
    }
}
