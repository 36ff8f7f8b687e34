#pragma once

#include "engine/base/callback.h"

#include <cstdint>
#include <memory>

namespace OrvikStudios::Videos {

namespace VideoResources {
class VideoResource;
}

using VideoResourcePtr = std::shared_ptr<VideoResources::VideoResource>;

enum class eVideoErrorType { NONE = 0, UNKNOWN = 1 };

/// A caller's handlers for the full-screen view's player; each one that is set is added to its event.
struct VideoPlayerCallbacks {
    Callback<VideoResourcePtr, eVideoErrorType> ErrorReceived;
    Callback<VideoResourcePtr, int64_t> FrameReady;
    Callback<VideoResourcePtr> FrameDropped;
    Callback<VideoResourcePtr> PlaybackCompleted;
    Callback<VideoResourcePtr> PlaybackLooped;
    Callback<VideoResourcePtr> PlaybackSkipped;
    Callback<VideoResourcePtr> PlaybackStarted;
    Callback<VideoResourcePtr> PrepareCompleted;
    Callback<VideoResourcePtr> SeekCompleted;
};

} // namespace OrvikStudios::Videos
