#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "video/player/video_event.h"
#include "video/video_resources/video_enums.h"

namespace OrvikStudios::Videos::Output::Video {

/// Where a player draws its picture. After the first frame it is resized, so that the picture fits it by the
/// resource's scaling mode.
class VideoTarget : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] virtual eVideoRenderMode RenderMode() const = 0;
    /// Fits a picture of the source size to the target, read anew each time.
    virtual void Resize(Vector2 sourceSize, eScalingMode aspectRatio);
    [[nodiscard]] virtual Vector2 GetTargetSize() const = 0;
    virtual void SetScaledSize(Vector2 size) = 0;

    /// The player applies the target again.
    VideoEvent<VideoTarget&> Modified;
    void NotifyModified() { Modified.Raise(*this); }

    [[nodiscard]] eScalingMode AspectRatio() const { return m_AspectRatio; }
    /// The source size of the last resize.
    [[nodiscard]] Vector2 Size() const { return m_Size; }

private:
    eScalingMode m_AspectRatio = eScalingMode::FitInside;
    Vector2 m_Size{0.0f, 0.0f};
};

} // namespace OrvikStudios::Videos::Output::Video
