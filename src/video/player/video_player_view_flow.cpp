/*
 * Hands a named action to the flow manager, which loads the target scene additively, over what is
 * already open.
 */
#include "video/player/video_player_view_flow.h"

#include "core/logging/deorvik.h"
#include "flow/navigation/flow_manager.h"

namespace OrvikStudios::Videos::Views {

void VideoPlayerViewFlow::TriggerAction(const std::string& actionKey, const TablePtr& parameters) {
    if (actionKey.empty()) {
        Deorvik::LogWarningFormat(DEBUG_TAG, "[{}] Flow action key is null or empty.", DEBUG_TAG);
        return;
    }
    // The result is dropped on purpose, so callers learn nothing about the outcome.
    static_cast<void>(FlowManager::Instance().TriggerAction(actionKey, parameters, {}, eSceneLoadMode::Additive));
}

} // namespace OrvikStudios::Videos::Views
