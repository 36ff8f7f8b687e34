#pragma once

#include "engine/math/vectors.h"
#include "video/video_resources/video_enums.h"

namespace OrvikStudios::Videos::Utilities {

/// How a picture of one size is fitted to a target of another.
class ScalingMethods {
public:
    /// (source size, target size) to the fitted size.
    using ScalingMethod = Vector2 (*)(Vector2 source, Vector2 target);

    /// Null for a value that is no mode.
    [[nodiscard]] static ScalingMethod GetMethod(eScalingMode mode);
    /// Width over height, or 0 when either side is 0.
    [[nodiscard]] static float GetAspectRatio(Vector2 size);

    [[nodiscard]] static Vector2 NoScaling(Vector2 source, Vector2 target);
    [[nodiscard]] static Vector2 FitVertically(Vector2 source, Vector2 target);
    [[nodiscard]] static Vector2 FitHorizontally(Vector2 source, Vector2 target);
    /// The whole picture inside the target.
    [[nodiscard]] static Vector2 FitInside(Vector2 source, Vector2 target);
    /// Covers the target and overflows on one side.
    [[nodiscard]] static Vector2 FitOutside(Vector2 source, Vector2 target);
    [[nodiscard]] static Vector2 Stretch(Vector2 source, Vector2 target);
};

} // namespace OrvikStudios::Videos::Utilities
