/*
 * Plays one film as a step of a flow and then triggers the next action. Loading stores that
 * action, opening starts the film through OrvikVideoPlayer, and completion and skip both lead to
 * TriggerFlowActionOnClosed.
 */
#include "video/views/video_view.h"

#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "video/player/orvik_video_player.h"
#include "video/player/video_player_view_flow.h"
#include "video/video_resources/video_resource.h"

namespace OrvikStudios::Videos::Views {

void VideoView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_Resource", m_Resource);
    fields.Add("m_FlowActionOnClosed", m_FlowActionOnClosed);
}

void VideoView::OnViewLoaded(const TablePtr& parameters) {
    View::OnViewLoaded(parameters);
    // Without the parameter, the action described with the view stays in force.
    if (parameters && parameters->Contains(FlowParameterKeys::FLOW_ACTION_ON_CLOSED)) {
        m_FlowActionOnClosed = parameters->Get(FlowParameterKeys::FLOW_ACTION_ON_CLOSED).ToString();
    }
    if (m_Resource && m_Resource->GLClearOnLoad()) {
        CameraManager::SetClearColor(m_Resource->ClearOnLoadColor());
    }
}

void VideoView::OnViewOpened() {
    View::OnViewOpened();
    if (m_Resource) {
        Play(m_Resource);
    } else {
        // With no film there will be no completion or skip to wait for, so the flow goes on at
        // once.
        TriggerFlowActionOnClosed();
    }
}

void VideoView::OnViewClosed() {
    View::OnViewClosed();
    if (m_Resource && m_Resource->GLClearOnClose()) {
        CameraManager::SetClearColor(m_Resource->ClearOnCloseColor());
    }
}

void VideoView::Play(const ResourcePtr& resource) {
    VideoPlayerCallbacks callbacks;
    // No error handler is needed here: VideoPlayerView turns an error into a skip.
    callbacks.PlaybackCompleted = {this, &VideoView::OnVideoCompleted};
    callbacks.PlaybackSkipped = {this, &VideoView::OnVideoSkipped};
    OrvikVideoPlayer::TriggerVideoView(resource, callbacks);
}

void VideoView::OnVideoCompleted(ResourcePtr resource) {
    TriggerFlowActionOnClosed();
}

void VideoView::OnVideoSkipped(ResourcePtr resource) {
    TriggerFlowActionOnClosed();
}

void VideoView::TriggerFlowActionOnClosed() {
    // An empty action means that nothing follows, and the flow is left as it is.
    if (!m_FlowActionOnClosed.empty()) {
        VideoPlayerViewFlow::TriggerAction(m_FlowActionOnClosed, nullptr);
    }
}

} // namespace OrvikStudios::Videos::Views
