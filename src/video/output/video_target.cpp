/*
 * Fits a target to a picture by handing the source size and the target's present size to the
 * scaling mode's method.
 */
#include "video/output/video_target.h"

#include "engine/scene/fields.h"
#include "video/utilities/scaling_methods.h"

namespace OrvikStudios::Videos::Output::Video {

void VideoTarget::Describe(Fields& fields) {
    Component::Describe(fields);
}

void VideoTarget::Resize(Vector2 sourceSize, eScalingMode aspectRatio) {
    m_AspectRatio = aspectRatio;
    m_Size = sourceSize;
    // A mode without a method leaves the target's size alone.
    if (const auto method = Utilities::ScalingMethods::GetMethod(aspectRatio)) {
        SetScaledSize(method(sourceSize, GetTargetSize()));
    }
}

} // namespace OrvikStudios::Videos::Output::Video
